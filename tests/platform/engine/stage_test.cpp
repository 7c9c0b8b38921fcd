/*
 * Exercises the scene on a bare device: tweens, placement, pointer input, real key events,
 * drawing, resource lookup and sound. Objects are given rectangles on a 1920 by 1080 stage, while
 * the pointer works in world units, so tests convert between the two. Presses, moves and releases
 * act at once, but tweens and changes under a still pointer take effect only when the world runs a
 * frame. Tests that loop over cases delete or stop what a round made before the next begins.
 */
#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QKeyEvent>

#include "platform/engine/display.h"
#include "platform/engine/resources.h"
#include "platform/engine/sprite.h"
#include "platform/engine/text_input.h"
#include "platform/engine/tween.h"
#include "support/bare_stage.h"

namespace qorva {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::Pointwise;
using Role = SceneObject::PointerRole;
using StageTest = BareStage;

TEST_F(StageTest, TweensFollowTheirDelaySpeedAndLoop) {
    struct Case {
        tween::Options options;
        std::vector<double> values;
    };
    // A frame lasts 0.05 seconds, so 0 to 10 in 0.1 seconds gives 5 and 10. At a speed of 50 each
    // frame adds 2.5. A delay of 0.15 first reports the 0 at the third frame, and the loops fill
    // all six frames of the 0.3 seconds.
    const Case cases[] = {
        {{.time = 0.1}, {5, 10}},
        {{.time = 0.1, .delay = 0.15}, {0, 5, 10}},
        {{.speed = 50}, {2.5, 5, 7.5, 10}},
        {{.time = 0}, {10}},
        {{.time = 0.1, .loop = tween::Loop::Repeat}, {5, 10, 5, 10, 5, 10}},
        {{.time = 0.1, .loop = tween::Loop::PingPong}, {5, 10, 5, 0, 5, 10}},
    };
    for (const auto& [options, expected] : cases) {
        SceneObject& object = add();
        std::vector<double> values;
        tween::value(
            scope, object, 0, 10, [&](double value) { values.push_back(value); }, options);
        world.run(0.3);
        EXPECT_THAT(values, Pointwise(DoubleNear(1e-6), expected));
        // A tween that ran once has removed itself, while a looping one is still there.
        EXPECT_EQ(object.tweens().count(), options.loop == tween::Loop::Once ? 0 : 1);
        // The loops would go on calling back into the vector of this round, which is about to be
        // destroyed.
        object.tweens().stopAll();
    }
}

TEST_F(StageTest, AStoppedTweenNeverCompletesAndATweenMayDeleteItsObject) {
    SceneObject& object = add();
    int completions = 0;
    tween::scaleTo(scope, object, 2, {.name = "grow", .onComplete = [&] { ++completions; }});
    tween::rotateTo(scope, object, 90, {.name = "turn"});
    object.tweens().stop("grow");
    SceneObject* doomed = &add();
    // The object is deleted from inside its own tween's callback. Neither this tween's completion
    // nor the second tween on the same object may run afterwards.
    tween::value(scope, *doomed, 0, 1, [doomed](double) { delete doomed; },
                 {.time = 0, .onComplete = [&] { ++completions; }});
    tween::scaleTo(scope, *doomed, 2, {});
    world.run(1);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(object.scale(), 1);
    // Stopping "grow" by name leaves "turn" alone, which reaches its full 90 degrees.
    EXPECT_EQ(object.rotation(), 90);
}

TEST_F(StageTest, AShakeEndsWhereItBeganAndAPinnedObjectSurvivesAResize) {
    SceneObject& holder = add("", nullptr, {1404, 216, 216, 216});
    SceneObject& card = add("", &add());
    // The holder's centre is at 1404 + 108 = 1512, which is 552 right of the stage's middle at
    // 960. With 108 stage units to one world unit that is about 5.11. Upwards, 540 - 324 = 216
    // gives 2.
    EXPECT_NEAR(holder.worldPosition().x, 552 / 108.0, 1e-9);
    EXPECT_NEAR(holder.worldPosition().y, 2, 1e-9);

    tween::moveTo(scope, card, holder, {.time = 0.2});
    world.run(0.2);
    // Taken after the move has ended, since the shake has to return to exactly this point.
    const QPointF rest = card.position();
    tween::shake(scope, card, {1, 1}, device.random(), {.time = 0.2});
    world.run(0.1);
    EXPECT_NE(card.position(), rest);
    world.run(0.1);
    EXPECT_EQ(card.position(), rest);

    // The new shape is 4:3 instead of 16:9, so positions on the stage change and the card has to
    // follow its holder.
    device.stage().resize({1024, 768});
    EXPECT_LT((card.worldPosition() - holder.worldPosition()).length(), 1e-9);
}

TEST_F(StageTest, OnlyWhatShowsIsEnabledAndIsUncoveredCanBePressed) {
    SceneObject& panel = add();
    SceneObject& button = add("", &panel);
    int taps = 0;
    button.onTap(scope, [&] { ++taps; });
    SceneObject& backdrop = add("", nullptr, {0, 0, 1920, 1080});
    // The backdrop already covers the button, but without a pointer role it lets the tap through.
    EXPECT_TRUE(device.input().tap(button));

    backdrop.setPointerRole(Role::Block);
    EXPECT_FALSE(device.input().tap(button));
    // Raising the panel lifts its child button above the backdrop as well.
    panel.setZ(1);
    EXPECT_THAT(device.input().pressable(), ElementsAre(&button));
    panel.setInteractable(false);
    EXPECT_FALSE(device.input().tap(button));
    panel.setInteractable(true);
    panel.setActive(false);
    EXPECT_FALSE(device.input().tap(button));
    // Only the first tap counted: a refused tap must not reach the handler either.
    EXPECT_EQ(taps, 1);
}

// As two cards of a fan: "right" covers the right part of "left". The pointer goes down on the part of "left" that
// shows, at x = 60, moves along the path and comes up at its end.
TEST_F(StageTest, AHeldPointerSlidesBetweenCardsButKeepsToAButton) {
    // "left" spans 0 to 200 and "right" 120 to 320, so 60 is on "left" alone, 160 on both, 260 on
    // "right" alone and 400 on neither. A sliding press goes to the upper card at 160, and a card
    // that does not answer still covers the one below, hence "l-". A button keeps its press at 160
    // because the pointer is still within its own rectangle.
    const struct {
        Role role;
        bool leftAnswers;
        bool rightAnswers;
        std::vector<double> path;
        const char* held;  // after the press and after each move: l, r or - for neither
        const char* tapped;
    } cases[] = {
        {Role::Slide, true, true, {60}, "ll", "left"},        {Role::Slide, true, true, {160}, "lr", "right"},
        {Role::Slide, true, true, {160, 60}, "lrl", "left"},  {Role::Slide, true, true, {400}, "l-", ""},
        {Role::Slide, true, true, {400, 60}, "l-l", "left"},  {Role::Slide, false, true, {160}, "-r", "right"},
        {Role::Slide, false, true, {160, 60}, "-r-", ""},     {Role::Slide, true, false, {160}, "l-", ""},
        {Role::Button, true, true, {160}, "ll", "left"},      {Role::Button, true, true, {260}, "l-", ""},
        {Role::Button, true, true, {400, 60}, "l-l", "left"}, {Role::Button, false, true, {160}, "--", ""},
    };
    // Turns an x on the stage into a world point at half the height of the cards.
    const auto at = [&](double x) { return device.stage().toWorld(device.stage().root().mapToScene({x, 100})); };
    Input& input = device.input();
    for (const auto& [role, leftAnswers, rightAnswers, path, held, expected] : cases) {
        SceneObject& left = add("left", nullptr, {0, 0, 200, 200});
        SceneObject& right = add("right", nullptr, {120, 0, 200, 200});
        right.setZ(1);
        left.setInteractable(leftAnswers);
        right.setInteractable(rightAnswers);
        std::string tapped;
        for (SceneObject* each : {&left, &right}) {
            each->setPointerRole(role);
            // Names are appended, so a second tap in one gesture would show as two names run
            // together.
            each->onTap(scope, [&tapped, each] { tapped += each->name(); });
        }
        std::string seen;
        // Notes who is held after each step and checks that the two cards are never held together.
        const auto look = [&] {
            EXPECT_FALSE(left.pressed() && right.pressed());
            seen += left.pressed() ? "l" : right.pressed() ? "r" : "-";
        };
        input.press(left, at(60));
        look();
        for (const double x : path) {
            input.move(at(x));
            look();
        }
        input.release(at(path.back()));
        const std::string trace = testing::PrintToString(path) + (leftAnswers ? "" : ", left off") +
                                  (rightAnswers ? "" : ", right off") + (role == Role::Slide ? " sliding" : "");
        EXPECT_EQ(seen, held) << trace;
        EXPECT_EQ(tapped, expected) << trace;
        EXPECT_FALSE(left.pressed() || right.pressed()) << trace;
        // Both cards have to go before the next case, or they would lie under its pair and take
        // its pointer.
        delete &left;
        delete &right;
    }
}

// A press that no button, drag or backdrop takes, as on the felt, holds the pointer all the same; so does a button
// once the pointer has left it. Either takes a card that the pointer comes onto, and a release there taps the card.
TEST_F(StageTest, APressOnNothingOrAButtonLeftBehindTakesTheCardItComesOnto) {
    SceneObject& button = add("button", nullptr, {0, 0, 200, 200});
    SceneObject& card = add("card", nullptr, {300, 0, 200, 200});
    SceneObject& backdrop = add("backdrop", nullptr, {600, 0, 200, 200});
    backdrop.setPointerRole(Role::Block);
    card.setPointerRole(Role::Slide);
    std::string tapped;
    for (SceneObject* each : {&button, &card}) each->onTap(scope, [&tapped, each] { tapped += each->name() + " "; });
    const auto at = [&](double x) { return device.stage().toWorld(device.stage().root().mapToScene({x, 100})); };
    Input& input = device.input();

    // Makes sure that nothing lies at 1000, so the first press below really starts on the bare
    // stage.
    ASSERT_EQ(input.objectAt(at(1000)), nullptr);
    const struct {
        SceneObject* from;
        double x;
        bool takes;
    } presses[] = {{&device.stage().root(), 1000, true}, {&button, 100, true}, {&backdrop, 700, false}};
    // The three presses end in the same move onto the card. The bare stage and the button let the
    // card take over, while the blocking backdrop keeps the pointer, so the card is neither
    // pressed nor tapped.
    for (const auto& [from, x, takes] : presses) {
        input.press(*from, at(x));
        EXPECT_EQ(button.pressed(), from == &button);
        input.move(at(400));
        EXPECT_FALSE(button.pressed()) << from->name();
        EXPECT_EQ(card.pressed(), takes) << from->name();
        input.release(at(400));
    }
    // Two of the three releases tap the card, and the button is never tapped because the pointer
    // had left it.
    EXPECT_EQ(tapped, "card card ");
}

// What lies under a still, held pointer may come to answer, or stop answering; the next frame holds or lets go.
TEST_F(StageTest, ASlidingPressFollowsWhatComesToAnswerUnderIt) {
    // The same steps run for both roles, since they differ in each half: only a sliding card takes
    // up a pointer that was already down, and only a button keeps a press after it stops
    // answering.
    for (const Role role : {Role::Slide, Role::Button}) {
        SceneObject& card = add("card", nullptr, {0, 0, 200, 200});
        card.setPointerRole(role);
        card.setInteractable(false);
        int taps = 0;
        card.onTap(scope, [&taps] { ++taps; });
        const Vec2 on = device.stage().toWorld(device.stage().root().mapToScene({60, 100}));
        Input& input = device.input();

        input.press(card, on);
        world.step();
        EXPECT_FALSE(card.pressed());
        card.setInteractable(true);
        EXPECT_FALSE(card.pressed()) << "not before the frame";
        world.step();
        EXPECT_EQ(card.pressed(), role == Role::Slide);
        input.release(on);
        EXPECT_EQ(taps, role == Role::Slide ? 1 : 0);

        // The card answers at the moment of this press, so it is held in either role.
        input.press(card, on);
        ASSERT_TRUE(card.pressed());
        card.setInteractable(false);
        world.step();
        EXPECT_EQ(card.pressed(), role == Role::Button) << "a button keeps its press, and its release is refused";
        input.release(on);
        // The count has not moved since the first half: a sliding card has let go by the release,
        // and the button's release is refused.
        EXPECT_EQ(taps, role == Role::Slide ? 1 : 0);
        delete &card;
    }
}

TEST_F(StageTest, RealKeysGoToTheFieldBeingEditedAndOtherwiseToTheGame) {
    auto& field = dynamic_cast<TextInput&>(device.stage().instantiate("widgets/InputField.qml", add()));
    Display window(device.stage(), {640, 360});
    window.show();
    window.requestActivate();
    QCoreApplication::processEvents();
    // Events go to the window as from a real keyboard, so they pass through the whole route from
    // the window to the field or the game.
    const auto press = [&](int key, const QString& text) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(&window, &event);
    };
    std::string submitted;
    field.submitted.connect(scope, [&](const std::string& text) { submitted = text; });

    field.setEditing(true);
    press(Qt::Key_R, "r");
    // The key code is 0 and only the text carries the letter, so the field has to go by the text.
    press(0, "ق");
    press(Qt::Key_Return, "\r");
    EXPECT_EQ(submitted, "rق");
    // The field is still being edited after Return, so the next letter goes into it.
    field.setText("");
    press(0, "ط");
    EXPECT_EQ(field.text(), "ط");
    press(Qt::Key_Escape, "");
    // The Escape that ends the editing is used up by the field: the game sees neither it nor the R
    // typed earlier.
    EXPECT_FALSE(field.editing() || device.input().keyDown(Key::R) || device.input().keyDown(Key::Escape));

    press(Qt::Key_R, "r");
    EXPECT_TRUE(device.input().keyDown(Key::R));
    // A key counts as down only for the frame in which it was pressed.
    world.step();
    EXPECT_FALSE(device.input().keyDown(Key::R));
}

TEST_F(StageTest, ASpriteIsDrawnInItsTint) {
    auto& sprite = add<Sprite>("", nullptr, {0, 0, 1920, 1080});
    sprite.setPicture(QImage::fromData(png(QColor(200, 100, 50))));
    sprite.setTint(QColor(255, 128, 0));
    Display window(device.stage(), {320, 180});
    // The tint multiplies each channel: 200 × 255/255 is 200, 100 × 128/255 rounds to 50, and 50 ×
    // 0 is 0.
    EXPECT_EQ(window.grabWindow().pixelColor(160, 90), QColor(200, 50, 0));
}

TEST_F(StageTest, AResourceNameWithPathTricksLoadsNothing) {
    EXPECT_TRUE(resources::exists("cards/sa"));
    // Some of these would lead to the very picture found above if the name were simply joined to a
    // folder. A name with its file ending, a bare folder and an empty name are refused too.
    for (const char* name :
         {"cards/../cards/sa", "/cards/sa", "cards//sa", "../settings/qorva", "cards/sa.svg", "cards", ""}) {
        EXPECT_FALSE(resources::locate(name)) << name;
    }
    EXPECT_THAT(resources::list("PlayBackgrounds"), ElementsAre("0", "1", "2", "3", "4", "5"));
}

TEST_F(StageTest, PitchShortensAClipAndThePauseSilencesIt) {
    Audio& audio = device.audio();
    audio.attachOutput();
    // Measures a clip by mixing blocks of 441 samples until the audio is silent, so lengths are
    // counted in blocks.
    const auto lengthOf = [&](Playback playback) {
        audio.play("sounds/win", playback);
        int blocks = 0;
        for (std::array<std::int16_t, 441> block{}; !audio.silent(); ++blocks) audio.mix(block);
        return blocks;
    };
    const int normal = lengthOf({});
    EXPECT_GT(normal, 20);
    // Twice the pitch takes half the blocks; the tolerance of one covers a last block that is only
    // partly filled.
    EXPECT_NEAR(lengthOf({.pitch = 2}), normal / 2.0, 1);
    audio.setPaused(true);
    // While paused the audio counts as silent at once, so not a single block is mixed.
    EXPECT_EQ(lengthOf({}), 0);
}

}  // namespace
}  // namespace qorva
