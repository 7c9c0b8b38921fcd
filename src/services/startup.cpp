/*
 * Stores the edition and the game's name, then has the loading screen open the first scene.
 */
#include "services/startup.h"

#include "records/consts.h"
#include "services/loading_screen.h"
#include "services/share_notice.h"

namespace qorva::StartupSceneManager {

void start(Device& device, Edition edition) {
    const bool hub = edition == Edition::Hub;
    device.preferences().setString("isMirlGame", hub ? "true" : "false");
    device.preferences().setString("GameName", "qorva");
    // Creating the shared object is enough, because its constructor subscribes to clipboard
    // shares.
    device.shared<ShareNotice>();

    const std::string& startScene = hub ? scenes::kHubMenu : scenes::kLobby;
    LoadingScreen::Instance(device).setLoadingImages();
    LoadingScreen::Instance(device).Show(startScene);
}

}  // namespace qorva::StartupSceneManager
