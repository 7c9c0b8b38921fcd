// Components that no scene carries. Each must not outlive the objects that it is given.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/device.h"
#include "platform/engine/sprite.h"

namespace qorva::leftovers {

// Downloads a picture into a sprite. Earlier downloads run on, and the last to arrive stays.
class ImageLoader {
public:
    ImageLoader(Device& device, Sprite& element) : device_(device), element_(element), scope_(device.clock()) {}

    void loadimagewithurl(const std::string& url0);

private:
    Device& device_;
    Sprite& element_;
    Scope scope_;
};

// The same, and it remembers whose picture it shows.
class imageloadercanvas : public ImageLoader {
public:
    using ImageLoader::ImageLoader;

    void setuserdata(std::string id) { userid_ = std::move(id); }
    const std::string& getuserid() const { return userid_; }

private:
    std::string userid_;
};

namespace imagecorner {

// The picture, transparent beyond `r` from (cx, cy).
QImage CalculateTexture(int r, int cx, int cy, const QImage& sourceTex);
// Cuts the sprite's downloaded picture to a disc.
void setcorner(Sprite& image);

}  // namespace imagecorner

struct SpriteContainer {
    std::vector<std::string> sprites;
};

// A button's way back to the hub menu, which, unlike the hub's own buttons, shows in either edition.
struct BackScript {
    Device& device;
    const SceneObject& button;

    // Logs the button, pauses all sound, which the menu resumes, and switches to the menu.
    void backToMenu() const;
};

// Four buttons that each put one of four pictures on an image.
struct ExampleClickEvents {
    SceneObject& im;
    std::array<std::string, 4> sp;

    // 1 to 4.
    void Button(int number) const;
};

// A loading overlay's progress bar and percentage.
struct LoadingProgress {
    SceneObject& barFill;
    SceneObject& percentLoadedText;
    bool hideProgressBar = false;
    bool hidePercentageText = false;

    void Configure() const;
};

// A cell of a recycling list of numbered levels, which shows only its index.
struct levelPrefcallback2 {
    SceneObject& levelNo;

    void ScrollCellIndex(int idx) const { levelNo.setText(std::to_string(idx)); }
};

// A cell that can also show how far the player has come, which the preference "levelN" says of level N.
class levelPrefcallback : public levelPrefcallback2 {
public:
    // The cell holds "levelNo", "levelBtn", "levelImage" and "questionMark". `levelBtnBkg` is the picture of the level
    // to play next, and that of a played one.
    levelPrefcallback(Device& device, SceneObject& cell, std::array<std::string, 2> levelBtnBkg);

    void ScrollCellIndex990(int idx);

    // With the level's number, once for each time that the cell was built.
    Signal<std::string> openLevel;
    std::string keyPref = "level";

private:
    const Preferences& preferences_;
    SceneObject& cell_;
    std::array<std::string, 2> levelBtnBkg_;
    Scope scope_;
};

}  // namespace qorva::leftovers
