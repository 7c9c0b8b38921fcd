/*
 * Shares a picture of the table. A tap on a button tagged shareScore starts the CaptureScreenShoot
 * routine, which grabs the screen, cuts it with sharedStrip, saves it as a PNG in the temporary
 * folder and passes the file to the host's share sheet.
 */
#include "table/screen_share.h"

#include <QBuffer>

#include "platform/device/files.h"
#include "platform/engine/log.h"
#include "widgets/click_sound.h"

namespace qorva::table {
namespace {

const Log kLog("qorva.table");

}  // namespace

QImage sharedStrip(const QImage& screen) {
    const int height = static_cast<int>(static_cast<float>(screen.height()) * 0.8F);
    // Measured from the top: a screen 1920 high gives a strip of 1536 starting at 144, which
    // leaves 240 out below it.
    const int top = screen.height() - screen.height() / 8 - height;
    return screen.copy(0, top, screen.width(), height).convertToFormat(QImage::Format_RGB888);
}

ScreenShare::ScreenShare(Device& device, SceneObject& scene)
    : device_(device),
      shareResultCallback_([](ShareResult result, const std::string& app) {
          kLog.info("Share result: ", shareResultName(result), ", selected app: ", app);
      }),
      scope_(device.clock()) {
    for (SceneObject* button : scene.findWithTag("shareScore"))
        button->onTap(scope_, [this] { shareScoreBtnClicked(); });
}

void ScreenShare::shareScoreBtnClicked() {
    playClicksound(device_);
    kLog.info("share Score Btn Clicked");
    scope_.start(CaptureScreenShoot());
}

Routine ScreenShare::CaptureScreenShoot() {
    // The capture waits for the frame after the tap.
    co_await nextFrame();
    // The name is fixed, so each share replaces the picture of the one before.
    const auto file = device_.folders().temporary / "sharedimg.png";
    QBuffer png;
    // The PNG is encoded in memory first; if that fails, the file is not touched. Either failure
    // ends the routine before the share sheet opens.
    if (!sharedStrip(device_.host().captureScreen()).save(&png, "png") ||
        !writeFileAtomically(file, png.data().toStdString())) {
        kLog.error("the screen shot could not be saved as ", file.string());
        co_return;
    }
    kLog.info("screen shot taken successfully");
    device_.host().share({.picture = file, .done = shareResultCallback_});
}

}  // namespace qorva::table
