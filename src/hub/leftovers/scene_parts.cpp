/*
 * Gives behaviour to scene objects handed in from outside: pictures that are downloaded or cut
 * round, buttons, a loading overlay and the cells of a level list. The objects are held by
 * reference and changed in place. A level cell draws its look from the preferences each time it is
 * given an index, and sends taps out through a signal.
 */
#include "hub/leftovers/scene_parts.h"

#include <QMatrix4x4>

#include "hub/buttons/hub_buttons.h"
#include "hub/leftovers/log.h"

namespace qorva::leftovers {
namespace {

// Turns an item over about its vertical axis, for as long as it exists.
class Mirror : public QQuickTransform {
public:
    // The item becomes the transform's parent, so Qt deletes the transform along with it.
    explicit Mirror(QQuickItem& item) : QQuickTransform(&item), item_(item) { appendToItem(&item); }

    void applyTo(QMatrix4x4* matrix) const override {
        // The shift brings the flipped item back over its own area, taking x to width - x: in an
        // item 100 wide, 10 goes to 90. The width is read at each use, so a resized item still
        // turns about its middle.
        matrix->translate(static_cast<float>(item_.width()), 0);
        matrix->scale(-1, 1);
    }

private:
    const QQuickItem& item_;
};

void mirror(SceneObject& object) {
    for (QObject* child : object.children()) {
        // A second call undoes the first, since deleting the transform takes it off the item. The
        // loop must end here, because the deletion also changes the list of children.
        if (auto* earlier = dynamic_cast<Mirror*>(child)) return delete earlier;
    }
    new Mirror(object);
}

}  // namespace

void ImageLoader::loadimagewithurl(const std::string& url0) {
    // An element that is hidden, itself or through a parent, starts no download.
    if (!element_.activeInHierarchy()) return;
    kLog.info("Loading ....");
    device_.pictures().download(scope_, url0, [this](const PictureResult& result) {
        kLog.info("Loaded");
        element_.setPicture(result.picture);
    });
}

QImage imagecorner::CalculateTexture(int r, int cx, int cy, const QImage& sourceTex) {
    // Conversion makes a separate image with an alpha channel, so the source stays whole and a
    // pixel of 0 is fully transparent.
    QImage cut = sourceTex.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < cut.height(); ++y) {
        for (int x = 0; x < cut.width(); ++x) {
            // Squares are compared, which avoids a root. With r 5 around (5, 5), the pixel (9, 8)
            // gives 16 + 9 = 25 and stays, while (9, 9) gives 32 and is cleared.
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) > r * r) cut.setPixel(x, y, 0);
        }
    }
    return cut;
}

void imagecorner::setcorner(Sprite& image) {
    kLog.info("setcorner");
    const QImage& picture = image.picture();
    // The radius is half the height: a picture of 200 by 100 keeps a disc of radius 50 around
    // (100, 50).
    image.setPicture(CalculateTexture(picture.height() / 2, picture.width() / 2, picture.height() / 2, picture));
}

void BackScript::backToMenu() const {
    hub::backToMenu(device, button);
}

void ExampleClickEvents::Button(int number) const {
    // `at` throws for a number outside 1 to 4, before the image or the log is touched.
    im.setSprite(sp.at(number - 1));
    kLog.info("Buttons", number);
}

void LoadingProgress::Configure() const {
    barFill.setActive(!hideProgressBar);
    percentLoadedText.setActive(!hidePercentageText);
}

levelPrefcallback::levelPrefcallback(Device& device, SceneObject& cell, std::array<std::string, 2> levelBtnBkg)
    : levelPrefcallback2{cell.child("levelNo")},
      preferences_(device.preferences()),
      cell_(cell),
      levelBtnBkg_(std::move(levelBtnBkg)),
      scope_(device.clock()) {}

void levelPrefcallback::ScrollCellIndex990(int idx) {
    // Indexes start at 0 and levels at 1, so index 0 reads the preference "level1" under the
    // default prefix.
    const std::string level = std::to_string(idx + 1);
    const std::string state = preferences_.getString(keyPref + level);
    SceneObject& levelBtn = cell_.child("levelBtn");
    SceneObject& questionMark = cell_.child("questionMark");

    levelNo.setText(level);
    levelNo.setTint(state == "played" ? QColor(Qt::black) : QColor(205, 204, 188));
    if (preferences_.hasKey(keyPref + level)) levelBtn.setInteractable(true);
    if (state == "turn") questionMark.setActive(true);
    // The comparison serves as the index: "turn" picks picture 0 and "played" picture 1. In any
    // other state the cell's picture is left alone.
    if (state == "turn" || state == "played") cell_.child("levelImage").setSprite(levelBtnBkg_[state == "played"]);

    // The path through the levels winds from side to side.
    if (idx % 2 == 1) {
        mirror(levelBtn);
        mirror(levelNo);
    } else {
        mirror(questionMark);
    }
    // The handler keeps its own copy of the level, as the local string is gone by the time of a
    // tap.
    levelBtn.onTap(scope_, [this, level] { openLevel.emit(level); });
}

}  // namespace qorva::leftovers
