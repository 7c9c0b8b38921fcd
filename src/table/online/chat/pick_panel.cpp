/*
 * Builds a panel once, hidden, and then only shows and hides it. Each picture found in a list's
 * folder becomes a button that sends the picture's name through the channel and closes the panel.
 * With several lists, the tabs switch between their scroll areas.
 */
#include "table/online/chat/pick_panel.h"

#include "platform/engine/resources.h"
#include "table/online/chat/chat_bubbles.h"
#include "widgets/click_sound.h"

namespace qorva::table {

PickPanel::PickPanel(Device& device, SceneObject& parent, ChatChannel& channel, std::string qml,
                     std::vector<List> lists)
    : device_(device),
      parent_(parent),
      channel_(channel),
      qml_(std::move(qml)),
      lists_(std::move(lists)),
      scope_(device.clock()) {
    // Sets view_, which open() and isOpen() use without a test.
    build();
}

void PickPanel::open() {
    playClicksound(device_);
    view_->setActive(true);
}

void PickPanel::close() {
    if (!isOpen()) return;
    scope_.invoke("hideview", 0.03, [this] { view_->setActive(false); });
}

void PickPanel::build() {
    view_ = &device_.stage().instantiate("table/online/chat/" + qml_, parent_);
    view_->setActive(false);
    view_->child("hideview").onTap(scope_, [this] { close(); });
    for (const List& list : lists_) {
        fill(list);
        // The tap keeps a reference into lists_, and showOnly() compares addresses, so lists_ must
        // not change after this.
        if (!list.tab.empty()) view_->child(list.tab).onTap(scope_, [this, &list] { showOnly(list); });
    }
    // A single list has no tab to switch, so showOnly() is skipped for it.
    if (lists_.size() > 1) showOnly(lists_.front());
}

void PickPanel::fill(const List& list) {
    SceneObject& grid = view_->child(list.grid);
    const std::string folder = pictureFolder(list.kind);
    for (int index = 0; const std::string& name : resources::list(folder)) {
        SceneObject& button = device_.stage().instantiate("table/online/chat/PickButton.qml", grid);
        button.setName(folder + name);
        button.setSprite(folder + name);
        button.set("index", index++);
        // The name is copied, since the loop's reference is gone by the time of the tap.
        button.onTap(scope_, [this, kind = list.kind, name] {
            channel_.sendItem(kind, name);
            close();
        });
    }
}

void PickPanel::showOnly(const List& shown) {
    for (const List& list : lists_) {
        view_->child(list.scroll).setActive(&list == &shown);
        // The shown list's own tab takes no taps: picking the voices disables their tab and
        // enables that of the phrases.
        view_->child(list.tab).setInteractable(&list != &shown);
    }
}

}  // namespace qorva::table
