#pragma once

#include <array>

#include "platform/engine/scene_object.h"

namespace qorva::lobby {

enum class PlayMode { Single, Social, Private };

// The logos of the three ways to play. Each stands on its button of the main view, flies into its dialog's
// LogoPlace.qml when that opens, and pulses there inside a loading frame while the dialog waits for the server.
class PlayLogos {
public:
    // How a logo in its dialog sways: gently while a request is sent, widely while players are awaited.
    enum class Controller { loadingController1, loadingController2 };

    PlayLogos(Clock& clock, SceneObject& scene);

    void animateLogoOpen(PlayMode mode);
    void animateLogoClose(PlayMode mode);
    // Puts the logo back on its place in the dialog after that has moved.
    void followDialogue(PlayMode mode);

    // These four concern the social and the private dialog.
    void showLoadingFrame_Play();
    void hideLoadingFrame_Play();
    void playAnimatorController();
    void stopAnimatorController();
    void setController(PlayMode mode, Controller controller);

    // From hideLoadingFrame_Play(): the social play button may be pressed again.
    Signal<> loadingFrameHidden;

private:
    struct Logo {
        std::string mode;
        SceneObject& button;
        SceneObject& animater;
        Controller controller = Controller::loadingController1;
        bool animated = false;
    };

    Logo findLogo(const std::string& mode) const;
    Logo& logo(PlayMode mode) { return logos_[static_cast<int>(mode)]; }
    SceneObject& dialoguePlace(const Logo& logo) const { return scene_.child(logo.mode + "Logo_Dialogue"); }
    void fly(Logo& logo, SceneObject& from, SceneObject& to, double scale, std::function<void()> onLanded);
    void setAnimated(Logo& logo, bool animated);
    // Switches the online dialogs' frames, and answers with those of their logos that are out.
    std::vector<Logo*> setLoadingFrames(bool shown);
    std::vector<Logo*> onlineLogosOut();

    SceneObject& scene_;
    std::array<Logo, 3> logos_;
    Scope scope_;
};

}  // namespace qorva::lobby
