/*
 * Works out once a frame how far the panel should be lifted, and writes its bottom margin only
 * when that differs from the last frame. The margin and height read at construction are the basis
 * of each lift and of the return, so successive lifts do not add up.
 */
#include "widgets/keyboard_lift.h"

#include <QQmlProperty>

#include "platform/engine/log.h"

namespace qorva {
namespace {

const Log kLog("qorva.keyboard");

constexpr double kClearance = 0.1;

QQmlProperty bottomMargin(SceneObject& panel) {
    return {&panel, "anchors.bottomMargin"};
}

}  // namespace

InputFieldForScreenKeyboardPanelAdjuster::InputFieldForScreenKeyboardPanelAdjuster(Device& device,
                                                                                   TextInput& inputField,
                                                                                   SceneObject& panel)
    : host_(device.host()),
      inputField_(inputField),
      panel_(panel),
      panelOffsetMinOriginal_(bottomMargin(panel).read().toDouble()),
      panelHeightOriginal_(panel.height()),
      scope_(device.clock()) {
    scope_.everyFrame([this] { adjust(); }, Phase::LateUpdate);
}

void InputFieldForScreenKeyboardPanelAdjuster::adjust() {
    // A keyboard ratio of 0.4 gives 0.5 with the clearance, so a panel that was 500 high gets a
    // margin of 250. While the field is edited the clearance applies even at ratio 0.
    const double ratio = inputField_.editing() ? GetKeyboardHeightRatio() + kClearance : 0;
    if (std::exchange(currentKeyboardHeightRatio_, ratio) == ratio) return;
    if (ratio > 0) {
        kLog.info("InputFieldForScreenKeyboardPanelAdjuster: Adjust to keyboard height ratio: ", ratio);
        bottomMargin(panel_).write(ratio * panelHeightOriginal_);
    } else {
        kLog.info("InputFieldForScreenKeyboardPanelAdjuster: Revert to original");
        bottomMargin(panel_).write(panelOffsetMinOriginal_);
    }
}

}  // namespace qorva
