#pragma once

#include <map>

#include "platform/device.h"
#include "platform/engine/sprite.h"
#include "records/records.h"
#include "tree/text.h"

namespace qorva::lobby {

// Puts players' pictures into sprites: a packaged avatar by its number, or a web address through the picture cache.
// Of several requests for one sprite the last one counts.
class PlayerPictures {
public:
    static constexpr std::string_view kAvatarFolder = "ComputerAvatars/";

    explicit PlayerPictures(Device& device) : device_(device), scope_(device.clock()) {}

    // An empty link changes nothing. After a download that fails, the sprite comes to rest on what it showed.
    void fetchImage(Sprite& image, const Text& link);
    static bool checkIfImageIsAvatar(const Text& imgLink) { return imgLink.str().find('/') == std::string::npos; }
    // An empty link, or a number beyond the packaged ones, gives a random avatar.
    void setComputerAvatarImage(Sprite& image, const Text& link);
    // Abandons what was asked for and shows the still placeholder.
    void resetImage(Sprite& image);

    // Rolls the picture like a reel, and lets it settle again.
    void startLoadingImage(Sprite& image);
    void stopLoadingImage(Sprite& image);

    // Set once the lobby has been told of its online game; from then on no download starts a placeholder.
    bool hasPlayerAttachedToGame = false;

private:
    void showAvatar(Sprite& image, std::string name);
    void replaceRequest(Sprite& image, const TaskHandle& request);

    Device& device_;
    std::map<const Sprite*, TaskHandle> requests_;
    Scope scope_;
};

// Another player as a view shows them: their name, cut to `nameLength`, in its child "name", and their picture in its
// sprite `picture`.
void showPlayer(PlayerPictures& pictures, SceneObject& view, const char* picture, const User& user, int nameLength);

}  // namespace qorva::lobby
