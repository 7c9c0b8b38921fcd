#include "hub/leftovers/local_stores.h"
#include "hub/leftovers/maintenance.h"
#include "hub/leftovers/scene_parts.h"
#include "hub/leftovers/score_list.h"
#include "hub/leftovers/test_writers.h"
#include "support/bare_stage.h"

namespace qorva::leftovers {
namespace {

class Leftovers : public BareStage {
protected:
    void SetUp() override {
        add("text", &banner);
        banner.setInteractable(false);
        server.set("Users/a", {{"id", "a"}, {"email", "a@example.com"}, {"coins", 100}});
    }
    cloud::Database& asOperator() { return device.cloud().operatorDatabase("default", server.operatorToken()); }

    // What the leftovers log while `act` and its answers run.
    std::string logOf(const std::function<void()>& act) {
        static QString lines;
        lines.clear();
        QLoggingCategory::setFilterRules("qorva.leftovers=true");
        const auto before = qInstallMessageHandler([](QtMsgType, const auto&, const QString& line) { lines += line; });
        act();
        world.run(1);
        qInstallMessageHandler(before);
        QLoggingCategory::setFilterRules("");
        return lines.toStdString();
    }

    sim::Server& server = world.server();
    SceneObject& banner = add();
    lobby::Alert alert{device.clock(), banner};
};

TEST_F(Leftovers, PointsAreAddedToTheUserFoundAndAMissIsLoggedOnlyWhenThereIsOne) {
    Maintenance maintenance(device.clock(), asOperator(), alert);
    const std::string miss = "no user with such email id";
    EXPECT_EQ(logOf([&] { maintenance.getPlayerByEmail("a@example.com", 50); }).find(miss), std::string::npos);
    EXPECT_NE(logOf([&] { maintenance.getPlayerByEmail("b@example.com", 50); }).find(miss), std::string::npos);
    EXPECT_EQ(server.get("Users/a/coins").integer(), 150);

    for (const bool blocked : {true, false}) {
        maintenance.blockPlayerByTransaction("a", blocked);
        world.run(1);
        EXPECT_EQ(server.get("Users/a/blocked").exists(), blocked);
    }
}

TEST_F(Leftovers, APlayerCanUseNoneOfTheOperatorsTools) {
    device.cloud().auth().signInAsGuest(scope, [](const auto&) {});
    world.run(1);
    const std::string id = device.cloud().auth().currentAccount()->id;
    server.set("Users/" + id, {{"id", id}, {"coins", 100}});
    const cloud::Value before = server.get("Users").value();

    Maintenance maintenance(device.clock(), device.cloud().database(), alert);
    maintenance.IncreasePlayerScoreByTransaction(id, 50);
    maintenance.blockPlayerByTransaction("a", true);
    writeTestUsers(scope, device.cloud().database(), device.random());
    qcloudmetods scores(device, device.cloud().database());
    scores.AddScore();
    const MultiCDBConnectScript writers(device, "a guess");
    world.run(2);
    EXPECT_EQ(server.get("Users").value(), before);
    EXPECT_FALSE(server.get("Leaders").exists() || server.get("test").exists());
}

TEST_F(Leftovers, TheTestWritersReachEachInstance) {
    const MultiCDBConnectScript writers(device, server.operatorToken());
    writeToDb2(device, scope, server.operatorToken());
    world.run(2);
    for (const char* instance : {"default", "games1", "games2"}) {
        EXPECT_EQ(server.get("test/user", instance).text(), "lmbn") << instance;
    }
    EXPECT_EQ(server.get("QorvaGame/OnlineMenu/user_id", "games2").text(), "lmbn");
}

TEST_F(Leftovers, TheScoreListKeepsTheBestFive) {
    qcloudmetods scores(device, asOperator());
    scores.email = "e";
    scores.readvaluechange();
    for (const int score : {30, 10, 50, 20, 40, 5, 0, 60}) {
        scores.score = score;
        scores.AddScore();
    }
    world.run(2);
    EXPECT_EQ(scores.leaderBoard, (std::vector<std::string>{"20  e", "30  e", "40  e", "50  e", "60  e"}));
}

TEST_F(Leftovers, ARecordsFileStaysInTheDataFolderAndAnUnreadableOneIsAbsent) {
    const User user("سلمى", {}, "id", 7);
    Serializer::Save(device, "../user", user);
    EXPECT_EQ(Serializer::fileOf(device, "../user").parent_path(), device.folders().data);
    EXPECT_EQ(Serializer2::Load<User>(device, "../user"), user);
    EXPECT_FALSE(Serializer::Load<Game>(device, "../user"));
    EXPECT_FALSE(Serializer::Load<User>(device, "missing"));
}

TEST_F(Leftovers, ALevelCellShowsHowFarThePlayerHasCome) {
    SceneObject& cell = add();
    for (const char* name : {"levelNo", "levelImage", "questionMark", "levelBtn"})
        add(name, &cell).setInteractable(false);
    levelPrefcallback level(device, cell, {"icons/play", "icons/check"});
    level.ScrollCellIndex990(5);
    EXPECT_FALSE(cell.child("levelBtn").interactable());
    EXPECT_GT(cell.child("levelNo").mapToScene({0, 0}).x(), cell.child("levelNo").mapToScene({1, 0}).x());

    device.preferences().setString("level7", "played");
    level.ScrollCellIndex990(6);
    EXPECT_EQ(cell.child("levelNo").text(), "7");
    EXPECT_EQ(cell.child("levelNo").tint(), Qt::black);
    EXPECT_EQ(cell.child("levelImage").sprite(), "icons/check");
    EXPECT_TRUE(cell.child("levelBtn").interactable());
}

}  // namespace
}  // namespace qorva::leftovers
