/*
 * Ties each mode to its record field and period key, and turns the answer to that mode's query
 * into a list for display. The query and the reading both go through boardOf, so they use the same
 * field.
 */
#include "lobby/menu/ranking.h"

#include <algorithm>
#include <utility>

namespace qorva::lobby {

const Board& boardOf(CupMode mode) {
    static constexpr Board kBoards[] = {
        {"coins", nullptr, "لا يوجد نتائج حتى الان"},
        {"coins_weekly", "weekly_timestamp", "لا يوجد نتائج لهذا الاسبوع حتى الان"},
        {"coins_monthly", "monthly_timestamp", "لا يوجد نتائج لهذا الشهر حتى الان"},
    };
    // The rows must stay in the order of CupMode, whose value is the index.
    return kBoards[static_cast<int>(mode)];
}

std::vector<User> rankedUsers(const cloud::Snapshot& answer, CupMode mode) {
    std::vector<User> users;
    for (const cloud::Snapshot& record : answer.children()) {
        auto figure = record.child(boardOf(mode).field).integer();
        // A weekly 5000000120 becomes 120. An all-time figure is not cut, so one beyond the range
        // of int drops its user below.
        if (figure && mode != CupMode::General) *figure %= kPeriodFactor;
        if (!record.hasChild("username") || !figure || !std::in_range<int>(*figure)) continue;

        User& user = users.emplace_back();
        user.username = record.child("username").text();
        user.coins = *figure;
        if (record.hasChild("photo")) user.photo = record.child("photo").text();
        if (record.hasChild("id")) user.id = record.child("id").text();
    }
    std::ranges::reverse(users);
    return users;
}

}  // namespace qorva::lobby
