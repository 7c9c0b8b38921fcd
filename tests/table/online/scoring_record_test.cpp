/*
 * Runs storeScoring on a copy of each stored record and checks the verdict, the logged comparison
 * and the record left behind. A stored number gives way only to a higher one: 118 yields to 125,
 * while 125 and 131 do not.
 */
#include <gmock/gmock.h>

#include "support/log_lines.h"
#include "table/online/scoring_record.h"
#include "tree/json_text.h"
#include "tree/value.h"

namespace qorva::table {
namespace {

// Of the devices that store one game's points, the first lands and every later write of that action number stops.
TEST(ScoringRecord, LandsOnlyOverAnEarlierActionAndSaysWhatItCompared) {
    const boost::json::object points{{"a", 20}, {"b", -10}};
    // Null and plain text hold nothing to compare, so the write lands without a log line. An
    // object lacking ActionNo counts as 0, which stops a write numbered 0.
    const struct {
        cloud::Value record;
        int actionNo;
        cloud::Verdict verdict;
        std::vector<std::string> logged;
    } cases[] = {
        {nullptr, 125, cloud::Verdict::Commit, {}},
        {"not a record", 125, cloud::Verdict::Commit, {}},
        {{{"ActionNo", 118}, {"kept", 1}}, 125, cloud::Verdict::Commit, {"actionNoo= 125 && curActionNo= 118"}},
        {{{"ActionNo", 125}}, 125, cloud::Verdict::Abort, {"actionNoo= 125 && curActionNo= 125"}},
        {{{"ActionNo", 131}}, 125, cloud::Verdict::Abort, {"actionNoo= 125 && curActionNo= 131"}},
        {{{"Points", 0}}, 0, cloud::Verdict::Abort, {"actionNoo= 0 && curActionNo= 0"}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(tree::serialise(each.record));
        const LogLines log("qorva.online");
        cloud::Value record = each.record;
        EXPECT_EQ(storeScoring(record, points, each.actionNo), each.verdict);

        std::vector<std::string> logged;
        for (const QString& line : log.startingWith("actionNoo= ")) logged.push_back(line.toStdString());
        EXPECT_EQ(logged, each.logged);
        if (each.verdict == cloud::Verdict::Abort) {
            // A stopped write must leave the record untouched, so the checks of new content don't
            // apply.
            EXPECT_EQ(record, each.record);
            continue;
        }
        EXPECT_EQ(tree::child(record, "Points"), cloud::Value(points));
        EXPECT_EQ(tree::child(record, "ActionNo"), each.actionNo);
        EXPECT_FALSE(tree::child(record, "timestamp").is_null());
        // Landing updates the stored object in place of replacing it, so unrelated keys survive.
        if (each.record.is_object() && each.record.as_object().contains("kept")) {
            EXPECT_EQ(tree::child(record, "kept"), 1);
        }
    }
}

}  // namespace
}  // namespace qorva::table
