#include "lobby/account/avatars.h"

#include "lobby/account/user_record.h"
#include "platform/engine/log.h"
#include "records/q_serializer.h"

namespace qorva::lobby {
namespace {

const Log kLog("qorva.account");

// The name of the entry that stands for the Facebook picture.
constexpr std::string_view kFacebookEntry = "0";

}  // namespace

Avatars::Avatars(Shell& shell)
    : shell_(shell),
      avatarsview_(shell.popups, "lobby/account/AvatarsView.qml", [this](SceneObject& view) { setup(view); }),
      scope_(shell.device.clock()) {}

void Avatars::setup(SceneObject& view) {
    view.child("closeAvatarsDialogue").onTap(scope_, [this] { closeAvatarsDialogue(); });
    for (SceneObject* button : view.findWithTag("avatar")) {
        button->onTap(scope_, [this, button] { setAvatarBtnClicked(button->text()); });
    }
}

void Avatars::openAvatarsDialogue() {
    kLog.info("openAvatarsDialogue");
    if (avatarsview_.active()) return;
    avatarsview_->child("loadingUploadAvatars").setActive(false);
    shell_.playClicksound();
    shell_.fades.show(*avatarsview_);
    adjustFacebookAvatarBtnVisibilityInAvatars();
    const bool packaged = PlayerPictures::checkIfImageIsAvatar(shell_.user->photo);
    avatarsview_->set("current", packaged ? shell_.user->photo.str() : std::string(kFacebookEntry));
}

void Avatars::adjustFacebookAvatarBtnVisibilityInAvatars() {
    const bool facebook = shell_.user->accountType == "Facebook";
    avatarsview_->child("userImageAvatars_avatar").setActive(facebook);
    if (facebook) shell_.pictures.fetchImage(avatarsview_->child<Sprite>("userImageAvatars"), facebookPicture());
}

void Avatars::setAvatarBtnClicked(const std::string& avatarName) {
    // Nobody to write the picture for: the dialog closes, where a spinner would wait for a write never made.
    if (shell_.userId().empty()) return closeAvatarsDialogue();
    const bool facebook = avatarName == kFacebookEntry && shell_.user->accountType == "Facebook";
    const std::string picture = facebook ? facebookPicture() : avatarName;
    avatarsview_->child("loadingUploadAvatars").setActive(true);

    // A record that does not exist yet is made whole, with the new account's figures: it cannot hold a picture alone.
    User pictured = *shell_.user;
    pictured.photo = pictured.bigPhoto = picture;
    const auto body = [write = RecordWrite{.userx = std::move(pictured)}, picture](cloud::Value& node) {
        write.apply(node);
        for (const char* key : {"photo", "bigPhoto"}) node.get_object()[key] = picture;
        return cloud::Verdict::Commit;
    };
    userRecord(shell_.device, shell_.userId()).transact(scope_, body, [this, picture](const auto& result) {
        avatarsview_->child("loadingUploadAvatars").setActive(false);
        if (result) return onWritten(picture);
        kLog.info("avatar not written: ", result.error().message);
        shell_.alert.showAlert(CONNECTION_ERROR);
    });
}

void Avatars::onWritten(const std::string& picture) {
    shell_.user->photo = shell_.user->bigPhoto = picture;
    // A new user is stored only with their name, or the next start would never ask for it.
    if (qSerializer::isUserSaved(shell_.device.preferences(), qSerializer::kMyUser)) {
        saveuser(shell_.device, *shell_.user);
    }
    closeAvatarsDialogue();
    shell_.userChanged.emit();
}

void Avatars::closeAvatarsDialogue() {
    kLog.info("closeAvatarsDialogue");
    if (avatarsview_.open()) shell_.fades.hide(*avatarsview_);
}

std::string Avatars::facebookPicture() const {
    return getFBImageLinkFromId(shell_.device.settings(), shell_.user->facebookid);
}

}  // namespace qorva::lobby
