/*
 * Runs the name field, its button and the status line through one cycle: a name is offered,
 * confirmed, and locked until the owner shows the outcome. The button's visible and interactable
 * state doubles as the record of whether a name may be confirmed now.
 */
#include "lobby/account/name_box.h"

#include "platform/engine/tween.h"
#include "widgets/fades.h"

namespace qorva::lobby {
namespace {

std::string_view textOf(NameStatus status) {
    switch (status) {
        case NameStatus::Loading: return "جارى التحميل";
        case NameStatus::EnterName: return "أضغط على خانة ألاسم اذا أردت التعديل";
        case NameStatus::Welcome: return "مرحبا";
        case NameStatus::changeName: return "أدخل أسم المستخدم الجديد";
        case NameStatus::Modified: return "تم التعديل";
        case NameStatus::None: break;
    }
    return "";
}

}  // namespace

NameBox::NameBox(Clock& clock, SceneObject& view)
    : NameInputText_(view.child<TextInput>("NameInputText")),
      setmynamebtn_(view.child("setmynamebtn")),
      setmynamelowertext_(view.child("setmynamelowertext")),
      scope_(clock) {
    setmynamebtn_.onTap(scope_, [this] { setmynamebtnclicked(); });
    NameInputText_.submitted.connect(scope_, [this](const std::string&) { setmynamebtnclicked(); });
    // Focus on a locked field does not count as editing.
    NameInputText_.focusChanged.connect(scope_, [this](bool editing) {
        if (editing && NameInputText_.interactable()) editingBegan.emit();
    });
}

void NameBox::setNamestatusText(NameStatus status) {
    setmynamelowertext_.setText(textOf(status));
}

void NameBox::showName(const std::string& name, bool editable) {
    forceclosekeyboard();
    NameInputText_.setText(name);
    NameInputText_.setInteractable(editable);
    setmynamebtn_.setActive(false);
}

void NameBox::showeditnamelogin(const std::string& name) {
    showName(name, true);
    // Has to follow showName(), which hides the button. showButton() also sets full opacity, so
    // the fade's start at 0 comes after it.
    showButton(false);
    setmynamebtn_.setOpacity(0);
    tween::fadeTo(scope_, setmynamebtn_, 1, {.time = Fades::kSeconds});
    setNamestatusText(NameStatus::EnterName);
}

void NameBox::openChangeNameProfile() {
    showButton(true);
    setNamestatusText(NameStatus::changeName);
}

void NameBox::showButton(bool renaming) {
    // A fade begun by showeditnamelogin() could still be running and would overwrite the opacity
    // set below.
    setmynamebtn_.tweens().stopAll();
    setmynamebtn_.set("renaming", renaming);
    setmynamebtn_.setOpacity(1);
    setmynamebtn_.setActive(true);
    setmynamebtn_.setInteractable(true);
}

void NameBox::setmynamebtnclicked() {
    // Submitting from the keyboard also ends up here, even with the button hidden or off. The
    // check drops that, and a second confirmation while the first is being written.
    if (!setmynamebtn_.active() || !setmynamebtn_.interactable()) return;
    forceclosekeyboard();
    NameInputText_.setInteractable(false);
    setmynamebtn_.setInteractable(false);
    setNamestatusText(NameStatus::Loading);
    // Emitted last, so that whatever a handler shows in the box is not overwritten by the loading
    // state.
    confirmed.emit(NameInputText_.text());
}

}  // namespace qorva::lobby
