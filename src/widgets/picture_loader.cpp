/*
 * Shows a rolling placeholder in a sprite until a download delivers the picture, then lets the
 * roll settle. Two named tweens share the sprite's scroll position, so starting the roll stops the
 * settling and settling stops the roll. The loader remembers the last link and the owner's
 * `assigned` flag to skip repeated requests, and it stops its download when the element becomes
 * invisible.
 */
#include "widgets/picture_loader.h"

#include "platform/engine/log.h"
#include "platform/engine/tween.h"

namespace qorva {
namespace {

const Log kLog("qorva.pictures");

constexpr const char* kRolling = "texturing";
constexpr const char* kSettling = "texturingBack";

}  // namespace

namespace rawAnimator {

void animateimage(Sprite& element, double Value) {
    element.setScroll(Value);
}

void startScroll(Scope& scope, Sprite& element, Random& random) {
    if (element.tweens().has(kRolling)) return;
    element.tweens().stop(kSettling);
    tween::value(scope, element, 0, random.between(500, 599), [&element](double y) { animateimage(element, y); },
                 {.speed = 10, .ease = QEasingCurve::InOutBounce, .loop = tween::Loop::Repeat, .name = kRolling});
}

void stopScroll(Sprite& element) {
    element.tweens().stop(kRolling);
    element.tweens().stop(kSettling);
}

void easeBack(Scope& scope, Sprite& element) {
    stopScroll(element);
    // A sprite that never rolled, or stopped exactly at rest, needs no settling tween.
    if (element.scroll() == 0) return;
    tween::value(scope, element, element.scroll(), 0, [&element](double y) { animateimage(element, y); },
                 {.time = 1, .ease = QEasingCurve::OutBack, .name = kSettling});
}

}  // namespace rawAnimator

imageLoaderraw::imageLoaderraw(Device& device, Sprite& element, bool dontanimate)
    : device_(device), element_(element), dontanimate_(dontanimate), scope_(device.clock()) {
    if (!dontanimate_) rawAnimator::startScroll(scope_, element_, device_.random());
    const auto hidden = QObject::connect(&element_, &QQuickItem::visibleChanged, [this] {
        if (!element_.isVisible()) download_.stop();
    });
    // Ties the Qt connection to the scope, because its handler uses this loader and the element
    // may live longer.
    scope_.keep(Subscription([hidden] { QObject::disconnect(hidden); }));
}

void imageLoaderraw::loadimagewithurl(const Text& url0) {
    // The same link is loaded again as long as `assigned` is false, so an interrupted download can
    // be retried.
    if (!url0.present() || (url0 == lasturl_ && assigned)) return;
    // Stored before the activity check: an inactive element starts no download, but lasturl()
    // already gives the new link.
    lasturl_ = url0;
    if (!element_.activeInHierarchy()) return;

    element_.setSprite(rawAnimator::kPlaceholder);
    if (!dontanimate_ && element_.tweens().count() == 0) rawAnimator::startScroll(scope_, element_, device_.random());
    // The earlier download ends here so that its late result cannot replace the picture of the
    // newer link.
    download_.stop();
    download_ = device_.pictures().download(scope_, url0, [this](const PictureResult& result) {
        if (!result.error.empty()) kLog.info(result.error);
        element_.setPicture(result.picture);
        rawAnimator::easeBack(scope_, element_);
    });
}

void imageLoaderraw::stoploading() {
    download_.stop();
    // Without this, asking for the same link again would return early.
    assigned = false;
    if (!dontanimate_) rawAnimator::easeBack(scope_, element_);
}

void imageLoaderraw::forceloading() {
    // startScroll leaves a running roll alone, so clearing the tweens first makes the roll begin
    // anew. This happens even when `dontanimate_` is set.
    element_.tweens().stopAll();
    rawAnimator::startScroll(scope_, element_, device_.random());
}

}  // namespace qorva
