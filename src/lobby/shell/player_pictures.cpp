/*
 * Resolves a link to a packaged avatar or a download, and remembers the latest request for each
 * sprite. Both ways go through replaceRequest(), so that a late answer to an earlier link cannot
 * overwrite a newer picture. Whichever way is taken, the rolling placeholder is eased back to rest
 * when the result arrives.
 */
#include "lobby/shell/player_pictures.h"

#include "platform/engine/resources.h"
#include "records/help_functions.h"
#include "widgets/picture_loader.h"

namespace qorva::lobby {

void PlayerPictures::fetchImage(Sprite& image, const Text& link) {
    if (link.empty()) return;
    if (checkIfImageIsAvatar(link)) return setComputerAvatarImage(image, link);

    hasPlayerAttachedToGame ? stopLoadingImage(image) : startLoadingImage(image);
    replaceRequest(image, device_.pictures().fetch(scope_, link, [this, &image](const PictureResult& result) {
        stopLoadingImage(image);
        if (result.error.empty()) image.setPicture(result.picture);
    }));
}

void PlayerPictures::setComputerAvatarImage(Sprite& image, const Text& link) {
    // The zero delay makes an avatar a request like a download, which a reset or a later link can
    // still stop.
    replaceRequest(image, scope_.invoke("computerAvatar", 0, [this, &image, link] { showAvatar(image, link); }));
}

void PlayerPictures::showAvatar(Sprite& image, std::string name) {
    const int count = static_cast<int>(resources::list(kAvatarFolder).size());
    // An empty folder skips the draw, as there is no range to draw from. A name that is not a
    // number converts to 0 and is kept; the exists() test below then decides whether the sprite
    // changes.
    if (count > 0 && (name.empty() || QString::fromStdString(name).toInt() > count)) {
        name = std::to_string(device_.random().below(count));
    }
    stopLoadingImage(image);
    const std::string path = std::string(kAvatarFolder) + name;
    if (resources::exists(path)) image.setSprite(path);
}

void PlayerPictures::resetImage(Sprite& image) {
    // Without this, a request still under way could later replace the placeholder.
    replaceRequest(image, {});
    rawAnimator::stopScroll(image);
    image.setScroll(0);
    image.setSprite(rawAnimator::kPlaceholder);
}

void PlayerPictures::startLoadingImage(Sprite& image) {
    rawAnimator::startScroll(scope_, image, device_.random());
}

void PlayerPictures::stopLoadingImage(Sprite& image) {
    rawAnimator::easeBack(scope_, image);
}

void PlayerPictures::replaceRequest(Sprite& image, const TaskHandle& request) {
    std::exchange(requests_[&image], request).stop();
    image.tweens().add(request);  // So that the request ends with the sprite.
}

void showPlayer(PlayerPictures& pictures, SceneObject& view, const char* picture, const User& user, int nameLength) {
    view.child("name").setText(HelpFunctions::cutText(user.username, nameLength));
    auto& image = view.child<Sprite>(picture);
    // A view may have shown someone else before, and fetchImage() does nothing for an empty link,
    // so the old picture must go first.
    pictures.resetImage(image);
    pictures.fetchImage(image, user.photo);
}

}  // namespace qorva::lobby
