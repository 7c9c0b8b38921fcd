#pragma once

#include <string>

#include "platform/device.h"

namespace qorva {

// Hands texts to the share sheet, and opens the pages of the game and of its studio, Kavrin. The pages are named
// in the settings; one that is not set opens nothing.
class ShareApp {
public:
    explicit ShareApp(Device& device);

    // An invitation to a private room, with its link.
    void shareRoomLink(const std::string& shareTextContent);
    void shareText(const std::string& shareTextContent);
    // Sends the text alone.
    void shareImage(const std::string& shareTextContent);

    void facebookKavrin() { facevoid(setting("facebook_studio")); }
    void facebookGame() { facevoid(setting("facebook_game")); }
    void instaKavrin() { instavoid(setting("instagram_studio")); }
    void instaGame() { instavoid(setting("instagram_game")); }
    void twitterKavrin() { twittervoid(setting("twitter_studio")); }
    void twittergame() { twittervoid(setting("twitter_game")); }
    void kavrinWebsite() { open(setting("studio_website")); }
    // Shakes the button, then opens the store listing.
    void RateUs(SceneObject& ratebtn);

private:
    std::string setting(const std::string& key) const { return device_.settings().text(key); }
    void open(const std::string& address);
    void facevoid(const std::string& userName);
    void instavoid(const std::string& userName);
    void twittervoid(const std::string& address);
    Routine shareText2(std::string bodyshare);
    Routine openInAppOrWeb(std::string appLink, std::string webAddress);

    Device& device_;
    bool leftApp_ = false;
    Scope scope_;
};

}  // namespace qorva
