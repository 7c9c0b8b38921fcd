/*
 * Checks fades, pulses, the picture loader and the keyboard panel on a simulated stage. Each test
 * builds scene objects, starts an effect and moves time itself with world.run or world.step, so an
 * expected opacity, scale or sprite belongs to a known moment. The fades take the device's clock,
 * so they move with the world and not with real time.
 */
#include <gtest/gtest.h>

#include "support/bare_stage.h"
#include "widgets/effects.h"
#include "widgets/fades.h"
#include "widgets/keyboard_lift.h"
#include "widgets/picture_loader.h"

namespace qorva {
namespace {

class WidgetsTest : public BareStage {
protected:
    SceneObject& element(const std::string& name, SceneObject* parent, int receivers) {
        SceneObject& object = add(name, parent);
        object.fadeReceivers = receivers;
        object.setPointerRole(SceneObject::PointerRole::Button);
        return object;
    }

    Fades fades{device.clock(), Fades::TaggedButtons::Keep};
};

TEST_F(WidgetsTest, AViewFadesEachElementToItsOwnTargetAndPassesSomeBy) {
    SceneObject& view = add();
    SceneObject& backdrop = element("innersettingbkg", &view, SceneObject::ButtonOpacityImage);
    backdrop.fadeParent = true;
    SceneObject& holder = element("buttonholder", &view, SceneObject::ButtonOpacityImage);
    SceneObject& inside = element("continuebkg", &holder, SceneObject::OpacityScript);
    SceneObject& tagged = element("", &view, SceneObject::ButtonOpacityUi);
    tagged.setTag("noInteractableChange");
    // Buttons that no receiver fades, deep in the view: one is switched with the view, the other never.
    SceneObject& plain = element("", &inside, 0);
    SceneObject& copy = element("coinspetlbl-animation", &backdrop, 0);
    plain.setInteractable(false);

    fades.show(view);
    // The backdrop is at 0 before any time has run, so show() sets the start of a fade at once.
    // From there each element goes to its own target, 0.65 and 0.9 here, while the holder is
    // passed by and stays at 1.
    EXPECT_EQ(backdrop.opacity(), 0);
    EXPECT_EQ(holder.opacity(), 1);
    EXPECT_TRUE(plain.interactable());
    world.run(0.3);
    EXPECT_EQ(backdrop.opacity(), 0.65);
    EXPECT_EQ(inside.opacity(), 0.9);
    EXPECT_EQ(plain.opacity(), 1);

    fades.animateallchild(view, "");
    EXPECT_FALSE(backdrop.interactable() || inside.interactable() || plain.interactable());
    EXPECT_TRUE(holder.interactable() && tagged.interactable() && copy.interactable() && view.active());
    world.run(0.3);
    EXPECT_FALSE(view.active() || inside.active());
    // active() tells an object's own switch: plain still says on, though its parent is now off.
    EXPECT_TRUE(backdrop.active() && tagged.active() && plain.active());

    fades.show(view);
    // A second show() does not wake an element that the fade-out switched off.
    EXPECT_FALSE(inside.active());
}

TEST_F(WidgetsTest, ShowingDuringAFadeOutKeepsTheViewOn) {
    SceneObject& view = device.stage().instantiate("widgets/Dialog.qml", device.stage().root());
    fades.show(view);
    fades.hide(view);
    world.run(0.2);
    fades.show(view);
    // One second goes well past the end of the fade-out begun before; if its last step still ran,
    // it would switch the view off.
    world.run(1);
    EXPECT_TRUE(view.active() && view.interactable());
    EXPECT_EQ(view.opacity(), 1);
}

TEST_F(WidgetsTest, TheLoaderShowsOnlyTheLatestLinkAndComesToRest) {
    // Asked for at 0 s, the slow page would come at 3 s; the fast one, asked for at 0.5 s, comes
    // at 1.5 s. If the older request still counted, red would replace blue.
    phone.host().pages["http://a/slow"] = {{.body = png(Qt::red)}, 3};
    phone.host().pages["http://a/fast"] = {{.body = png(Qt::blue)}, 1};
    auto& picture = add<Sprite>();
    imageLoaderraw loader(device, picture);

    loader.loadimagewithurl("http://a/slow");
    world.run(0.5);
    EXPECT_EQ(picture.sprite(), "avatar");
    EXPECT_GT(picture.scroll(), 0);
    loader.loadimagewithurl("http://a/fast");
    world.run(5);
    EXPECT_EQ(picture.picture().pixelColor(0, 0), Qt::blue);
    EXPECT_EQ(picture.scroll(), 0);

    // With `assigned` set, the picture on show stays up while the next one loads.
    loader.assigned = true;
    loader.loadimagewithurl("http://a/fast");
    EXPECT_FALSE(picture.picture().isNull());

    loader.loadimagewithurl("http://a/slow");
    // Hidden during the load, the picture shows the placeholder even after the 3 s that the page
    // takes.
    picture.setActive(false);
    world.run(5);
    EXPECT_EQ(picture.sprite(), "avatar");

    picture.setActive(true);
    loader.loadimagewithurl("http://a/missing");
    world.run(2);
    EXPECT_TRUE(picture.sprite().empty() && picture.picture().isNull());
    EXPECT_EQ(picture.tweens().count(), 0);
}

TEST_F(WidgetsTest, APulseIsNotDoubledAndABlinkTurnsAtBothEnds) {
    SceneObject& logo = add();
    SceneObject& words = add();
    effects::AnimateButtonslogo(scope, logo);
    effects::AnimateButtonslogo(scope, logo);
    effects::fadeinouttaptoplay(scope, words);
    EXPECT_EQ(logo.tweens().count(), 1);
    world.run(1);
    EXPECT_DOUBLE_EQ(logo.scale(), 0.97);
    EXPECT_NEAR(words.opacity(), 0, 0.06);
    world.run(1);
    EXPECT_DOUBLE_EQ(logo.scale(), 1);
    EXPECT_NEAR(words.opacity(), 1, 0.11);
}

// A pulse is one smooth line each way, and goes on while its object is out of sight.
TEST_F(WidgetsTest, APulseFollowsAStraightLineAlsoWhileHidden) {
    SceneObject& logo = add("", nullptr, {0, 0, 400, 300});
    effects::AnimateDialoguesLogo(scope, logo);
    for (const double at : {0.25, 0.5, 0.75, 1.0}) {
        world.run(0.25);
        EXPECT_NEAR(logo.scale(), 1 - (0.03 * at / 2), 2e-4) << at;
    }
    // The pulse is 1 s into its 2 s way when it is hidden. The next second brings it to the far
    // end, 0.97, and another one halfway back, 0.985: time spent hidden counts in full.
    logo.setActive(false);
    world.run(1);
    EXPECT_NEAR(logo.scale(), 0.97, 2e-4);
    world.run(1);
    logo.setActive(true);
    EXPECT_NEAR(logo.scale(), 0.985, 2e-4);
}

TEST_F(WidgetsTest, APanelRisesAboveTheKeyboardWhileItsFieldIsEdited) {
    SceneObject& panel = device.stage().instantiate("widgets/View.qml", device.stage().root());
    panel.setActive(true);
    auto& field = add<TextInput>("", &panel);
    const InputFieldForScreenKeyboardPanelAdjuster adjuster(device, field, panel);

    phone.host().setKeyboardHeightRatio(0.4);
    field.setEditing(true);
    world.step();
    EXPECT_DOUBLE_EQ(panel.height(), 540);
    field.setEditing(false);
    // The keyboard ratio is left at 0.4, so it is the end of editing that gives the panel its full
    // height back.
    world.step();
    EXPECT_DOUBLE_EQ(panel.height(), 1080);
}

}  // namespace
}  // namespace qorva
