/*
 * Drives the hub by pressing named scene objects on a simulated phone, then checks the screen, the
 * phone's preferences and the server's records. The world's clock moves while the world is run, so
 * the waits are simulated time. A test that needs a second device adds it to the same world, so
 * both talk to one server. HubButtons starts at an offline table instead of the hub's menu.
 */
#include <gtest/gtest.h>

#include "harness/hub_steps.h"
#include "harness/person.h"
#include "harness/room_steps.h"
#include "harness/table_seat.h"
#include "hub/buttons/floating_action_button.h"
#include "hub/menu_script.h"
#include "records/consts.h"
#include "records/q_serializer.h"

namespace qorva::hub {
namespace {

class Hub : public testing::Test {
protected:
    void press(const std::string& name) { sim::press(world, phone, name); }
    bool reaches(const std::string& scene) {
        return world.runUntil([&] { return phone.in(scene); });
    }
    bool comesUp(const std::string& name, double limit = 60) {
        return world.runUntil([&] { return phone.shows(name); }, limit);
    }
    // The banner's text outlasts its showing, so it is read only while the banner is interactable;
    // otherwise an earlier message would pass for a current one. An empty result means that no
    // alert is up.
    std::string alert() {
        SceneObject& banner = phone.object("alertView");
        return banner.interactable() ? banner.child("text").text() : "";
    }
    std::optional<User> stored() { return qSerializer::Load<User>(phone.preferences(), qSerializer::kMyUser); }

    sim::World world{1, 0.05};
    sim::Phone& phone = world.addPhone();
};

TEST_F(Hub, ANewPlayerSignsInPlaysTarneebTo31ComesBackAndSignsOut) {
    launchHub(world, phone);
    press("tile_tarneeb");
    press("description_PlayButton");
    ASSERT_TRUE(phone.shows("loginview"));
    EXPECT_EQ(phone.preferences().getString("GameName"), "qorva");

    const std::string id = signInAtHub(world, phone, "سلمى");
    cloud::Value record = world.server().get("Users/" + id).value();
    // The timestamp has no fixed value to expect, so it is taken out; the count of 1 proves that
    // it was there. The rest is compared whole, so an unexpected extra field fails too.
    EXPECT_EQ(record.as_object().erase("timestamp"), 1U);
    EXPECT_EQ(record, (cloud::Value{{"id", id},
                                    {"username", "سلمى"},
                                    {"accountType", "Guest"},
                                    {"photo", ""},
                                    {"bigPhoto", ""},
                                    {"grade", 0},
                                    {"coins", 2300},
                                    {"isVip", false}}));

    openFromHub(world, phone, "tarneeb");
    EXPECT_TRUE(phone.shows("logoTarneeb"));
    EXPECT_FALSE(phone.shows("loginview"));
    press("singleButton");
    press("playSingleBtn");
    ASSERT_TRUE(reaches(scenes::kTable));
    {
        const sim::Person person(world, phone);
        ASSERT_TRUE(comesUp("endgameview", 40'000));
    }
    const rules::PerTeam totals = sim::readResults(phone).totals;
    EXPECT_GE(std::max(totals[0], totals[1]), 31);

    world.run(1);
    phone.tap("closeSeekView");
    press("exitendgamebtn");
    ASSERT_TRUE(reaches(scenes::kLobby));
    press("BackToMenu");
    EXPECT_TRUE(phone.device().audio().paused());
    ASSERT_TRUE(reaches(scenes::kHubMenu));
    EXPECT_FALSE(phone.device().audio().paused());
    EXPECT_EQ(phone.object("profileButton").text(), "سلمى");

    // Counting starts after the earlier scenes. The second tap follows straight after the first
    // sign-out, and a count of one shows that it started nothing more.
    int scenesOpened = 0;
    const Subscription counting = phone.device().stage().sceneOpened.connect([&](const auto&) { ++scenesOpened; });
    press("profileButton");
    press("signOutbtn");
    phone.tap("signOutbtn");
    world.run(8);
    EXPECT_EQ(scenesOpened, 1);
    EXPECT_FALSE(stored());
    EXPECT_FALSE(phone.device().cloud().auth().currentAccount());
    press("profileButton");
    EXPECT_TRUE(phone.shows("loginguestbtn"));
}

TEST_F(Hub, LeadsToTarneebWithOtherPeople) {
    launchHub(world, phone);
    signInAtHub(world, phone, "سلمى");
    openFromHub(world, phone, "tarneeb");
    sim::askForSocialGame(world, phone);
    ASSERT_TRUE(reaches(scenes::kTable));
    EXPECT_EQ(sim::tableOf(phone).state().rules.gameName, rules::GameName::TARNEEB);
    EXPECT_TRUE(sim::tableOf(phone).state().social());

    press("qFloating");
    press("0");
    EXPECT_TRUE(reaches(scenes::kHubMenu));
}

TEST_F(Hub, LeadsToTarneebInAPrivateRoom) {
    launchHub(world, phone);
    for (const char* button : {"profileButton", "logingmailbtn", "setmynamebtn"}) press(button);
    openFromHub(world, phone, "tarneeb");
    sim::createPrivateRoom(world, phone);
    press("createGameBtn");
    ASSERT_TRUE(reaches(scenes::kTable));
    EXPECT_EQ(sim::tableOf(phone).state().rules.gameName, rules::GameName::TARNEEB);
    EXPECT_EQ(sim::tableOf(phone).state().currentGameType, table::GameType::PRIVATE);
}

TEST_F(Hub, ThePlayButtonRunsOnlyTheActionOfTheGameShown) {
    launchHub(world, phone);
    signInAtHub(world, phone, "Karim");
    MenuScript& menu = *phone.device().stage().controller<MenuScript>();
    // Opening another game has to replace the play button's action. If actions piled up, the press
    // below would also run tarneeb's and leave the menu.
    menu.openDescription("tarneeb");
    menu.openDescription("pirune");
    press("description_PlayButton");
    press("closeDescription");
    press("lumoBtn");
    world.run(3);
    EXPECT_TRUE(phone.in(scenes::kHubMenu));

    menu.openDescription("qorva");
    menu.openDescription("tarneeb");
    // Names are matched with their case: the capitalised one changes nothing, so the button still
    // starts tarneeb, the game opened just before.
    menu.openDescription("Qorva");
    press("description_PlayButton");
    ASSERT_TRUE(reaches(scenes::kLobby));
    EXPECT_EQ(phone.preferences().getString("GameName"), "tarneeb");
}

TEST_F(Hub, AnUnreadableUserCountsAsNone) {
    // The space and the exclamation mark lie outside the base64 alphabet, so decoding fails. The
    // value is written before the launch so that the app meets it from the start.
    phone.preferences().setString(qSerializer::kMyUser, "not base64!");
    launchHub(world, phone);
    press("tile_qorva");
    press("description_PlayButton");
    EXPECT_TRUE(phone.shows("loginguestbtn"));
}

TEST_F(Hub, AProvidersAccountIsNamedOnceAndMayBeRenamed) {
    phone.browser().person = {.id = "77", .name = "Abdulrahman Shami"};
    launchHub(world, phone);
    press("profileButton");
    press("loginfacebtn");
    ASSERT_TRUE(comesUp("setmynamebtn"));
    EXPECT_FALSE(phone.tap("closeLoginViewBtn"));
    EXPECT_FALSE(stored());
    press("setmynamebtn");
    world.run(3);
    // The button shortens the name: its 17 characters become the first ten and a dot.
    EXPECT_EQ(phone.object("profileButton").text(), "Abdulrahma.");
    EXPECT_TRUE(stored()->bigPhoto.str().ends_with("77/picture?width=500&height=500&type=square&redirect=true"));

    press("profileButton");
    auto& field = static_cast<TextInput&>(phone.object("NameInputText"));
    field.setEditing(true);
    EXPECT_EQ(field.text(), "Abdulrahman Shami");
    EXPECT_FALSE(phone.shows("signOutbtn"));
    phone.type("NameInputText", "Abed");
    press("setmynamebtn");
    world.run(3);

    sim::Phone& second = world.addPhone();
    second.browser().person = phone.browser().person;
    launchHub(world, second);
    sim::press(world, second, "profileButton");
    sim::press(world, second, "loginfacebtn");
    world.run(4);
    EXPECT_FALSE(second.shows("loginview"));
    EXPECT_EQ(second.object("profileButton").text(), "Abed");
}

TEST_F(Hub, AFailedSignInSaysWhyAndCanBeTriedAgain) {
    phone.browser().notSetUp = {cloud::Provider::Facebook};
    phone.browser().conduct = sim::Browser::Conduct::Refuses;
    launchHub(world, phone);
    press("profileButton");
    // Two causes, two texts: the first provider is not set up, while the second one is and meets
    // the browser's refusal.
    for (const auto& [button, text] : {std::pair{"loginfacebtn", lobby::FACEBOOK_ERROR_INIT},
                                       std::pair{"logingmailbtn", lobby::CONNECTION_CANCELED}}) {
        press(button);
        world.run(1);
        EXPECT_EQ(alert(), text);
    }

    phone.link().cut();
    // The view comes up by itself once the loss of the link is noticed. Hiding it lasts until an
    // action needs the network, and then the view stands in for an alert.
    ASSERT_TRUE(comesUp("offlineView"));
    press("hideNoInternet");
    world.run(3);
    EXPECT_FALSE(phone.shows("offlineView"));
    press("loginguestbtn");
    EXPECT_TRUE(phone.shows("offlineView"));
    EXPECT_EQ(alert(), "");

    phone.link().restore();
    EXPECT_TRUE(world.runUntil([&] { return !phone.shows("offlineView"); }));
    signInAtHub(world, phone, "Karim");
    EXPECT_EQ(stored()->accountType, "Guest");
}

TEST_F(Hub, TheStandardEditionShowsNoHubButton) {
    phone.launch();
    ASSERT_TRUE(reaches(scenes::kLobby));
    EXPECT_FALSE(phone.shows("BackToMenu") || phone.shows("qFloating"));
    sim::openOfflineTable(world, phone);
    EXPECT_FALSE(phone.shows("BackToMenu") || phone.shows("qFloating"));
}

class HubButtons : public Hub {
protected:
    void SetUp() override {
        // A string, not a boolean, and set before the table opens, since the hub's button at the
        // table depends on it.
        phone.preferences().setString("isMirlGame", "true");
        sim::openOfflineTable(world, phone);
    }
    // Looked up on every call, because the objects of a killed app are gone and a kept reference
    // would dangle.
    SceneObject& floating() { return phone.object("qFloating"); }
};

TEST_F(HubButtons, TheFloatingButtonKeepsItsPlaceButNeverOutsideTheWindow) {
    phone.device().stage().resize({2400, 1080});
    ASSERT_TRUE(phone.device().input().drag(floating(), {10.5, -1}));
    world.step();
    EXPECT_NEAR((floating().worldPosition() - Vec2{10.5, -1}).length(), 0, 0.01);

    phone.kill();
    phone.switchOn();
    sim::openOfflineTable(world, phone);
    // After the restart the window is too narrow for the stored place. x is pulled in until the
    // button's right edge, its centre plus half its width in world units, meets the window's edge
    // at half the world's width; y fits and stays at -1.
    const double rightEdge = floating().worldPosition().x + floating().width() / 2 / kPixelsPerUnit;
    EXPECT_NEAR(rightEdge, phone.device().stage().worldSize().x / 2, 0.01);
    EXPECT_NEAR(floating().worldPosition().y, -1, 0.01);
}

TEST_F(HubButtons, AQuarterCircleOfFourLiesAtWholeDegrees) {
    SceneObject& main = phone.device().stage().instantiate("hub/buttons/HubButtons.qml", phone.device().stage().root());
    SceneObject& button = main.child("qFloating");
    button.setWorldPosition({0, 0});
    int pressed = 0;
    const FloatingActionButton::ButtonInfo entry{"icons/star", [&] { ++pressed; }};
    FloatingActionButton fan(phone.device(), button, std::vector(4, entry));
    fan.Initializequad();
    fan.CircleQuad();
    world.run(1);
    // A quarter circle split by four gives 22.5 degrees, used as a whole 22. The first entry lies
    // half a step past 90, at 90 + 11 = 101, and the next ones at 123, 145 and 167. With the
    // button at the origin, atan2 yields these angles directly.
    for (const auto& [name, degrees] : {std::pair{"0", 101}, {"1", 123}, {"2", 145}, {"3", 167}}) {
        const Vec2 place = button.child(name).worldPosition();
        EXPECT_NEAR(std::atan2(place.y, place.x) * 180 / M_PI, degrees, 0.01);
    }
    ASSERT_TRUE(phone.device().input().tap(button.child("3")));
    EXPECT_EQ(pressed, 1);
    // The entry's own action just counts, so the way to the hub menu does not come from that
    // callback.
    EXPECT_TRUE(reaches(scenes::kHubMenu));
}

TEST_F(Hub, TheBackgroundStepsBackWhileTheListMoves) {
    SceneObject background, list;
    ScrollSnapMirl snap(phone.device().clock(), list, background);
    list.setProperty("velocity", 300);
    world.run(0.25);
    EXPECT_EQ(background.scale(), 1);
    world.run(0.5);
    EXPECT_DOUBLE_EQ(background.scale(), 0.94);
    // An ordering comparison with NaN is false whichever way it is put, yet NaN has to count as
    // standing still, or the background would stay at 0.94.
    list.setProperty("velocity", std::nan(""));
    world.run(0.75);
    EXPECT_DOUBLE_EQ(background.scale(), 1);
}

}  // namespace
}  // namespace qorva::hub
