/*
 * Reuses one persistent object for each share that went to the clipboard: it sets the text, shows
 * it, and fades it out.
 */
#include "services/share_notice.h"

#include "platform/engine/tween.h"

namespace qorva {

ShareNotice::ShareNotice(Device& device) : stage_(device.stage()), scope_(device.clock()) {
    device.host().sharedToClipboard.connect(scope_, [this](const Share& share) { show(share); });
}

void ShareNotice::show(const Share& share) {
    if (!notice_) notice_ = &stage_.persist("services/ShareNotice.qml");
    notice_->setText(share.picture.empty() ? "تم النسخ، الصقه وأرسله لأصدقائك"
                                           : "تم نسخ الصورة، الصقها وأرسلها لأصدقائك");
    // A fade left from an earlier share would go on dimming this notice and deactivate it early.
    notice_->tweens().stopAll();
    notice_->setOpacity(1);
    notice_->setActive(true);
    tween::fadeTo(scope_, *notice_, 0,
                  {.time = 0.3, .delay = 2.5, .onComplete = [this] { notice_->setActive(false); }});
}

}  // namespace qorva
