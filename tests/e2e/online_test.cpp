// From the sign-in to the coins, with every app and every server a process of its own, over real sockets.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <map>

#include "e2e/puppet.h"
#include "load/client.h"
#include "load/cluster.h"
#include "records/consts.h"

namespace qorva::sim {
namespace {

using testing::ElementsAre;

// Each press waits for its button, so the steps can't overtake the app. The player takes the
// puppet's own name, by which the seats and the boards are checked later.
void signIn(Puppet& player) {
    player.press("loginguestbtn");
    player.awaitView("setmynamebtn");
    player.ask({"type", "NameInputText", player.name()});
    player.press("setmynamebtn");
    player.await("the sign-in", [&] { return !player.ask({"shows", "loginview"}); });
}

// The four places are read in order and compared as one list. An open seat shows an empty text and
// still counts, so names needs four entries, such as Amal, Badr and two empty ones. A place that
// doesn't show adds nothing, and the list is then too short to match.
void awaitSeats(Puppet& player, const std::string& kind, const Texts& names) {
    player.await("the seats " + testing::PrintToString(names), [&] {
        Texts shown;
        for (const char* place : {"place1_", "place2_", "place3_", "place4_"}) {
            std::ranges::move(player.read(place + kind, "username"), std::back_inserter(shown));
        }
        return shown == names;
    });
}

// The link is the last line of the invitation. If the text has only one line, rfind gives npos,
// adding 1 wraps to 0, and the whole text is the link. A clipboard that already held something
// would end the wait at once.
std::string shareRoomLink(Puppet& creator) {
    creator.press("shareCodeBtn");
    std::string invitation;
    creator.await("the invitation", [&] { return !(invitation = creator.ask<std::string>({"clipboard"})).empty(); });
    return invitation.substr(invitation.rfind('\n') + 1);
}

// Waits for the results, goes back to the lobby, and answers with what the game was worth to the player.
int collectPoints(Puppet& player) {
    player.awaitView("endgameview");
    const bool won = player.ask({"won"});
    const bool seeked = player.ask({"shows", "endSeekView"});
    // A loss costs 10 whatever else shows, and a win brings 20, or 40 with the seek view open. The
    // screen shows the amount without its sign, so a loss of 10 reads "10".
    const int points = !won ? -10 : seeked ? 40 : 20;
    EXPECT_THAT(player.read("ResultPointsHolder", "text"), ElementsAre(std::to_string(std::abs(points))));
    if (seeked) player.press("closeSeekView");
    player.press("exitendgamebtn");
    player.awaitScene(scenes::kLobby);
    return points;
}

// Holds only after a player's first game, which starts from 100 coins: 20 points make "120" with
// one win, and -10 makes "90" with one loss. The coins are awaited, while the two counts are read
// once after them.
void expectInProfile(Puppet& player, int points) {
    player.press("profileButton");
    const Texts coins{std::to_string(100 + points)};
    player.await(coins[0] + " coins", [&] { return player.read("profileview", "coinsLbl") == coins; });
    EXPECT_THAT(player.read("profileview", "winsLbl"), ElementsAre(points > 0 ? "1" : "0"));
    EXPECT_THAT(player.read("profileview", "losesLbl"), ElementsAre(points > 0 ? "0" : "1"));
    player.press("closeProfileDialogueBtn");
}

std::map<std::string, int> weeklyBoard(Puppet& player) {
    player.press("topplayersword");
    player.press("weekBoardButton");
    player.awaitView("cup_1st_player");
    std::map<std::string, int> board;
    // The first place has cells of its own and the other rows share one name. Names and scores
    // come as two lists that are matched by row; at() throws if a score is missing.
    for (const std::string cell : {"cup_1st_player", "player"}) {
        const Texts names = player.read("cupView", cell + "_name");
        const Texts scores = player.read("cupView", cell + "_score");
        for (std::size_t row = 0; row < names.size(); ++row) board[names[row]] = std::stoi(scores.at(row));
    }
    return board;
}

class RealProcesses : public testing::Test {
protected:
    // Into the settings file that all the players' profiles share.
    void setting(const std::string& key, const std::string& value) {
        const std::filesystem::path folder = home.filePath("qorva").toStdString();
        std::filesystem::create_directories(folder);
        // Appending lets several calls add up. The stream is a temporary, so the line is on disk
        // when the statement ends, before a player starts and reads it.
        std::ofstream(folder / "qorva.conf", std::ios::app) << key << " = " << value << '\n';
    }

    void fourFriendsPlay() {
        Puppet amal(home.path(), "Amal");
        Puppet badr(home.path(), "Badr");
        Puppet dina(home.path(), "Dina");
        // Fadi is missing on purpose: his app starts later, from the link.
        for (Puppet* each : {&amal, &badr, &dina}) signIn(*each);

        for (const char* button : {"privateButton", "OneShotBtn_private", "createRoomBtn"}) amal.press(button);
        amal.awaitView("privateRoomIdLbl");
        const std::string code = amal.read("privateGameDialogue", "privateRoomIdLbl").at(0);
        const std::string link = shareRoomLink(amal);
        EXPECT_THAT(link, testing::MatchesRegex("http://127.0.0.1:[0-9]+/l/.+"));

        // By the code; by the link with the app open; by the link with an app that has never run.
        badr.press("privateButton");
        badr.ask({"type", "enterCodelbl", code});
        badr.press("enterRoomBtn");
        awaitSeats(amal, "private", {"Amal", "Badr", "", ""});
        // The second process ends by itself with status 0, and Dina takes her seat in the app that
        // was already open.
        EXPECT_EQ(dina.openLink(link), 0);
        awaitSeats(amal, "private", {"Amal", "Badr", "Dina", ""});
        Puppet fadi(home.path(), "Fadi", link);
        // The link loads the lobby anew.
        fadi.awaitView("privateGameDialogue");
        signIn(fadi);
        awaitSeats(amal, "private", {"Amal", "Badr", "Dina", "Fadi"});

        const std::array everybody{&amal, &badr, &dina, &fadi};
        // Dina, in the third place, is dropped on Badr in the second, and the two change seats.
        // The drag is tried again until the app reports that it worked.
        amal.await("the drag", [&] { return amal.ask({"drag", "avatar3_private", "place2_private"}); });
        for (Puppet* each : everybody) awaitSeats(*each, "private", {"Amal", "Dina", "Badr", "Fadi"});
        // From here each app plays by itself, so the results can be collected one player after
        // another. This comes before the game is created, so that everybody is ready for the first
        // turn.
        for (Puppet* each : everybody) each->ask({"play"});
        amal.press("createGameBtn");

        std::map<std::string, int> points;
        for (Puppet* each : everybody) points[each->name()] = collectPoints(*each);
        // Partners sit in places 1 and 3, and in 2 and 4. Without the drag Amal would have played
        // with Dina.
        EXPECT_EQ(points["Amal"], points["Badr"]) << "the drag made them partners";
        EXPECT_EQ(points["Dina"], points["Fadi"]);
        EXPECT_NE(points["Amal"], points["Dina"]);

        for (Puppet* each : everybody) expectInProfile(*each, points[each->name()]);
        // The board shows no negative scores: 20, 20, -10 and -10 become 20, 20, 0 and 0. The
        // profiles are checked first because they need the real loss.
        for (auto& [name, figure] : points) figure = std::max(figure, 0);
        EXPECT_EQ(weeklyBoard(fadi), points);
        for (Puppet* each : everybody) EXPECT_EQ(each->close(), 0);
    }

    QTemporaryDir home;
    load::TempFolder data;
};

TEST_F(RealProcesses, FriendsJoinByCodeAndLinkChangeSeatsAndPlayForCoins) {
    const load::ServerProcess server(data.path());
    setting("server", server.url());
    fourFriendsPlay();
}

TEST_F(RealProcesses, FriendsPlayOnThreeServersAndPostgreSql) {
    load::Cluster cluster;
    setting("server", cluster["default"].url());
    for (const std::string instance : load::Cluster::kGameInstances) {
        setting("instance." + instance, "http://127.0.0.1:" + cluster[instance].address().port + "/db/" + instance);
    }
    fourFriendsPlay();

    boost::asio::io_context io;
    // Asks one database instance, with the operator's token, how many games it has on record.
    const auto gamesOn = [&](const std::string& instance) {
        load::Client client(io, cluster[instance].address(instance), cluster[instance].operatorToken());
        const tree::Value answer = client.demand(tree::wire::get("QorvaGame/Games"));
        return tree::children(tree::child(answer, "value")).size();
    };
    // Either of the two may have received the game, so only their sum is certain.
    EXPECT_EQ(gamesOn("games1") + gamesOn("games2"), 1U);
    EXPECT_EQ(gamesOn("default"), 0U);
}

// With no other person at the table the game stands still, however long the app takes to come back.
TEST_F(RealProcesses, ALonePlayerGetsComputersAndFinishesTheHandAfterBeingKilled) {
    const load::ServerProcess server(data.path());
    setting("server", server.url());
    Puppet amal(home.path(), "Amal");
    signIn(amal);
    for (const char* button : {"socialButton", "OneShotBtn", "playSocialBtn"}) amal.press(button);
    awaitSeats(amal, "social", {"Amal", "", "", ""});
    amal.ask({"play"});
    amal.awaitScene(scenes::kTable);

    amal.await("the first trick", [&] { return amal.ask<int>({"tricks"}) >= 1; });
    const Texts held = amal.cards();
    // Adding 3 on the left avoids a subtraction of unsigned sizes, which would wrap around if
    // fewer than three cards had been held.
    amal.await("the middle of the hand", [&] { return amal.cards().size() + 3 <= held.size(); });
    amal.kill();

    amal.start();
    amal.press("continueLastGameBtn");
    amal.awaitScene(scenes::kTable);
    amal.await("the cards", [&] { return !amal.cards().empty(); });
    // The hand has to be the same one, further on: no card that wasn't held before, and fewer of
    // them.
    EXPECT_THAT(amal.cards(), testing::AllOf(testing::IsSubsetOf(held), testing::SizeIs(testing::Lt(held.size()))));
    // Whoever was playing ended with the killed process, so the new one has to be told again.
    amal.ask({"play"});
    amal.awaitView("endgameview");
    EXPECT_THAT(amal.read("endgameview", "username"), testing::UnorderedElementsAre("Amal", "AI", "AI", "AI"));
    // The argument is evaluated first, so the player has left the results for the lobby before the
    // profile is opened.
    expectInProfile(amal, collectPoints(amal));
    EXPECT_EQ(amal.close(), 0);
}

}  // namespace
}  // namespace qorva::sim
