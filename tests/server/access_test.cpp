/*
 * Tries reads, writes and listeners on the server as two players, a stranger and somebody signed
 * out, and compares who gets through with tables of expected names. The tables are written in a
 * short notation that sketch and pathOf expand. Each attempt runs on its own copy of one shared
 * world, so a write that passes cannot influence the next one, and a refused request must leave
 * that world exactly as it was. The later tests look at what a permitted caller gets to see:
 * answers to transactions, the public part of a user, and listeners whose rights change while they
 * listen.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>

#include "server/rig.h"
#include "tree/push_keys.h"

namespace qorva::server {
namespace {

using namespace tree::wire;
using tree::Object;
using tree::Value;

// JSON in which ' stands for " and @name for that player's seat record.
Value sketch(std::string text) {
    // Only an @ followed by small letters is a seat, so the mail addresses 'a@' and 'b@' in the
    // world stay as they are.
    static const std::regex seat("@([a-z]+)");
    static const std::regex computer("#([0-9])");
    text = std::regex_replace(text, seat, "{'playerId':'$1','playerName':'$1'}");
    text = std::regex_replace(text, computer, "{'playerId':'Computer $1','isComputer':true}");
    // This comes last because the two replacements above put in single quotes of their own.
    std::ranges::replace(text, '\'', '"');
    return json(text);
}

// Ann and Bob play and sit together everywhere; Eve is a stranger.
const Value& world() {
    // Ann and Bob sit in g, which is being played, and in social, a table of another type. The
    // game won already carries its earnedcoinslist, so it counts as awarded. The rooms cover one
    // with two members, one with a single member and one marked full. The value also serves as the
    // expected state after a refusal, so a change here reaches most tables below.
    static const Value value = sketch(R"({
        'Maintance': {'active': false}, 'min-versions': {'qorva-android': 1.2}, 'consts': {'top_players': {'w': 1}},
        'Users': {'ann': {'id': 'ann', 'username': 'Ann', 'coins': 500, 'email': 'a@', 'grade': 1, 'blocked': true},
                  'bob': {'id': 'bob', 'username': 'Bob', 'coins': 700, 'email': 'b@'}},
        'QorvaGame': {
            'Games': {'g': {'id': 'g', 'type': 'Private', 'players': [@ann, #2, @bob, #4], 'exitedPlayers': {'bob': 1},
                            'actions': {'current action': {'step': 1, 'earningPoints': {'ann': 5}}},
                            'Messages': {'m': {'senderid': 'ann', 'text': 'hi'}}},
                      'won': {'players': [@ann], 'actions': {'current action': {'earnedcoinslist': {'bob': 2}}}},
                      'social': {'type': 'Social', 'players': [@ann, @bob, #3, #4], 'actions': {'current action': {'step': 1}}}},
            'RunningGames': {'g': {'server': 'games1', 'seats': {'ann': true, 'bob': true}}},
            'Scoring': {'g': {'ActionNo': 1}},
            'WaitingPlayers': {'k': {'playerId': 'ann'}},
            'GamesPending': {'ann': {'roomId': 'g'}}, 'RoomsPending': {'ann': {'roomId': 'r'}},
            'SocialRooms': {'r': {'players': [@ann, @bob], 'Full_Grade_shots': 'open'}, 'one': {'players': [@ann]},
                            'shut': {'players': [@ann, @bob], 'Full_Grade_shots': 'full'}},
            'PrivateRooms': {'abcd': {'creator': 'ann', 'player1': @ann, 'player2': @bob},
                             'solo': {'creator': 'ann', 'player1': @ann}}}})");
    return value;
}

// The admin may write the root, which the tables below refuse to all four callers, so the whole
// world goes in with one request.
struct World : Rig {
    World() { admin().ask(set("", world())); }
};

// Those of Ann, Bob, Eve and somebody signed out ("-") who get through, each trying it on a fresh world.
std::string admitted(const Object& request) {
    // Names are joined in the order of the loop, so an expected string must read "ann bob eve -"
    // with the absent ones left out; "bob ann" would never match.
    std::string names;
    for (const std::string name : {"ann", "bob", "eve", "-"}) {
        World rig;
        const std::string outcome = rig.connect(name == "-" ? "" : name).outcome(request);
        if (outcome == "ok") {
            names += (names.empty() ? "" : " ") + name;
        } else {
            // Anything but ok has to be permission-denied. Another error, such as one for a
            // malformed request, fails here instead of passing as a refusal.
            EXPECT_EQ(outcome, "permission-denied") << name << ' ' << request;
            // A refusal must come before anything is stored, so the whole tree is compared and not
            // just the path that was asked for.
            EXPECT_EQ(rig.admin().read(""), world());
        }
    }
    return names;
}

// "~Games/g" becomes "QorvaGame/Games/g", and "~" alone stands for the QorvaGame node itself.
tree::Path pathOf(const std::string& path) {
    return path.starts_with('~') ? "QorvaGame/" + path.substr(1) : path;
}

TEST(AccessTable, Reading) {
    // A right to a child gives none to its parent: each signed-in user may read the private room
    // abcd, but nobody may list PrivateRooms. A game or social room that does not exist is open to
    // everyone signed in, while an existing one is open to its members only.
    const std::vector<std::pair<const char*, const char*>> cases{
        {"Maintance/active", "ann bob eve -"},
        {"min-versions/qorva-android", "ann bob eve -"},
        {"consts/top_players", "ann bob eve -"},
        {"OnlineMenu/x", ""},
        {"Users/ann/email", "ann"},
        {"Users/ann/messagingtoken", "ann"},
        {"Users/ann/username", "ann bob eve"},
        {"~Games/g", "ann bob"},
        {"~Games/g/actions", "ann bob"},
        {"~Games/gone/actions", "ann bob eve"},
        {"~WaitingPlayers/k", ""},
        {"~GamesPending/ann", "ann"},
        {"~RoomsPending/ann", "ann"},
        {"~SocialRooms/r", "ann bob"},
        {"~SocialRooms/gone", "ann bob eve"},
        {"~PrivateRooms/abcd", "ann bob eve"},
        {"~Scoring/g", "ann bob"},
        {"~RunningGames/g", ""},
        // By way of a parent
        {"", ""},
        {"~", ""},
        {"~Games", ""},
        {"~WaitingPlayers", ""},
        {"~GamesPending", ""},
        {"~SocialRooms", ""},
        {"~PrivateRooms", ""},
        {"~Scoring", ""},
    };
    for (const auto& [path, expected] : cases) {
        EXPECT_EQ(admitted(get(pathOf(path))), expected) << path;
        // The same right must hold for a listener with a query, or ordering and limits would open
        // what a plain read refuses.
        EXPECT_EQ(admitted(listen(pathOf(path), {.orderBy = "id", .last = 5})), expected) << path;
    }
}

// Another user's inbox reads as an empty one, with no error, so that nobody learns who has been invited; one of its
// invitations is refused.
TEST(AccessTable, AnotherUsersInboxReadsAsEmpty) {
    World rig;
    rig.admin().ask(set("QorvaGame/Notifications/bob/n1", sketch("{'from':'ann','to':'bob','gameid':'r'}")));
    for (const auto& request : {get("QorvaGame/Notifications/bob"), listen("QorvaGame/Notifications/bob")}) {
        const Value answer = rig.connect("eve").ask(request);
        EXPECT_EQ(tree::child(answer, "error"), nullptr) << answer;
        EXPECT_EQ(tree::child(answer, "value"), nullptr) << answer;
        // Bob gets the invitation with the very same request, which proves that Eve's empty answer
        // hides something that is there.
        EXPECT_EQ(tree::at(rig.connect("bob").ask(request), "value/n1/from"), "ann");
    }
    EXPECT_EQ(rig.connect("eve").outcome(get("QorvaGame/Notifications/bob/n1")), "permission-denied");
}

// The path may start with ~, the value is in the notation of sketch, and admitted lists the
// callers in the order that the function of that name produces.
struct WriteCase {
    std::string path;
    std::string value;
    std::string admitted;
};

// Each write goes in twice, once as a set of its path and once as an update of the root with the
// path as its key. Both must admit the same callers, so that the choice of request is no way round
// the table.
void expectWrites(const std::vector<WriteCase>& cases) {
    for (const WriteCase& each : cases) {
        const tree::Path path = pathOf(each.path);
        EXPECT_EQ(admitted(set(path, sketch(each.value))), each.admitted) << each.path << " = " << each.value;
        EXPECT_EQ(admitted(update("", {{path.text(), sketch(each.value)}})), each.admitted) << each.path;
    }
}

TEST(AccessTable, WritingUsersAndSwitches) {
    // A new record may start with 100 or 2300 coins as a number; 99, 2299 and the string '100' are
    // refused. Once a record exists its coins are fixed for its owner, even to a figure that would
    // do for a start. Bob may write his whole record without the email, but not with a key that is
    // unknown. Clearing a key of OnlineMenu passes even for somebody signed out, while storing a
    // value there does not.
    expectWrites({
        {"Maintance/active", "false", ""},
        {"consts/x", "1", ""},
        {"min-versions", "null", ""},
        {"unknown/x", "1", ""},
        {"OnlineMenu/x", "null", "ann bob eve -"},
        {"OnlineMenu/x", "1", ""},
        {"Users/eve", "{'id':'eve','grade':0,'coins':100,'coins_weekly':0,'coins_monthly':0,'isVip':false}", "eve"},
        {"Users/eve", "{'grade':0,'coins':100,'isVip':false}", "eve"},
        {"Users/eve", "{'grade':0,'coins':2300,'isVip':false}", "eve"},
        {"Users/eve", "{'grade':0,'coins':99,'isVip':false}", ""},
        {"Users/eve", "{'grade':0,'coins':2299,'isVip':false}", ""},
        {"Users/eve", "{'grade':0,'coins':'100','isVip':false}", ""},
        // A record starts with coins, and holds only the keys that its table lists.
        {"Users/eve", "{'photo':'3'}", ""},
        {"Users/eve", "{'photo':'3','bigPhoto':'3','coins':100}", "eve"},
        {"Users/eve", "{'coins':100,'foo':1}", ""},
        {"Users/bob", "{'id':'bob','username':'Bob','coins':700,'email':'b@','foo':'x'}", ""},
        {"Users/bob/lastOpen", "{'.server':'timestamp'}", "bob"},
        {"Users/eve/lastOpen", "{'.server':'timestamp'}", ""},
        {"Users/bob/coins", "2300", ""},
        {"Users/eve", "{'coins':101}", ""},
        {"Users/eve", "{'isVip':true}", ""},
        {"Users/eve", "{'id':'ann'}", ""},
        {"Users/bob", "{'id':'bob','username':'New','coins':700}", "bob"},
        {"Users/ann/messagingtoken/t", "'t'", "ann"},
        {"Users/ann/email", "'a@'", "ann"},  // A right guess changes nothing, and must not be told apart.
        {"Users/ann/coins", "100", ""},
        {"Users/ann/coins_weekly", "9", ""},
        {"Users/ann/grade", "9", ""},
        {"Users/ann/blocked", "null", ""},
        {"Users/bob", "null", ""},
        {"Users/bob", "7", ""},
        {"Users", "null", ""},
        {"", "null", ""},
    });
}

// A message as the app writes it, but for what is given.
std::string message(const std::string& type, const std::string& text, const std::string& more = "") {
    // The sender is Bob, so a good message is admitted for him alone. What is passed as `more`
    // lands before the closing brace and has to begin with a comma.
    return "{'senderid':'bob','sendername':'Bob','type':'" + type + "','text':'" + text +
           "','timestamp':{'.server':'timestamp'}" + more + "}";
}

// Each of these letters takes two bytes in UTF-8. A text of 140 is 280 bytes long, so a limit that
// counted bytes would refuse it.
std::string arabic(int characters) {
    std::string text;
    while (characters-- > 0) text += "ق";
    return text;
}

// A push key made at the rig's time, moved by `offsetMs`.
std::string keyAt(std::int64_t offsetMs) {
    // The Rig is built only for its clock. A key is judged by the time of the rig that receives
    // it, so both must start at the same moment.
    return tree::PushKeys(7).next(Rig().now + offsetMs);
}

TEST(AccessTable, WritingGames) {
    const std::string n = keyAt(0);
    // Players cannot write the course of a game directly: a new step, points or another seat are
    // refused even to those at the table. What they may write is their own. Ann may send the whole
    // of exitedPlayers because Bob's entry stays 1 and only hers is new; Bob's own removal of his
    // entry is refused. In the game won, which has its award, Ann can no longer enter a leave.
    expectWrites({
        {"~Games/g/actions/current action", "{'step':2,'earningPoints':{'ann':5}}", ""},
        {"~Games/g/actions/current action", "{'step':2}", ""},
        {"~Games/g/actions/current action/earningPoints/ann", "6", ""},
        {"~Games/g/actions/another", "{'step':2}", ""},
        {"~Games/g/actions", "7", ""},
        // Another seat only away, and only once another device moved for it: the referee's tests show that.
        {"~Games/g/onlinestatus/players/bob", "false", "bob"},
        {"~Games/g/onlinestatus/players/bob", "true", "bob"},
        {"~Games/g/onlinestatus/players/eve", "true", ""},
        {"~Games/g/onlinestatus/junk", "true", ""},
        {"~Games/g/exitedPlayers", "{'ann':2,'bob':1}", "ann"},
        {"~Games/g/exitedPlayers/bob", "null", ""},
        {"~Games/won/exitedPlayers/ann", "1", ""},
        {"~Games/g/Messages/m/text", "'edited'", ""},
        {"~Games/g/Messages", "null", ""},
        {"~Games/g/players/1", "@eve", ""},
        {"~Games/g", "null", ""},
        {"~Games/gone/exitedPlayers/ann", "1", ""},
        {"~Games/new", "{'players':[@eve]}", ""},
        {"~Scoring/g", "{'ActionNo':2}", "ann bob"},
        {"~Scoring/gone", "{'ActionNo':2}", ""},
        {"~RunningGames/g/seats/eve", "true", ""},
    });
}

TEST(AccessTable, WritingRequestsAndRooms) {
    // The request names the room abcd, which Ann opened; the tests vary only who is to sit where.
    const auto start = [](const std::string& seats) {
        return "{'playerId':'key','roomId':'abcd','players':" + seats + "}";
    };
    // In abcd, a member may empty or edit the own seat but not hand it to another playerId, and a
    // newcomer may take only a free one. Eve gets player3, while Bob, who already holds player2,
    // does not. A reorder has to keep the same members: swapping Ann and Bob passes for both,
    // bringing in Eve passes for nobody. If it also changes Bob's record, as the added 'x' does,
    // only Bob may send it. A social room is left by writing it without oneself, and its last
    // member may remove it.
    expectWrites({
        {"~WaitingPlayers/new", "{'playerId':'eve'}", "eve"},
        {"~WaitingPlayers/new", "{'playerName':'nobody'}", ""},
        {"~WaitingPlayers/k", "null", ""},
        // Ann and Bob hold seats in g, which is not over: they are told so, and get no other game.
        {"~WaitingPlayers/new", start("[@bob,#2,@ann,#4]"), ""},
        {"~WaitingPlayers/new", "{'playerId':'ann'}", ""},
        {"~WaitingPlayers/new", start("[@ann,@eve,#3,#4]"), ""},
        {"~WaitingPlayers/new", start("[@ann,@ann,#3,#4]"), ""},
        {"~WaitingPlayers/new", start("[@ann,{'playerId':'eve','isComputer':true},#3,#4]"), ""},
        {"~GamesPending/ann", "null", "ann"},
        {"~GamesPending/ann/roomId", "'x'", ""},
        {"~RoomsPending/bob", "null", "bob"},
        {"~SocialRooms/r", "{'players':{'0':@bob},'Full_Grade_shots':'open'}", "ann"},
        {"~SocialRooms/r/Full_Grade_shots", "'full'", ""},
        {"~SocialRooms/r", "null", ""},
        {"~SocialRooms/one", "null", "ann"},
        {"~SocialRooms/shut/players", "[@bob]", ""},
        {"~SocialRooms/new/players", "[@eve]", ""},
        {"~PrivateRooms/1234", "{'roomId':'1234','creator':'eve','selectedShots':5,'timeStamp':1,'player1':@eve}",
         "eve"},
        {"~PrivateRooms/new", "{'creator':'ann','player1':@eve}", ""},
        {"~PrivateRooms/new", "{'player1':@eve,'player2':@ann}", ""},
        {"~PrivateRooms/abcd/player3", "@eve", "eve"},
        {"~PrivateRooms/abcd/player3", "@bob", ""},
        {"~PrivateRooms/abcd/player2", "@eve", ""},
        {"~PrivateRooms/abcd/player2", "null", "bob"},
        {"~PrivateRooms/abcd/player2/playerName", "'Fool'", "bob"},
        {"~PrivateRooms/abcd/player2/selectedGrade", "2", "bob"},
        {"~PrivateRooms/abcd/player2/playerId", "'eve'", ""},
        {"~PrivateRooms/abcd", "{'creator':'ann','player4':@ann,'player1':{'playerId':'bob','playerName':'bob','x':1}}",
         "bob"},
        {"~PrivateRooms/abcd/creator", "'bob'", ""},
        // A reorder may leave out what the server keeps of the room.
        {"~PrivateRooms/abcd", "{'player4':@ann,'player1':@bob}", "ann bob"},
        {"~PrivateRooms/abcd/creator", "null", "ann bob"},
        {"~PrivateRooms/abcd", "{'creator':'ann','player4':@ann,'player1':@bob}", "ann bob"},
        {"~PrivateRooms/abcd", "{'creator':'ann','player1':@eve,'player2':@bob,'player3':@ann}", ""},
        {"~PrivateRooms/abcd", "null", ""},
        {"~PrivateRooms/solo", "null", "ann"},
    });
    // Once their seats are free, by the game's end or by a leave that the server counted, they may; and only the
    // member who opened the room starts its game.
    for (const auto& [fact, value] :
         {std::pair{"state", sketch("'settled'")}, std::pair{"leavesCounted", sketch("{'ann':1,'bob':2}")}}) {
        // Two facts and two names make four worlds, since a started game would change the answer
        // for the next caller. Bob comes first in the list of seats, which shows that the order of
        // seats does not decide who may start.
        for (const std::string name : {"ann", "bob"}) {
            World rig;
            rig.admin().ask(set(pathOf("~RunningGames/g") / fact, value));
            EXPECT_EQ(rig.connect(name).outcome(set(pathOf("~WaitingPlayers/new"), sketch(start("[@bob,#2,@ann,#4]")))),
                      name == "ann" ? "ok" : "permission-denied")
                << fact << " " << name;
        }
    }
}

// Only the fields of a message, under a key of the server's time, typed text only at a private room's table, and
// nothing after the award. Each refusal names the rule.
TEST(AccessTable, WritingMessages) {
    const std::string n = keyAt(0);
    // A key four minutes old or 50 seconds ahead is accepted. The list below refuses six minutes
    // back and two minutes ahead, so the limits lie between these.
    expectWrites({
        {"~Games/g/Messages/" + n, message("text", arabic(140)), "bob"},
        {"~Games/g/Messages/" + keyAt(-4 * 60'000), message("text", "late, after the link came back"), "bob"},
        {"~Games/g/Messages/" + keyAt(50'000), message("text", "a clock a little ahead"), "bob"},
        {"~Games/g/Messages/" + n, message("emoji", "07_tongue"), "bob"},
        {"~Games/g/Messages/" + n, message("phrase", "01_hala"), "bob"},
        {"~Games/g/Messages/" + n, message("voice", "02_ahlan"), "bob"},
        {"~Games/social/Messages/" + n, message("emoji", "07_tongue"), "bob"},
        {"~Games/social/Messages/" + n, message("voice", "02_ahlan"), "bob"},
    });
    // These two would sort to the far ends of a chat. They are as long as a generated key, and
    // what gives them away is the time they stand for.
    const std::string first = "k" + std::string(19, '0');
    const std::string last = "k" + std::string(19, 'z');
    // The third string is a part of the refusal's message. Where it is empty it matches whatever
    // the server says, so the first two rows check only that the message is refused.
    const std::vector<std::tuple<std::string, std::string, std::string>> refused{
        {"~Games/g/Messages/" + n, message("text", arabic(141)), ""},
        {"~Games/g/Messages/" + n, message("text", "a", ",'junk':'" + std::string(2000, 'x') + "'"), ""},
        {"~Games/g/Messages/" + n, message("text", "a", ",'junk':1"), "the fields of a message"},
        {"~Games/g/Messages/" + n, "{'senderid':'bob','type':'text','text':'a','timestamp':{'.server':'timestamp'}}",
         "the fields of a message"},
        {"~Games/g/Messages/" + n,
         "{'senderid':'bob','sendername':7,'type':'text','text':'a','timestamp':{'.server':'timestamp'}}",
         "the fields of a message"},
        {"~Games/g/Messages/" + n, "{'senderid':'bob','sendername':'Bob','type':'text','text':'a','timestamp':5}",
         "timestamp is the server's"},
        {"~Games/g/Messages/n", message("text", "a"), "push key of the server's time"},
        {"~Games/g/Messages/" + first, message("text", "first of all"), "push key of the server's time"},
        {"~Games/g/Messages/" + last, message("text", "last of all"), "push key of the server's time"},
        {"~Games/g/Messages/" + keyAt(-6 * 60'000), message("text", "a"), "push key of the server's time"},
        {"~Games/g/Messages/" + keyAt(2 * 60'000), message("text", "a"), "push key of the server's time"},
        {"~Games/g/Messages/" + n.substr(0, 19) + "!", message("text", "a"), "push key of the server's time"},
        {"~Games/social/Messages/" + n, message("text", "typed"), "typed text only at a private room's table"},
        {"~Games/g/Messages/" + n, message("dance", "07_tongue"), "text, emoji, phrase or voice"},
        {"~Games/social/Messages/" + n, message("phrase", "a phrase of my own"), "names a picture"},
        {"~Games/social/Messages/" + n, message("emoji", "../cards/sa"), "names a picture"},
        {"~Games/won/Messages/" + n,
         "{'senderid':'ann','sendername':'Ann','type':'emoji','text':'07_tongue',"
         "'timestamp':{'.server':'timestamp'}}",
         "after the award"},
    };
    for (const auto& [path, value, rule] : refused) {
        // This shows that nobody gets through, but not why, as Eve would be refused as a stranger
        // anyway.
        EXPECT_EQ(admitted(set(pathOf(path), sketch(value))), "") << path << " = " << value;
        World rig;
        // The request is repeated by the one who sits at the table and is named as the sender, Ann
        // in the game won and Bob elsewhere. Thus the answer speaks of the rule in question and
        // not of a missing seat.
        const Value answer =
            rig.connect(path.starts_with("~Games/won") ? "ann" : "bob").ask(set(pathOf(path), sketch(value)));
        EXPECT_EQ(errorOf(answer), Error::PermissionDenied) << value;
        // An answer without a message counts as an empty text, so a row that names a rule fails
        // plainly.
        EXPECT_THAT(tree::asText(tree::child(answer, "message")).value_or(""), testing::HasSubstr(rule)) << value;
    }
}

TEST(AccessTable, OneRefusedPathRefusesTheWholeUpdate) {
    // Ann may write her own photo and Bob his, yet neither may write both. As the world is
    // compared after each refusal, the permitted half must not be stored either.
    EXPECT_EQ(admitted(update("Users", {{"ann/photo", "2"}, {"bob/photo", "2"}})), "");
    // Here both paths belong to Ann, and the coins alone spoil the update.
    EXPECT_EQ(admitted(update("Users/ann", {{"photo", "2"}, {"coins", 9}})), "");
}

TEST(AccessTable, ATransactionFromAnEmptyValueGetsAConflictUnlessItWouldLeak) {
    World rig;
    // The transaction expects nothing at Users/ann, where a record stands.
    const Object create = compareAndSet("Users/ann", nullptr, sketch("{'coins':100}"));
    const Value answer = rig.connect("ann").ask(create);
    EXPECT_EQ(errorOf(answer), Error::Conflict);
    // The conflict carries the current record, so that the app can try again from it. That
    // includes the email, which is why Eve gets a plain refusal for the same request.
    EXPECT_EQ(tree::child(answer, "value"), tree::at(world(), "Users/ann"));
    EXPECT_EQ(rig.connect("eve").outcome(create), "permission-denied");
    // Nobody may read WaitingPlayers/k, so a conflict would tell that the key is taken. The free
    // key n in the next line shows that such a transaction does pass for Eve.
    EXPECT_EQ(admitted(compareAndSet("QorvaGame/WaitingPlayers/k", nullptr, sketch("{'playerId':'eve'}"))), "");
    EXPECT_EQ(admitted(compareAndSet("QorvaGame/WaitingPlayers/n", nullptr, sketch("{'playerId':'eve'}"))), "eve");
}

TEST(AccessTable, OthersSeeOnlyThePublicPartOfAUser) {
    World rig;
    Caller& eve = rig.connect("eve");
    const Value bob = sketch("{'id':'bob','username':'Bob','coins':700}");
    EXPECT_EQ(eve.read("Users/bob"), bob);
    // Bob's 700 coins are the highest, and his record comes without the email in a list too.
    EXPECT_EQ(eve.read("Users", {.orderBy = "coins", .last = 1}), (Object{{"bob", bob}}));
    // Bob's email lies between b and c. A match would let a caller find it out by narrowing the
    // range, so ordering by a private field gives nothing.
    EXPECT_EQ(eve.read("Users", {.orderBy = "email", .startAt = "b", .endAt = "c"}), nullptr);
    EXPECT_EQ(rig.connect("").read("Users"), "permission-denied");

    const auto board = eve.post(listen("Users", {.orderBy = "coins", .last = 1}));
    eve.ask(listen("Users/bob"));
    // Drops the first answers of both listeners, so that the check below sees only what the change
    // of email sends.
    eve.received.clear();
    rig.admin().ask(set("Users/bob/email", "new@"));
    EXPECT_TRUE(eve.received.empty());
    // With 900 coins Ann passes Bob, and a board of one has to replace him by her. Her grade,
    // email and blocked stay out of what Eve sees.
    rig.admin().ask(set("Users/ann/coins", 900));
    EXPECT_EQ(eve.view(board), sketch("{'ann':{'id':'ann','username':'Ann','coins':900}}"));
}

TEST(AccessTable, AListenerSeesANodeOnlyWhileItMay) {
    World rig;
    Caller& eve = rig.connect("eve");
    // Eve can start listening because the game does not exist yet; from then on her right depends
    // on who is seated.
    const auto listener = eve.post(listen("QorvaGame/Games/next/actions"));
    for (const std::string seats : {"[@ann]", "[@eve]", "[@bob]"}) {
        // Seats and action change in one update, so the listener must be judged by the new seats.
        // The text of the seats serves as the action only to make it differ each round.
        rig.admin().ask(update("QorvaGame/Games/next", {{"players", sketch(seats)}, {"actions/a", seats}}));
        // Eve sees nothing while Ann sits there, then the actions once she is seated herself, and
        // loses them again when Bob takes the seat.
        EXPECT_EQ(eve.view(listener).is_null(), seats != "[@eve]") << seats;
    }
}

}  // namespace
}  // namespace qorva::server
