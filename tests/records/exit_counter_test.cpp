#include "records/exit_counter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QDateTime>
#include <QTemporaryDir>

namespace qorva {
namespace {

using testing::HasSubstr;

// The server counts each leave in the user's record (moves/leaves.h); the device follows the record and warns.
struct ExitCounterTest : testing::Test {
    void setTime(QDate date, QTime time = {12, 0}) {
        clock.setUnixMillis(QDateTime(date, time, Qt::UTC).toMSecsSinceEpoch());
    }
    // The leave as the server counts it, and the record that the device then reads.
    int leave() {
        leaves = leaves.counted(clock.unixMillis(), offset);
        exits.follow(tree::Object{{moves::Leaves::kInUser, leaves.stored()}, {moves::Leaves::kOffset, offset}});
        return leaves.count;
    }

    QTemporaryDir folder;
    Preferences preferences{folder.filePath("preferences").toStdString()};
    Clock clock;
    ExitCounter exits{preferences, clock};
    moves::Leaves leaves;
    int offset = 0;
};

TEST_F(ExitCounterTest, EveryThirdLeaveOfADayBansForLongerAndTheWarningIsTheNextCharge) {
    setTime({2027, 3, 10});
    for (const int minutes : {3, 5, 7, 9, 11, 13, 15, 15}) {
        EXPECT_THAT(*exits.exitWarning(), HasSubstr("٤٠"));
        EXPECT_EQ(exits.setPlayerExitTimes(), 1);
        EXPECT_EQ(leave(), 1);
        EXPECT_THAT(*exits.exitWarning(), HasSubstr("٨٠"));
        EXPECT_EQ(exits.setPlayerExitTimes(), 2);
        EXPECT_EQ(leave(), 2);
        EXPECT_THAT(*exits.exitWarning(), HasSubstr("١٢٠"));
        EXPECT_EQ(exits.setPlayerExitTimes(), 3);
        EXPECT_FALSE(exits.isPlayerExitGameBanned());
        EXPECT_EQ(leave(), 3);
        EXPECT_EQ(exits.getRemainingExitGameBanned(), minutes * 60);
        clock.advance(minutes * 60);
        EXPECT_TRUE(exits.isPlayerExitGameBanned());
        clock.advance(1);
        EXPECT_EQ(exits.getRemainingExitGameBanned(), 0);
    }

    leave();
    setTime({2027, 3, 11});
    for (const int count : {1, 2, 3}) EXPECT_EQ(leave(), count);
    EXPECT_EQ(exits.getRemainingExitGameBanned(), 180);
}

TEST_F(ExitCounterTest, TheDayIsThePlayersOwnAndEndsWithTheCalendarDayButNotOnThe31st) {
    struct Case {
        QDate day;
        int offset;
        QTime first, second;  // UTC
        bool passed;
    };
    for (const Case& c :
         {Case{{2027, 1, 31}, 0, {23, 59}, {0, 1}, false}, Case{{2027, 4, 30}, 0, {23, 59}, {0, 1}, true},
          // 23:30 and 00:30 of the same day in UTC fall on two days three hours ahead of it
          Case{{2027, 4, 29}, 180, {20, 30}, {21, 30}, true}, Case{{2027, 4, 29}, -300, {23, 30}, {0, 30}, false}}) {
        SCOPED_TRACE(c.day.toString().toStdString() + " " + std::to_string(c.offset));
        leaves = {};
        offset = c.offset;
        setTime(c.day, c.first);
        leave();
        setTime(c.second < c.first ? c.day.addDays(1) : c.day, c.second);
        EXPECT_EQ(exits.isExitTimeIntervalPassed(), c.passed);
        EXPECT_EQ(exits.setPlayerExitTimes(), c.passed ? 1 : 2);
        EXPECT_EQ(leave(), c.passed ? 1 : 2);
    }
}

// Moving the offset puts midnight where the player likes; it counts from the next day's count on.
TEST_F(ExitCounterTest, AChangeOfOffsetAppliesFromTheNextDaysCountNotToTheOneRunning) {
    setTime({2027, 4, 29}, {23, 40});
    EXPECT_EQ(leave(), 1);
    clock.advance(5 * 60);
    EXPECT_EQ(leave(), 2);
    // 23:52 in UTC: by the new offset the count began at 23:57 and it is 00:09 now.
    offset = 17;
    clock.advance(7 * 60);
    EXPECT_FALSE(exits.isExitTimeIntervalPassed());
    EXPECT_THAT(*exits.exitWarning(), HasSubstr("١٢٠"));
    EXPECT_EQ(exits.setPlayerExitTimes(), 3);
    EXPECT_EQ(leave(), 3);
    EXPECT_TRUE(exits.isPlayerExitGameBanned());

    // The next count runs by the new offset: 00:03 in UTC is 00:20 of the 30th there, and 23:50 in UTC already the
    // 1st of May.
    clock.advance(11 * 60);
    EXPECT_EQ(leave(), 1);
    setTime({2027, 4, 30}, {23, 40});
    EXPECT_EQ(leave(), 2);
    setTime({2027, 4, 30}, {23, 50});
    EXPECT_TRUE(exits.isExitTimeIntervalPassed());
    EXPECT_EQ(leave(), 1);
}

// A record without an offset counts its day by the server's, also on a device whose own day is another: on both sides
// of the device's midnight, and of the server's, the warning is what the server charges.
TEST_F(ExitCounterTest, ARecordWithoutAnOffsetCountsByTheServersDayOnTheDeviceToo) {
    struct Case {
        int deviceOffset;
        QTime first, second;  // UTC, on 29 April or, when earlier, the 30th
        int charged;
    };
    for (const Case& c : {Case{180, {20, 30}, {21, 30}, 2}, Case{-300, {23, 30}, {0, 30}, 1}}) {
        SCOPED_TRACE(c.deviceOffset);
        clock.setUtcOffsetMinutes(c.deviceOffset);
        const tree::Value record = tree::Object{{"id", "u"}};
        setTime({2027, 4, 29}, c.first);
        const moves::Leaves first = moves::Leaves().counted(clock.unixMillis(), moves::utcOffsetOf(record));
        exits.follow(tree::Object{{moves::Leaves::kInUser, first.stored()}});
        setTime(c.second < c.first ? QDate(2027, 4, 30) : QDate(2027, 4, 29), c.second);
        const int server = first.counted(clock.unixMillis(), moves::utcOffsetOf(record)).count;
        EXPECT_EQ(server, c.charged);
        EXPECT_EQ(exits.setPlayerExitTimes(), server);
        EXPECT_THAT(*exits.exitWarning(), HasSubstr(server == 2 ? "٨٠" : "٤٠"));
    }
}

TEST_F(ExitCounterTest, AnAccountNewToTheDeviceWarnsFromItsRecordAndWithoutOneFromNothing) {
    setTime({2027, 3, 10});
    EXPECT_THAT(*exits.exitWarning(), HasSubstr("٤٠"));
    moves::Leaves elsewhere = moves::Leaves().counted(clock.unixMillis(), 0);
    exits.follow(tree::Object{{moves::Leaves::kInUser, elsewhere.stored()}});
    EXPECT_THAT(*exits.exitWarning(), HasSubstr("٨٠"));
    exits.forget();
    EXPECT_THAT(*exits.exitWarning(), HasSubstr("٤٠"));
}

}  // namespace
}  // namespace qorva
