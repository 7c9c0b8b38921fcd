/*
 * Chooses between a packaged avatar and a fetched picture, and keeps an older download from
 * replacing a newer choice. Both paths stop the previous download; loading_ records whether the
 * placeholder is rolling, so that it is started once and eased back once.
 */
#include "table/view/portrait.h"

#include "platform/engine/resources.h"
#include "widgets/picture_loader.h"

namespace qorva::table {
namespace {

const std::string kAvatars = "ComputerAvatars/";

bool checkIfImageIsAvatar(const std::string& imgLink) {
    // A name without a slash, such as 12, counts as an avatar; anything with one is fetched.
    return imgLink.find('/') == std::string::npos;
}

}  // namespace

void Portrait::show(const Player& player) {
    if (player.isComputer) {
        setComputerAvatarImage(player.image);
    } else {
        fetchImage(player.image);
    }
}

void Portrait::fetchImage(const std::string& link) {
    // Comes before any change, so a running download goes on as well.
    if (link.empty()) return;
    if (checkIfImageIsAvatar(link)) return setComputerAvatarImage(link);
    startLoadingImage();
    download_.stop();
    // A picture that cannot be fetched leaves the placeholder rolling.
    download_ = device_.pictures().fetch(scope_, link, [this](const PictureResult& result) {
        if (!result.error.empty()) return;
        stopLoadingImage();
        image_.setPicture(result.picture);
    });
}

void Portrait::setComputerAvatarImage(const std::string& link) {
    download_.stop();
    stopLoadingImage();
    if (resources::exists(kAvatars + link)) return image_.setSprite(kAvatars + link);
    const auto avatars = resources::list(kAvatars);
    image_.setSprite(kAvatars + device_.random().pick(avatars));
}

void Portrait::startLoadingImage() {
    // A second link during loading keeps the current roll instead of restarting it.
    if (std::exchange(loading_, true)) return;
    image_.tweens().stopAll();
    image_.setSprite(rawAnimator::kPlaceholder);
    rawAnimator::startScroll(scope_, image_, device_.random());
}

void Portrait::stopLoadingImage() {
    if (std::exchange(loading_, false)) rawAnimator::easeBack(scope_, image_);
}

}  // namespace qorva::table
