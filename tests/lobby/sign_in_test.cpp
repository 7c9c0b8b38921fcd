/*
 * Presses named buttons in the lobby of a simulated phone and compares what the screen shows, the
 * user stored on the device and the record the server holds for that id. The browser's person
 * decides whom a Facebook or Google press signs in, so tests set it before the press. Writes reach
 * the server as world time passes, so checks come after the world has run or after a wait for a
 * view or an alert. Restarting the phone then shows what was really stored, and stopping the
 * server or cutting the link shows what a failure leaves behind.
 */
#include "lobby/lobby_fixture.h"

namespace qorva::lobby {
namespace {

using cloud::Provider;
using Conduct = sim::Browser::Conduct;

class SignInTest : public LobbyTest {
protected:
    // Another phone makes an account for the person, with 7,000 coins. Tells its id.
    std::string registerElsewhere(const sim::Browser::Person& person, const std::string& button) {
        // The second phone lives in the same world and so talks to the same server, which is how
        // the account it makes can collide with one on the phone under test.
        sim::Phone& other = world.addPhone();
        other.browser().person = person;
        other.open(scenes::kLobby);
        sim::press(world, other, button);
        sim::press(world, other, "setmynamebtn");
        world.run(1);
        // The account is dereferenced unchecked, so the name step has to settle in the second that
        // has just run.
        const std::string id = other.device().cloud().auth().currentAccount()->id;
        // 7,000 differs from the 100 coins a new record starts with, so a later coin reading tells
        // whose record is on the screen.
        world.server().set("Users/" + id + "/coins", 7000);
        return id;
    }

    // A new guest is asked for a name, and the server goes away before the name reaches it. Tells the guest's id.
    void guestWhoseNameFindsTheServerGone(std::string& id) {
        // The id leaves through a parameter because ASSERT_TRUE needs a function that returns
        // void. A failed assertion only leaves this helper, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        phone.open(scenes::kLobby);
        press("loginguestbtn");
        ASSERT_TRUE(world.runUntil([&] { return phone.shows("setmynamebtn"); }));
        id = shell().userId();
        // The order matters: the guest already has an id when the server stops, and the name has
        // not been sent. The result is an account whose record has no username.
        world.server().stop();
        world.run(1);
        press("setmynamebtn");
        EXPECT_EQ(awaitAlert(), CONNECTION_ERROR);
    }

    // Both views have to be gone, since the login view may close while the profile view still asks
    // for the name. A timeout fails the test but returns only from here, so the caller's next
    // lines still run.
    void awaitMainView() {
        ASSERT_TRUE(world.runUntil([&] { return !phone.shows("loginview") && !phone.shows("profileview"); }));
    }
};

TEST_F(SignInTest, ANewGuestTakesANameAndAnAvatarAndIsTheSameAfterARestart) {
    phone.launch();
    press("loginguestbtn");
    press("editProfileImageBtn");
    const std::string id = shell().userId();
    EXPECT_EQ(text("NameInputText"), "Guest");
    EXPECT_EQ(record(id).child("photo").text(), "1");
    EXPECT_EQ(record(id).child("coins").integer(), 100);
    // Both fields must be absent: one EXPECT_FALSE over an "or" fails if either is there.
    EXPECT_FALSE(record(id).hasChild("username") || record(id).hasChild("facebookid"));

    press("avatar3");
    world.run(1);
    EXPECT_FALSE(storedUser()) << "a user is stored only with their name";
    // A tap that is refused returns false, so the dialog cannot be closed before a name is set.
    EXPECT_FALSE(phone.tap("closeProfileDialogueBtn"));
    phone.type("NameInputText", "سمير عبد الرحمن");
    press("setmynamebtn");
    world.run(1);
    EXPECT_EQ(text("setmynamelowertext"), "مرحبا");
    awaitMainView();

    restart();
    EXPECT_FALSE(phone.shows("loginview"));
    EXPECT_EQ(shell().userId(), id);
    // The header shortens the name while the record keeps it whole: of fifteen characters the
    // first ten are shown, followed by a dot.
    EXPECT_EQ(text("username"), "سمير عبد ا.");
    EXPECT_EQ(phone.object("userimage").sprite(), "ComputerAvatars/3");
    EXPECT_EQ(record(id).child("username").text(), "سمير عبد الرحمن");
    EXPECT_EQ(record(id).child("bigPhoto").text(), "3");
    EXPECT_EQ(record(id).child("accountType").text(), "Guest");
    // The app has started twice by now, and the record still holds a single token entry.
    EXPECT_EQ(record(id).child("messagingtoken").childrenCount(), 1);
}

// The server takes no record without coins, so a picture chosen while the record is missing makes the whole record.
TEST_F(SignInTest, APictureChosenWhileTheRecordIsMissingMakesAWholeRecord) {
    phone.launch();
    press("loginguestbtn");
    press("editProfileImageBtn");
    const std::string id = shell().userId();
    // Writing null removes the record, as the assertion below confirms, while the phone goes on
    // with the id it signed in with.
    setOnServer("Users/" + id, nullptr);
    ASSERT_FALSE(record(id).exists());

    press("avatar4");
    world.run(1);
    EXPECT_FALSE(phone.shows("loadingUploadAvatars"));
    EXPECT_EQ(record(id).child("photo").text(), "4");
    EXPECT_EQ(record(id).child("bigPhoto").text(), "4");
    // The starting coins are back although only a picture was chosen, which shows that the write
    // carried the whole record and not just the photo fields.
    EXPECT_EQ(record(id).child("coins").integer(), 100);
    EXPECT_EQ(record(id).child("accountType").text(), "Guest");
    EXPECT_FALSE(record(id).hasChild("username"));
}

// An empty name and a missing one are different states: hasChild finds the empty username, and the
// restarted phone keeps its user instead of treating them as unnamed.
TEST_F(SignInTest, AnEmptyNameIsAName) {
    const std::string id = signIn("");
    restart();
    world.run(6);
    EXPECT_EQ(shell().userId(), id);
    EXPECT_TRUE(record(id).hasChild("username"));
}

TEST_F(SignInTest, AFacebookUserStartsWithTheirNameAndPictureAndCanReturnToIt) {
    // The link contains 77, the id of the person below, so the two have to change together.
    const std::string picture = "https://graph.facebook.com/77/picture?width=200&height=200&type=square&redirect=true";
    phone.browser().person = {.id = "77", .name = "Layla"};
    phone.open(scenes::kLobby);
    press("loginfacebtn");
    // Nothing is typed first: the name field already holds the name from Facebook, as the username
    // check below proves.
    press("setmynamebtn");
    awaitMainView();
    const std::string id = shell().userId();
    EXPECT_EQ(record(id).child("username").text(), "Layla");
    EXPECT_EQ(record(id).child("facebookid").text(), "77");
    EXPECT_EQ(record(id).child("photo").text(), picture);

    press("profileButton");
    // The order of the pairs matters. The first round replaces the Facebook picture with "2", so
    // the second can show that choosing the user's own entry brings the link back.
    for (const auto& [entry, photo] :
         {std::pair<std::string, std::string>{"avatar2", "2"}, {"userImageAvatars_avatar", picture}}) {
        press("editProfileImageBtn");
        press(entry);
        world.run(1);
        EXPECT_EQ(record(id).child("photo").text(), photo);
        EXPECT_EQ(storedUser()->photo, photo);
    }
}

TEST_F(SignInTest, AGuestWhoRegistersKeepsIdAndCoinsAndMayThenRename) {
    const std::string id = signIn();
    // 940 is neither the starting 100 nor zero, so linking that made a fresh record would show in
    // the coin label at the end.
    setOnServer("Users/" + id + "/coins", 940);
    press("profileButton");
    EXPECT_FALSE(phone.object("NameInputText").interactable());
    EXPECT_EQ(text("setmynamelowertext"), "مرحبا") << "a guest keeps the line their sign-in left";
    press("linkGuestBtn");
    // The login view opened from a guest's profile offers the providers but not another guest
    // sign-in.
    EXPECT_FALSE(phone.shows("loginguestbtn"));
    phone.browser().person = {.id = "g5", .name = "Samir Haddad", .email = "samir@example.com"};
    press("logingmailbtn");
    awaitMainView();

    EXPECT_EQ(storedUser()->id, id);
    EXPECT_EQ(storedUser()->accountType, "Gmail");
    EXPECT_EQ(record(id).child("gmailid").text(), "g5");
    EXPECT_EQ(record(id).child("email").text(), "samir@example.com");
    // Linking replaces the guest's name with the one from the provider, while the id and coins
    // stay.
    EXPECT_EQ(record(id).child("username").text(), "Samir Haddad");
    EXPECT_EQ(text("coinsLbl"), "940");

    press("profileButton");
    phone.type("NameInputText", "Rami");
    press("setmynamebtn");
    world.run(1);
    // The line now reports a change, where the same field held a greeting after the sign-in.
    EXPECT_EQ(text("setmynamelowertext"), "تم التعديل");
    EXPECT_EQ(text("username"), "Rami");
    EXPECT_EQ(record(id).child("username").text(), "Rami");
    EXPECT_EQ(storedUser()->username, "Rami");
}

// A guest whose name never reached the server still has the account, and registering links it.
TEST_F(SignInTest, AGuestWithoutANameYetWhoRegistersKeepsTheAccount) {
    std::string id;
    ASSERT_NO_FATAL_FAILURE(guestWhoseNameFindsTheServerGone(id));
    press("playOfflineBtn");
    awaitMainView();
    world.server().start();
    // Leaves the phone time to find the server again, since linking needs it.
    world.run(30);

    press("profileButton");
    // The guest button is hidden because an account exists, even though its name was never
    // written. A player who never got an account does see it in the profile.
    EXPECT_FALSE(phone.shows("loginguestbtn"));
    phone.browser().person = {.id = "g7", .name = "Nadia"};
    press("logingmailbtn");
    awaitMainView();
    EXPECT_EQ(storedUser()->id, id);
    EXPECT_EQ(record(id).child("gmailid").text(), "g7");
    EXPECT_EQ(record(id).child("username").text(), "Nadia");
    EXPECT_EQ(record(id).child("accountType").text(), "Gmail");
}

// The name is asked for while the record has none, and after a link that left it a guest's; a guest's own record
// with a name wants none.
TEST_F(SignInTest, ARecordAsksForANameWhenItHasNoneOrALinkLeftItAGuests) {
    struct Case {
        cloud::Value record;
        bool link;
        bool asks;
    };
    const cloud::Value named{{"username", "Samir"}, {"accountType", "Guest"}};
    const cloud::Value linked{{"username", "Samir"}, {"accountType", "Gmail"}};
    const cloud::Value nameless{{"accountType", "Gmail"}};
    // The first two rows share a record and differ only in the link flag: after a link, an account
    // type still reading "Guest" means the name is still the guest's, so it is asked for. The
    // empty value in the last row is a record that does not exist, which has no username either.
    for (const Case& each : {Case{named, false, false},
                             {named, true, true},
                             {linked, true, false},
                             {nameless, false, true},
                             {nameless, true, true},
                             {cloud::Value(), false, true}}) {
        const RecordWrite write{.linkWithCurrentAnonUser = each.link};
        EXPECT_EQ(write.asksForName(cloud::Snapshot("id", each.record)), each.asks)
            << boost::json::serialize(each.record) << " " << each.link;
    }
}

TEST_F(SignInTest, AVipWearsTheLookOnBothFramesAndBothNames) {
    phone.browser().person = {.id = "78", .name = "Rana"};
    phone.open(scenes::kLobby);
    press("loginfacebtn");
    press("setmynamebtn");
    awaitMainView();
    // Reads the four objects anew at each call, so the same check serves before and after the
    // change.
    const auto look = [&] {
        return std::vector<bool>{phone.object("profileButtonStroke").interactable(),
                                 phone.object("profileButtonStrokeName").interactable(),
                                 phone.object("profileStroke").interactable(),
                                 phone.object("profileStrokeName").sprite() == "WriteNameBkgSpriteVip"};
    };
    press("profileButton");
    EXPECT_EQ(look(), std::vector<bool>(4, false));
    // The last entry of the look would be false for any other sprite too, so the ordinary one is
    // checked by name.
    EXPECT_EQ(phone.object("profileStrokeName").sprite(), "WriteNameBkgSprite");

    setOnServer("Users/" + shell().userId() + "/isVip", true);
    phone.type("NameInputText", "Rana K");
    press("setmynamebtn");
    world.run(1);
    EXPECT_EQ(look(), std::vector<bool>(4, true));
}

// Without an account to write the picture to, the choice closes the dialog instead of waiting.
TEST_F(SignInTest, AnAvatarChosenWithoutAnAccountClosesTheDialog) {
    const std::string id = signIn();
    press("profileButton");
    press("editProfileImageBtn");
    // Clears the id while the dialog is open, so the avatar press has no record to write to. The
    // id kept above still finds the record, whose photo must remain the starting "1".
    shell().user->id = "";
    press("avatar3");
    world.run(1);
    EXPECT_FALSE(phone.shows("avatarsview") || phone.shows("loadingUploadAvatars"));
    EXPECT_EQ(record(id).child("photo").text(), "1");
}

TEST_F(SignInTest, ACredentialThatHasAnAccountMovesTheDeviceThereAndLeavesTheGuestBehind) {
    phone.browser().person = {.id = "g9", .name = "Huda"};
    // The owner has to exist before the phone under test registers, because the credential must
    // already belong to an account.
    const std::string owner = registerElsewhere(phone.browser().person, "logingmailbtn");
    const std::string guest = signIn();
    // 55 marks the guest's values: carried over to the owner they would show as 55 wins instead of
    // 0, 55 coins instead of 7000, or a blocked player.
    for (const char* key : {"coins", "wins", "loses", "blocked"}) setOnServer("Users/" + guest + "/" + key, 55);
    const cloud::Value guestRecord = record(guest).value();

    sim::startRegistration(world, phone);
    // Waits for either outcome, so that an unexpected alert fails on the next line with its text
    // and not as a bare timeout.
    ASSERT_TRUE(world.runUntil([&] { return !phone.shows("loginview") || !alert().empty(); }));
    EXPECT_EQ(alert(), "");
    EXPECT_EQ(storedUser()->id, owner);
    EXPECT_EQ(text("username"), "Huda");
    EXPECT_EQ(text("winsLbl"), "0");
    EXPECT_FALSE(shell().gate.needsUpdateOrBlocked());
    EXPECT_EQ(record(guest).value(), guestRecord);

    // The phone must have stopped listening to the guest's record and be listening to the owner's:
    // the first write leaves the label at 7000, the second moves it to 7040.
    setOnServer("Users/" + guest + "/coins", 56);
    EXPECT_EQ(text("coinsLbl"), "7000");
    setOnServer("Users/" + owner + "/coins", 7040);
    EXPECT_EQ(text("coinsLbl"), "7040");
}

TEST_F(SignInTest, AnEmailThatAnotherAccountUsesLeavesTheGuestAsTheyWere) {
    registerElsewhere({.id = "f1", .name = "Huda", .email = "huda@example.com"}, "loginfacebtn");
    const std::string guest = signIn();
    // The id and provider differ from the account above and only the email is the same, so the
    // email alone causes the refusal.
    phone.browser().person = {.id = "g1", .name = "Huda", .email = "huda@example.com"};
    sim::startRegistration(world, phone);

    EXPECT_EQ(awaitAlert(), ACCOUNT_LINKEDBEFORE);
    press("closeLoginBtn");
    awaitMainView();
    EXPECT_EQ(storedUser()->id, guest);
    EXPECT_EQ(text("username"), "Samir");
    EXPECT_EQ(record(guest).child("accountType").text(), "Guest");
}

TEST_F(SignInTest, EveryFailureEndsInItsAlertWithTheButtonsUsableAgain) {
    struct Case {
        const char* button;
        std::function<void()> arrange;
        std::string alert;
    };
    sim::Browser& browser = phone.browser();
    // The rows build on each other and cannot be reordered freely. Each assignment to notSetUp
    // replaces the whole set, so the Facebook row makes Google available again. The fifth row
    // restores consent but cuts the link, and the last relies on that link still being cut.
    const Case cases[] = {
        {"logingmailbtn", [&] { browser.conduct = Conduct::Refuses; }, CONNECTION_CANCELED},
        {"logingmailbtn", [&] { browser.conduct = Conduct::ClosesTheWindow; }, CONNECTION_CANCELED},
        {"logingmailbtn", [&] { browser.notSetUp = {Provider::Google}; }, "AuthError.ApiNotAvailable"},
        {"loginfacebtn", [&] { browser.notSetUp = {Provider::Facebook}; }, FACEBOOK_ERROR_INIT},
        {"logingmailbtn", [&] { browser.conduct = Conduct::Consents, phone.link().cut(); }, CONNECTION_ERROR},
        {"loginguestbtn", [] {}, CONNECTION_ERROR},
    };
    phone.open(scenes::kLobby);
    for (const Case& each : cases) {
        each.arrange();
        press(each.button);
        // While one attempt is under way, a tap on a login button is refused.
        EXPECT_FALSE(phone.tap("loginguestbtn"));
        EXPECT_EQ(awaitAlert(), each.alert);
        world.run(3.1);
    }
    phone.link().restore();
    world.run(30);
    // A sign-in that works after all six failures shows that none of them left the login view
    // stuck.
    EXPECT_FALSE(signIn().empty());
}

TEST_F(SignInTest, WithNoProviderSetUpTheButtonsSaySoAndNoGuestIsAskedToRegister) {
    phone.browser().notSetUp = {Provider::Facebook, Provider::Google};
    restart();
    EXPECT_EQ(text("logingmailbtn"), "جوجل: غير متاح");
    press("loginfacebtn");
    EXPECT_EQ(awaitAlert(), FACEBOOK_ERROR_INIT);
    signIn();
    // Sets the phone's clock 172,800 seconds off, which is two days, so that the restart happens
    // at a different date from the sign-in.
    phone.setClockError(2 * 24 * 3600);
    restart();
    EXPECT_FALSE(phone.shows("notificationview"));
}

TEST_F(SignInTest, AServerThatGoesAwayBeforeTheNameIsWrittenStoresNobody) {
    std::string id;
    ASSERT_NO_FATAL_FAILURE(guestWhoseNameFindsTheServerGone(id));
    EXPECT_FALSE(storedUser());

    world.server().start();
    world.run(30);
    // The same id comes back, so the second attempt finishes the first guest's account and does
    // not make another.
    EXPECT_EQ(signIn("Samir"), id);
    EXPECT_EQ(record(id).child("username").text(), "Samir");
}

TEST_F(SignInTest, AnAvatarThatCannotBeWrittenIsNotKeptAndAnotherCanBeTried) {
    signIn();
    world.server().stop();
    press("profileButton");
    press("editProfileImageBtn");
    press("avatar5");
    EXPECT_EQ(awaitAlert(), CONNECTION_ERROR);
    // "1" is the starting picture, so the user in memory does not keep a choice the server never
    // took.
    EXPECT_EQ(shell().user->photo, "1");
    EXPECT_TRUE(phone.tap("avatar6"));
}

TEST_F(SignInTest, ANewPlayerWithoutANetworkCanPlayTheComputerAndSignInLater) {
    // Set before the lobby opens, so the app has never reached the server and no account exists.
    phone.host().reachable = false;
    phone.open(scenes::kLobby);
    press("loginguestbtn");
    press("hideNoInternet");
    press("playOfflineBtn");
    awaitMainView();
    EXPECT_FALSE(phone.tap("socialButton"));
    press("profileButton");
    // Without an account, the profile still offers the guest sign-in.
    EXPECT_TRUE(phone.shows("loginguestbtn"));

    press("loginguestbtn");
    press("exitofflinepage");
    press("playOfflineBtn");
    press("singleButton");
    press("playSingleBtn");
    EXPECT_TRUE(world.runUntil([&] { return phone.in(scenes::kTable); }));
}

TEST_F(SignInTest, OnlyARefusedTokenSignsOut) {
    const std::string id = signIn();
    setOnServer("Users/" + id + "/coins", 940);
    world.server().stop();
    restart();
    world.run(40);
    EXPECT_EQ(shell().userId(), id);
    // The server is down, so the 940 coins can only come from what the phone kept.
    EXPECT_EQ(text("coinsLbl"), "940");
    EXPECT_EQ(alert(), "");

    world.server().wipe();
    ASSERT_TRUE(world.runUntil([&] { return phone.shows("loginview"); }));
    EXPECT_FALSE(storedUser());
    EXPECT_NE(signIn(), id);
    // Back at the starting 100: the new guest takes nothing over from the old one.
    EXPECT_EQ(text("coinsLbl"), "100");
}

TEST_F(SignInTest, AStoredUserWhoIsNotWholeOpensTheLoginView) {
    const auto store = [&](const User& user) { qSerializer::Save(phone.preferences(), qSerializer::kMyUser, user); };
    // Each entry gets its own copy of the stored user, spoils one thing and saves it: unreadable
    // text, an empty id, an id other than the signed-in account's, and a missing name. The name is
    // set to nullopt because an empty one would count as a name.
    const std::function<void(User)> damages[] = {
        [&](User) { phone.preferences().setString(qSerializer::kMyUser, "not a record"); },
        [&](User user) { user.id = "", store(user); },
        [&](User user) { user.id = "somebodyElse", store(user); },
        [&](User user) { user.username = std::nullopt, store(user); },
    };
    for (const auto& damage : damages) {
        // Signing out first gives each round a fresh guest, whatever the previous damage left on
        // the phone.
        phone.device().cloud().auth().signOut();
        restart();
        signIn();
        damage(*storedUser());
        restart();
        EXPECT_TRUE(world.runUntil([&] { return phone.shows("loginview"); }, 6));
    }
}

}  // namespace
}  // namespace qorva::lobby
