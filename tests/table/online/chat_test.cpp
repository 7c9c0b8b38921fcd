/*
 * Drives simulated phones through the table's chat: message bubbles, the typing bar, the message
 * list, the pick panels and the server's rules for messages. The fixture opens a private game for
 * two with one old message already stored, and its tests act by taps on a phone, run the world's
 * clock, then look at the scenes or at the shared game record. Nearly every check therefore
 * depends on how much time was run before it. The later tests need no such game: one plays at an
 * offline table, the others call the bubble's size and time functions or compare resource folders.
 */
#include <gmock/gmock.h>

#include <QLoggingCategory>

#include "platform/cloud/cloud.h"
#include "platform/engine/resources.h"
#include "services/online_game.h"
#include "table/online/online_table.h"

namespace qorva::table {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

// Searches the scene anew on each call, so tests call it again after time has run or a bubble was
// tapped instead of keeping an earlier result.
std::vector<SceneObject*> bubbles(sim::Phone& phone) {
    return phone.device().stage().scene()->findWithTag("message");
}

// Joins the two parts as they are, so the folder must end in a slash and hold at least one item.
std::string firstItem(const std::string& folder) {
    return folder + resources::list(folder).front();
}

class TableChat : public OnlineTable {
protected:
    void SetUp() override {
        gather(2, {.isPrivate = true});
        // This message is stored before any table opens. It must give no bubble, or the tests that
        // expect exactly one would find two, and it adds one to every count of stored messages.
        forge({{"type", "text"}, {"text", "before anyone came"}});
        world.run(1);
        openAtOwnLead();
    }

    // The taps' results are dropped on purpose: the helper also serves when the bar is already
    // open or a send is held back. The run at the end gives a text time to reach both phones.
    void say(const std::string& text) {
        phone().tap("openclosechatbtn");
        phone().type("chatbox", text);
        phone().tap("sendchatbtn");
        world.run(0.2);
    }

    void forge(boost::json::object message) {
        message["timestamp"] = cloud::serverTimestamp();
        // The key comes from the number of messages already there: the fixture's own is m0, so the
        // next forged one is m1 and overwrites nothing.
        party.set("Messages/m" + std::to_string(party.get("Messages").childrenCount()), message);
    }
};

TEST_F(TableChat, ATextShowsAtItsSendersSeatUntilItsTimeIsUpOrItIsTapped) {
    say(std::string(150, 'x'));
    EXPECT_FALSE(phone().shows("chatbar_bkg"));
    EXPECT_EQ(phone().object("hiddentext").text(), "  ") << "a stored text empties the holder";
    for (const int seat : {0, 1}) {
        ASSERT_THAT(bubbles(phone(seat)), SizeIs(1));
        EXPECT_EQ(bubbles(phone(seat))[0]->text(), std::string(140, 'x'));
        // Seats are counted from the phone's own place. Seat 0 is 0 on its own phone, while the
        // phone at seat 1 sees it three places on, as 3.
        EXPECT_EQ(bubbles(phone(seat))[0]->property("seat"), seat == 0 ? 0 : 3);
    }
    // The tap clears the bubble on this phone alone; the other phone's copy must live out its
    // time.
    EXPECT_TRUE(phone(1).device().input().tap(*bubbles(phone(1))[0]));
    EXPECT_THAT(bubbles(phone(1)), IsEmpty());
    // With the 0.2 seconds already run in the helper, the two checks fall about 4.7 and 5.3
    // seconds after sending. A tenth of a second for each of 140 characters would be 14, so the
    // time has an upper limit.
    world.run(4.5);
    EXPECT_THAT(bubbles(phone(0)), SizeIs(1));
    world.run(0.6);
    EXPECT_THAT(bubbles(phone(0)), IsEmpty());
}

TEST_F(TableChat, OneTextIsSentAtATimeAndAFailedOneBlocksNoOther) {
    world.server().stop();
    say("lost");
    // The first text is still unanswered, so this one is not sent and the bar stays open with it.
    say("held back");
    EXPECT_TRUE(phone().shows("chatbar_bkg"));
    world.run(20);
    world.server().start();
    ASSERT_TRUE(world.runUntil([&] { return !phone().shows("pendingView"); }));
    // The player did nothing for 20 seconds, so the sleep overlay has to be tapped away before the
    // send button can be reached.
    phone().tap("sleepobj");
    // Nothing is typed again: the bar must have kept the held text through the outage.
    ASSERT_TRUE(phone().tap("sendchatbtn"));
    world.run(0.2);
    // The two are the fixture's old message and the held text; the lost one never arrives, not
    // even after the server is back.
    EXPECT_EQ(party.get("Messages").childrenCount(), 2);
    EXPECT_THAT(bubbles(phone()), SizeIs(1));
    EXPECT_EQ(bubbles(phone())[0]->text(), "held back");
}

// The bar's upper edge lies its background's height above the keyboard, less the 30 pixels that it tucks behind it.
TEST_F(TableChat, TheBarHoldsWhatIsTypedAndRidesOnTheKeyboard) {
    sim::Phone& me = phone();
    const SceneObject& bar = me.object("chatbar");
    const SceneObject& background = me.object("chatbar_bkg");
    const SceneObject& shown = me.object("chattext");
    const SceneObject& holder = me.object("hiddentext");
    // The bar's y grows downward from its parent's top, so the difference is the height of its
    // upper edge above the parent's bottom.
    const auto above = [&] { return bar.parentItem()->height() - bar.y(); };
    const auto alpha = [&] { return shown.tint().alphaF(); };
    const auto report = [&](const std::string& height) { me.host().keyboardHeightReported.emit(height); };
    // A message handler is a plain function pointer, so its lambda can capture nothing; a static
    // list can be used without a capture. It outlives the test, hence the clearing.
    static QStringList logged;
    logged.clear();
    QLoggingCategory::setFilterRules("qorva.online=true");
    const auto before = qInstallMessageHandler([](QtMsgType, const auto&, const QString& line) { logged += line; });

    ASSERT_TRUE(me.tap("openclosechatbtn"));
    world.step();
    EXPECT_EQ(holder.text(), "");
    EXPECT_TRUE(me.shows("sendchatbtn") && me.shows("blackBkgChat") && !me.shows("openclosechatbtn"));
    // The last height stays in force for the checks that follow: 350 less 30 is the 320 that they
    // add to the background's height.
    for (const int keyboard : {0, 600, 350}) {
        report(std::to_string(keyboard));
        EXPECT_DOUBLE_EQ(above(), background.height() + keyboard - 30) << keyboard;
    }
    for (const char* odd : {"12.5", "", "high", "400px", "-"}) {
        report(odd);
        EXPECT_DOUBLE_EQ(above(), background.height() + 320) << "'" << odd << "' moves nothing";
    }
    me.device().stage().resize({1024, 768});
    EXPECT_DOUBLE_EQ(above(), background.height() + 320) << "on a taller screen";

    const double oneLine = background.height();
    me.type("chatbox", "hi");
    EXPECT_EQ(shown.text(), "hi");
    EXPECT_EQ(alpha(), 1);
    // Arabic letters take two bytes each in UTF-8. Mixing them with plain letters shows that the
    // limit of 140 counts characters and not bytes, which is why the length is measured on a
    // QString.
    const std::string longest = "لا تفرحوا كثيرا لأن الجيم القادم لنا بإذن الله " + std::string(150, 'x');
    me.type("chatbox", longest);
    EXPECT_EQ(holder.text(), getlastpieceofchattext(longest));
    EXPECT_EQ(QString::fromStdString(holder.text()).size(), 140);
    EXPECT_EQ(shown.text(), holder.text());
    EXPECT_GT(background.height(), oneLine + 15) << "the text area grew";
    EXPECT_DOUBLE_EQ(above(), background.height() + 320) << "and the bar was placed again";

    me.device().input().pressKey(Key::Escape);
    world.step();
    EXPECT_EQ(holder.text(), ChatBar::kEmptyBar);
    EXPECT_EQ(shown.text(), " . . . ");
    // A QColor keeps its alpha in 16 bits, where one half has no exact value, so this is compared
    // with a tolerance; full opacity is exact.
    EXPECT_NEAR(alpha(), 0.5, 1e-3);
    EXPECT_TRUE(!me.shows("sendchatbtn") && !me.shows("blackBkgChat") && me.shows("openclosechatbtn"));
    ASSERT_TRUE(me.tap("openclosechatbtn"));
    EXPECT_EQ(shown.text(), "");
    EXPECT_NEAR(alpha(), 0.5, 1e-3) << "until something is typed";
    me.type("chatbox", "x");
    EXPECT_EQ(alpha(), 1);

    qInstallMessageHandler(before);
    QLoggingCategory::setFilterRules("");
    // Counts entries equal to the whole line, so the trailing space in one of the texts below
    // matters.
    const auto lines = [&](const QString& line) { return static_cast<int>(logged.count(line)); };
    // Once for each of the two times that the bar was opened.
    EXPECT_EQ(lines("SetMultiListner()"), 2);
    EXPECT_EQ(lines("keyboardsetup 600"), 1);
    EXPECT_EQ(lines("keyboardsetup 12.5"), 1);
    EXPECT_EQ(lines("dATA hi"), 1);
    EXPECT_EQ(lines("save or send multiText"), 1);
    EXPECT_GE(lines("forceclosekeyboard "), 1);
    // A text of exactly the limit comes back whole.
    EXPECT_EQ(getlastpieceofchattext(std::string(140, 'x')), std::string(140, 'x'));
}

// The list is open when the table starts; its toggle closes it, and opens it again with the trick's places aside.
TEST_F(TableChat, TheListToggleClosesAndOpensTheListBesideTheTable) {
    sim::Phone& me = phone();
    const SceneObject& mask = me.object("chatmask");
    const SceneObject& scroll = me.object("chatscroll");
    const SceneObject& places = me.object("tablecardsholder");
    const double startX = places.worldPosition().x;
    const double listHeight = mask.height();
    ASSERT_GT(listHeight, 0);
    const Vec2 trickPlace = me.object("tablecardpos1").worldPosition();

    // The first tap closes the list and leaves the places where they started, though the list was
    // open. Opening then adds 0.35 and the last closing takes it off again, so repeated taps don't
    // add up.
    for (const bool opens : {false, true, false}) {
        ASSERT_TRUE(me.tap("chatlistbtn"));
        world.run(0.2);
        EXPECT_DOUBLE_EQ(mask.height(), opens ? listHeight : 0);
        EXPECT_DOUBLE_EQ(scroll.height(), opens ? listHeight : 0);
        EXPECT_NEAR(places.worldPosition().x, startX + (opens ? 0.35 : 0), 1e-9);
        EXPECT_NEAR(me.object("tablecardpos1").worldPosition().x, trickPlace.x + (opens ? 0.35 : 0), 1e-9);
    }
}

TEST_F(TableChat, AVoiceIsHeardByAllAndAnOpenPanelCoversTheCards) {
    std::vector<std::string> heard;
    const auto listening = phone(1).device().audio().started.connect([&](auto clip, auto) { heard.push_back(clip); });
    ASSERT_TRUE(phone().tap("phrasesBtn"));
    // It is this player's lead and the card is playable, so only the open panel keeps the tap from
    // playing it. The empty trick below proves that it did.
    phone().tap(playableCard().name());
    ASSERT_TRUE(phone().tap("voicePhrasesBtn"));
    ASSERT_TRUE(phone().tap(firstItem("voicesImages/")));
    world.run(0.5);

    EXPECT_TRUE(party.node().hand.trick.empty());
    EXPECT_FALSE(phone().shows("phrasesView"));
    EXPECT_THAT(heard, ElementsAre(firstItem("voicesSounds/")));
    ASSERT_THAT(bubbles(phone(1)), SizeIs(1));
    EXPECT_EQ(bubbles(phone(1))[0]->sprite(), firstItem("voicesImages/"));
}

TEST_F(TableChat, AStrangeMessageGivesAnEmptyBubble) {
    forge({{"type", "emoji"}, {"text", "../cards/sa"}, {"senderid", party.ids[3]}});
    // An unknown type is looked up among the phrases, the number 7 becomes the name "7", and a
    // sender who has no seat gets -1.
    forge({{"type", "dance"}, {"text", 7}, {"senderid", "nobody"}});
    world.run(0.2);
    const auto shown = bubbles(phone());
    ASSERT_THAT(shown, SizeIs(2));
    EXPECT_FALSE(resources::exists(shown[0]->sprite()));
    EXPECT_EQ(shown[0]->property("mirrored"), true);
    EXPECT_EQ(shown[1]->sprite(), "phrases/7");
    EXPECT_EQ(shown[1]->property("seat"), -1);
}

TEST_F(TableChat, TheServerRefusesLongTextsForgedSendersAndStrangers) {
    sim::Phone& stranger = world.addPhone();
    Scope scope(world.clock());
    stranger.device().cloud().auth().signInAsGuest(scope, [](const auto&) {});
    world.run(1);
    const std::string strangerId = stranger.device().cloud().auth().currentAccount()->id;

    int refused = 0;
    // Adds one for each answer that is a denial; other failures and successes add nothing.
    const auto count = [&](const auto& result) { refused += result.failedWith(cloud::ErrorCode::PermissionDenied); };
    const auto game = [&](sim::Phone& from) { return gameReference(from.device(), party.server, party.id); };
    const auto send = [&](sim::Phone& from, const std::string& sender, std::size_t length) {
        game(from)
            .child("Messages")
            .push()
            .update(scope, {{"senderid", sender}, {"text", std::string(length, 'x')}}, count);
    };
    // One character over the limit of 140, from the rightful sender, so the length is what differs
    // from an allowed text.
    send(phone(), party.ids[0], 141);
    send(phone(), party.ids[1], 1);
    send(stranger, strangerId, 1);
    game(stranger).child("actions").get(scope, count);
    game(stranger).child(OnlineParty::kCurrentAction).update(scope, {{"turn", strangerId}}, count);
    // A message as the app writes it, but under a key that sorts before all others.
    game(phone())
        .child("Messages/k0000000000000000000")
        .update(scope,
                {{"timestamp", cloud::serverTimestamp()},
                 {"text", "first"},
                 {"senderid", party.ids[0]},
                 {"sendername", "x"},
                 {"type", "text"}},
                count);
    // A transaction that starts from a stale guess meets a conflict, which is no refusal.
    const std::string name = "Users/" + party.ids[0] + "/username";
    world.server().set(name, "Layla");
    int tries = 0;
    // The function runs again when its first guess proves stale, so it may be called more than
    // once for a single commit; here it takes two tries.
    phone().device().cloud().database().reference(name).transact(scope, [&](cloud::Value& node) {
        ++tries;
        node = "Rana";
        return cloud::Verdict::Commit;
    });
    // The answers come only as the clock runs, so the counters mean nothing before this.
    world.run(1);
    // Three messages, the stranger's read, the stranger's move and the early key make six; without
    // the read, five refused writes remain.
    EXPECT_EQ(refused, 6);
    EXPECT_EQ(tries, 2);
    EXPECT_EQ(world.server().get(name).text(), "Rana");
    // The read is not counted, nor the conflict; the path of a write that no rule lets through is given by its kind.
    EXPECT_THAT(world.server().refusedWrites().byRule(),
                ElementsAre(Pair("no access to 'QorvaGame/Games/*/Messages'", 3),
                            Pair("no access to 'QorvaGame/Games/*/actions'", 1),
                            Pair("refused by the referee: a message's key is a push key of the server's time", 1)));
    EXPECT_EQ(world.server().refusedWrites().total(), 5);
}

// The pick lists are there from the start. Before trump is named the two buttons look as always and take a tap, but
// it opens nothing.
TEST(OfflineChat, OffersPicturesOnceTrumpIsNamedAndShowsThemLocally) {
    sim::World world;
    sim::Phone& phone = world.addPhone();
    qorvaplay& table = sim::openOfflineTable(world, phone);
    EXPECT_FALSE(phone.shows("openclosechatbtn"));
    for (const auto& [grid, folder] :
         {std::pair{"emojiGrid", "emojis2/"}, {"phrasesGrid", "phrases/"}, {"voicesGrid", "voicesImages/"}}) {
        EXPECT_THAT(phone.object(grid).childObjects(), SizeIs(resources::list(folder).size())) << grid;
    }
    for (const char* button : {"emojiBtn", "phrasesBtn"}) {
        EXPECT_TRUE(phone.object(button).interactable()) << button;
        EXPECT_TRUE(phone.tap(button)) << button;
    }
    world.run(0.1);
    EXPECT_FALSE(phone.shows("emojiview"));
    EXPECT_FALSE(phone.shows("phrasesView"));

    // From here a simulated player takes this phone's turns, which carries the game on to trump.
    // It starts only after the checks that need trump still unnamed.
    const sim::Person person(world, phone, {.dozes = 0});
    ASSERT_TRUE(world.runUntil([&] { return table.state().hand.trump.has_value(); }));
    ASSERT_TRUE(phone.tap("emojiBtn"));
    EXPECT_TRUE(phone.shows("emojiview"));
    ASSERT_TRUE(phone.tap(firstItem("emojis2/")));
    // No time is run after the tap: offline the bubble appears at once, with no server to wait
    // for.
    EXPECT_THAT(bubbles(phone), SizeIs(1));
}

TEST(ChatBubble, ALongerTextGetsSmallerLettersAndMoreTime) {
    // The size drops by three from 10 to 11 characters, then more slowly, and stops at 37: 200
    // characters get the same as 33.
    for (const auto& [characters, size] : {std::pair{10, 48}, {11, 45}, {12, 44}, {15, 43}, {33, 37}, {200, 37}}) {
        EXPECT_EQ(bubbleFontSize(characters), size);
    }
    // At a tenth of a second a character, 25 would give 2.5, so 3 is the least; 42 gives its plain
    // 4.2.
    EXPECT_DOUBLE_EQ(bubbleSeconds(25), 3);
    EXPECT_DOUBLE_EQ(bubbleSeconds(42), 4.2);
}

TEST(ChatContent, EveryVoiceHasItsClip) {
    // A voice's picture and its sound share one name, so a picture without a clip, or the reverse,
    // makes the lists differ.
    EXPECT_EQ(resources::list("voicesImages"), resources::list("voicesSounds"));
}

}  // namespace
}  // namespace qorva::table
