/*
 * Draws the lobby's views for guests, members, offline phones and outdated apps. Each drawing
 * function builds a Visit, which holds a world of its own and one phone, and then alternates taps
 * with pictures. Whatever a view reads when it opens, such as preferences, browser conduct or
 * server records, is therefore set before the tap or sign-in that leads to it.
 */
#include "harness/lobby_steps.h"
#include "harness/room_steps.h"
#include "records/consts.h"
#include "sim/gallery/areas.h"

namespace qorva::sim {
namespace {

// One phone's walk through the lobby.
struct Visit {
    const Gallery& gallery;
    World world{1};
    // The phone is made from the two members above it, so it must stay declared after them.
    Phone& phone = gallery.addPhone(world);

    void tap(const std::string& name) { press(world, phone, name); }
    // Time runs before the picture, not after it. The default lets a view settle, while a short
    // value catches a passing state.
    void shoot(const std::string& name, double after = 1.2) {
        world.run(after);
        gallery.shoot(phone, name);
    }
    // Opens a view, draws it and closes it again.
    void look(const std::string& opener, const std::string& name, const std::string& closer) {
        tap(opener);
        shoot(name);
        tap(closer);
    }
    void setFigures(const std::string& id, boost::json::object figures) {
        // Each figure goes to a path of its own, so {"level", 27} is written to Users/ID/level and
        // the record's other fields are not named.
        for (const auto& [key, value] : figures) world.server().set("Users/" + id + "/" + std::string(key), value);
    }
};

void drawFirstSignIn(const Gallery& gallery) {
    Visit visit{gallery};
    visit.phone.open(scenes::kLobby);
    visit.shoot("login");

    // Set before the tap, because the browser acts on it once the sign-in opens.
    visit.phone.browser().conduct = Browser::Conduct::ClosesTheWindow;
    visit.look("logingmailbtn", "login-browser", "cancelSignInBtn");
    visit.shoot("login-alert");

    visit.phone.host().reachable = false;
    visit.world.run(3);
    visit.look("loginguestbtn", "offline", "hideNoInternet");
    visit.shoot("login-offline");
    visit.tap("playOfflineBtn");
    visit.shoot("main-signed-out");

    visit.phone.host().reachable = true;
    visit.world.run(30);
    // The slower link stretches the sign-in so that its progress can be drawn. It stays slow for
    // the rest of this walk.
    visit.phone.link().setDelay(0.5);
    visit.tap("profileButton");
    visit.tap("loginguestbtn");
    Gallery::await(visit.world, "the sign-in's progress", [&] { return visit.phone.shows("profileview"); });
    visit.shoot("login-progress", 0.4);
    visit.shoot("name", 4);
    visit.tap("editProfileImageBtn");
    visit.shoot("avatars");
    visit.tap("avatar7");
    // 0.3 seconds is less than the link's delay of 0.5, so the answer to the save can't have
    // arrived yet.
    visit.shoot("avatars-saving", 0.3);
    visit.phone.type("NameInputText", "سلمى");
    visit.tap("setmynamebtn");
    visit.shoot("welcome", 2.2);
}

// As with the default settings.
void drawWithoutProviders(const Gallery& gallery) {
    Visit visit{gallery};
    // Marked before the lobby opens, so that the login view is built without these two providers.
    visit.phone.browser().notSetUp = {cloud::Provider::Facebook, cloud::Provider::Google};
    visit.phone.open(scenes::kLobby);
    visit.shoot("login-guest-only");
    signInAsGuest(visit.world, visit.phone);
    // The guest has to be signed in before this point, since the server stops here and can't
    // answer a sign-in afterwards.
    visit.phone.host().pages.clear();
    visit.world.server().stop();
    visit.shoot("main-server-silent", 3);
    visit.tap("profileButton");
    visit.tap("linkGuestBtn");
    visit.shoot("register-unavailable");
}

void drawMainView(const Gallery& gallery) {
    Visit visit{gallery};
    visit.phone.preferences().setInt("mycoins", 2500);
    const std::string id = signInAsGuest(visit.world, visit.phone, "أبو فارس");
    visit.shoot("main");
    visit.look("singleButton", "single", "closeSingleDialogue");
    visit.look("profileButton", "profile-guest", "closeProfileDialogueBtn");
    // The closer need not close anything. Here it is the sound switch, and the next line's opener
    // is another button of the same view, so the settings stay open and are drawn again with both
    // changes before they close.
    visit.look("settingsButton", "settings", "settingSoundButton");
    visit.look("ClearCache", "settings-changed", "closeSettingDialogue");

    visit.tap("rulesword");
    visit.shoot("rules");
    visit.tap("tarneebRulesButton");
    // Scrolls the text down so that the picture shows a later part of the rules.
    visit.phone.object("rulesText").set("contentY", 900);
    visit.shoot("rules-tarneeb");
    visit.tap("closerulespage");

    // The figures are set only now, so the pictures above show a newcomer and those below a player
    // with a history.
    visit.setFigures(id, {{"grade", 10},
                          {"level", 27},
                          {"levelPercent", 64},
                          {"coins", 1284500},
                          {"wins", 312},
                          {"loses", 158},
                          {"isVip", true}});
    visit.look("coinsButton", "coins", "closeCoinsDialogue");
    // The name has to be in place before the login below, which links the guest to this person's
    // account.
    visit.phone.browser().person.name = "عبد الرحمن الدمشقي";
    visit.tap("profileButton");
    visit.tap("linkGuestBtn");
    visit.shoot("register");
    visit.tap("logingmailbtn");
    visit.tap("toggleSettingMenu");
    visit.shoot("main-vip");
    visit.tap("profileButton");
    visit.shoot("profile-member");
    visit.phone.type("NameInputText", "عبده");
    visit.shoot("profile-rename");
}

void drawFacebookAvatar(const Gallery& gallery) {
    Visit visit{gallery};
    visit.phone.open(scenes::kLobby);
    visit.tap("loginfacebtn");
    visit.world.run(5);
    // The profile may have opened by itself after the sign-in. It is opened by hand only if it has
    // not, so that the walk goes on from the same view either way.
    if (!visit.phone.shows("profileview")) visit.tap("profileButton");
    visit.tap("editProfileImageBtn");
    visit.shoot("avatars-facebook");
}

void drawLeaderboards(const Gallery& gallery) {
    constexpr const char* kNames[] = {"ليلى", "أبو خالد",   "Omar", "نور الهدى", "ملك الطرنيب الأول",
                                      "سامر", "<b>Dana</b>"};
    Visit visit{gallery};
    const std::string id = signInAsGuest(visit.world, visit.phone, "أبو فارس");
    visit.tap("topplayersword");
    visit.shoot("top-players");
    // Drawn while this guest is the only user in the world. The other players are added below.
    visit.look("generalBoardButton", "cup-one", "closeCupView");

    visit.setFigures(id, {{"coins", 41500}});
    for (int rank = 0; rank < 25; ++rank) {
        const std::string other = "player" + std::to_string(rank);
        // Coins fall with the rank: rank 0 has 148200, rank 2 has 49400, rank 3 has 37050 and rank
        // 24 has 5928. The guest's 41500 thus lies between ranks 2 and 3, in fourth place. Names
        // repeat after seven players, one of them with markup in it, and the photos of ranks 0, 1
        // and 2 are 2, 9 and 0.
        visit.world.server().set("Users/" + other, {{"id", other},
                                                    {"username", kNames[rank % std::size(kNames)]},
                                                    {"photo", std::to_string((rank * 7 + 2) % 16)},
                                                    {"coins", 148200 / (rank + 1)}});
    }
    // The world's start is in milliseconds and is divided by 1000 to give seconds.
    visit.world.server().set("consts/top_players/weekly_timestamp", World::kStartMillis / 1000);
    visit.tap("generalBoardButton");
    visit.shoot("cup");
    visit.tap("cupModeWeek");
    // No time runs before this picture, so it catches the board before an answer can arrive. The
    // next one is taken 1.2 seconds later.
    visit.shoot("cup-loading", 0);
    visit.shoot("cup-empty");
}

void drawNotices(const Gallery& gallery) {
    Visit visit{gallery};
    Server& server = visit.world.server();
    signInAsGuest(visit.world, visit.phone);
    server.push(
        {{"notification", {{"title", "بطولة نهاية الأسبوع"}, {"body", "تبدأ مساء الخميس. اجمع فريقك وكن جاهزاً!"}}}});
    visit.shoot("notice-push");
    server.set("Maintance/active", true);
    visit.shoot("notice-maintenance");
    // Maintenance ends before the walk goes on to the notice's own button.
    server.set("Maintance/active", false);
    visit.tap("notification_btn");

    // Two days in seconds, 172800. The clock is changed before the lobby is opened again, so the
    // new scene starts with the wrong time.
    visit.phone.setClockError(2 * 24 * 3600);
    visit.phone.open(scenes::kLobby);
    visit.shoot("notice-register");
}

// A game announced in a form that this app cannot read, and then an app older than the server allows.
void drawUpdates(const Gallery& gallery) {
    Visit visit{gallery};
    const std::string id = signInAsGuest(visit.world, visit.phone);
    askForSocialGame(visit.world, visit.phone);
    visit.world.run(2);
    // Written straight to the server in place of a real announcement, while the phone is still
    // waiting for the game it asked for.
    visit.world.server().set(Consts::gameNameSuffix + "GamesPending/" + id + "/roomId", "newer");
    visit.shoot("update");
    visit.tap("hideUpdateScreen");
    visit.world.server().set("min-versions/qorva-android", 2);
    visit.shoot("update-required");
}

void drawTarneeb(const Gallery& gallery) {
    Visit visit{gallery};
    // Both preferences are stored before the sign-in, so the lobby comes up with them. The second
    // is the text "true", not a boolean.
    visit.phone.preferences().setString("GameName", "tarneeb");
    visit.phone.preferences().setString("isMirlGame", "true");
    signInAsGuest(visit.world, visit.phone);
    visit.shoot("main-tarneeb");
    visit.look("singleButton", "single-tarneeb", "closeSingleDialogue");
}

}  // namespace

void drawLobby(const Gallery& gallery) {
    // No state passes from one function to the next, so their order decides only which pictures
    // are written first.
    for (const auto draw : {drawFirstSignIn, drawWithoutProviders, drawMainView, drawFacebookAvatar, drawLeaderboards,
                            drawNotices, drawUpdates, drawTarneeb})
        draw(gallery);
}

}  // namespace qorva::sim
