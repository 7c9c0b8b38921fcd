#include "services/share_app.h"

#include "platform/engine/tween.h"
#include "widgets/click_sound.h"

namespace qorva {
namespace {

constexpr double kPageDelay = 0.3;

}  // namespace

ShareApp::ShareApp(Device& device) : device_(device), scope_(device.clock()) {
    device.host().paused.connect(scope_, [this](bool) { leftApp_ = true; });
}

void ShareApp::shareRoomLink(const std::string& shareTextContent) {
    device_.host().share(
        {.subject = "قورفا", .text = " انضم لي للعب جلسه خاصه في لعبه قورفا من خلال الرابط \n" + shareTextContent});
}

void ShareApp::shareText(const std::string& shareTextContent) {
    scope_.start(shareText2("play Private \n " + shareTextContent));
}

void ShareApp::shareImage(const std::string& shareTextContent) {
    scope_.start(shareText2(shareTextContent));
}

Routine ShareApp::shareText2(std::string bodyshare) {
    co_await seconds(0.1);
    device_.host().share({.subject = "قورفا كود", .text = bodyshare});
}

void ShareApp::open(const std::string& address) {
    if (!address.empty()) device_.host().openUrl(address);
}

void ShareApp::facevoid(const std::string& userName) {
    if (userName.empty()) return;
    scope_.start(openInAppOrWeb("fb://page/" + setting("facebook_page_id"), "https://fb.com/" + userName));
}

void ShareApp::instavoid(const std::string& userName) {
    if (userName.empty()) return;
    scope_.start(openInAppOrWeb("instagram://user?username=" + userName, "https://www.instagram.com/" + userName));
}

void ShareApp::twittervoid(const std::string& address) {
    scope_.invoke("twittervoid", kPageDelay, [this, address] { open(address); });
}

// The only sign that the network's own app took the link is that ours was paused or resumed. The sign is not
// cleared when a link is opened, only when a fallback finds it: one left from before skips the next fallback.
Routine ShareApp::openInAppOrWeb(std::string appLink, std::string webAddress) {
    co_await seconds(kPageDelay);
    open(appLink);
    co_await seconds(1);
    if (std::exchange(leftApp_, false)) co_return;
    open(webAddress);
}

void ShareApp::RateUs(SceneObject& ratebtn) {
    constexpr double kJolt = 3 / kPixelsPerUnit;
    playClicksound(device_);
    if (ratebtn.tweens().count() == 0) {
        tween::shake(scope_, ratebtn, {kJolt, kJolt}, device_.random(), {.time = 0.5, .name = "CameraShake"});
    }
    scope_.invoke("RateUs2", 0.5, [this] { open(setting("store_listing")); });
}

}  // namespace qorva
