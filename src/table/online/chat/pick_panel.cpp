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
    view_ = &build();
}

void PickPanel::open() {
    playClicksound(device_);
    view_->setActive(true);
}

void PickPanel::close() {
    if (!isOpen()) return;
    scope_.invoke("hideview", 0.03, [this] { view_->setActive(false); });
}

SceneObject& PickPanel::build() {
    SceneObject& view = device_.stage().instantiate("table/online/chat/" + qml_, parent_);
    view.setActive(false);
    view.child("hideview").onTap(scope_, [this] { close(); });
    for (const List& list : lists_) {
        fill(view, list);
        if (!list.tab.empty()) view.child(list.tab).onTap(scope_, [this, &view, &list] { showOnly(view, list); });
    }
    if (lists_.size() > 1) showOnly(view, lists_.front());
    return view;
}

void PickPanel::fill(SceneObject& view, const List& list) {
    SceneObject& grid = view.child(list.grid);
    const std::string folder = pictureFolder(list.kind);
    for (int index = 0; const std::string& name : resources::list(folder)) {
        SceneObject& button = device_.stage().instantiate("table/online/chat/PickButton.qml", grid);
        button.setName(folder + name);
        button.setSprite(folder + name);
        button.set("index", index++);
        button.onTap(scope_, [this, kind = list.kind, name] {
            channel_.sendItem(kind, name);
            close();
        });
    }
}

void PickPanel::showOnly(SceneObject& view, const List& shown) {
    for (const List& list : lists_) {
        view.child(list.scroll).setActive(&list == &shown);
        view.child(list.tab).setInteractable(&list != &shown);
    }
}

}  // namespace qorva::table
