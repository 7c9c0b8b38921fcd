#include "records/exit_counter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDateTime>
#include <QTemporaryDir>

namespace qorva {
namespace {

using testing::HasSubstr;

struct ExitCounterTest : testing::Test {
    void setTime(QDate date, QTime time = {12, 0}) { clock.setUnixMillis(QDateTime(date, time).toMSecsSinceEpoch()); }

    QTemporaryDir folder;
    Preferences preferences{folder.filePath("preferences").toStdString()};
    Clock clock;
    ExitCounter exits{preferences, clock};
};

TEST_F(ExitCounterTest, EveryThirdLeaveOfADayBansForLonger) {
    setTime({2027, 3, 10});
    for (const int minutes : {3, 5, 7, 9, 11, 13, 15, 15}) {
        EXPECT_THAT(*exits.exitWarning(), HasSubstr("٤٠"));
        EXPECT_EQ(exits.setPlayerExitTimes(), 1);
        EXPECT_THAT(*exits.exitWarning(), HasSubstr("٨٠"));
        EXPECT_EQ(exits.setPlayerExitTimes(), 2);
        EXPECT_THAT(*exits.exitWarning(), HasSubstr("١٢٠"));
        EXPECT_FALSE(exits.isPlayerExitGameBanned());
        EXPECT_EQ(exits.setPlayerExitTimes(), 3);
        EXPECT_EQ(exits.getRemainingExitGameBanned(), minutes * 60);
        clock.advance(minutes * 60);
        EXPECT_TRUE(exits.isPlayerExitGameBanned());
        clock.advance(1);
        EXPECT_EQ(exits.getRemainingExitGameBanned(), 0);
    }

    exits.setPlayerExitTimes();
    setTime({2027, 3, 11});
    for (const int count : {1, 2, 3}) EXPECT_EQ(exits.setPlayerExitTimes(), count);
    EXPECT_EQ(exits.getRemainingExitGameBanned(), 180);
}

TEST_F(ExitCounterTest, TheWindowEndsWithTheCalendarDayButNotOnThe31st) {
    for (const auto& [day, passed] : {std::pair{QDate(2027, 1, 31), false}, std::pair{QDate(2027, 4, 30), true}}) {
        setTime(day, {23, 59});
        exits.setPlayerExitTimes();
        setTime(day.addDays(1), {0, 1});
        EXPECT_EQ(exits.isExitTimeIntervalPassed(), passed);
    }
}

TEST_F(ExitCounterTest, StoresTimesAsMarkedTicks) {
    clock.setUnixMillis(1000);
    exits.setPlayerExitTimes();
    EXPECT_EQ(preferences.getString("PlayerExitIntervalReset"), "-8602016068844775808");
}

}  // namespace
}  // namespace qorva
