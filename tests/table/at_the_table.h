#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "harness/staged_hands.h"
#include "harness/table_seat.h"

namespace qorva::table {

// A phone at a table against the computer, with a record of the moves made and the sounds heard.
class AtTheTable : public testing::Test {
protected:
    static constexpr double kFrame = 0.01;

    AtTheTable() {
        phone.device().audio().started.connect(scope,
                                               [this](const std::string& clip, Playback) { sounds.push_back(clip); });
    }

    void sitDown(const rules::GameRules& rules = {}) {
        sim::openOfflineTable(world, phone, rules).offlineGame()->moved.connect(scope, [this](const Move& move) {
            moves.push_back(move);
        });
    }

    void sitDownTo(const rules::HandState& position, const rules::GameRules& rules = {}) {
        sitDown(rules);
        playFrom(position);
    }

    void playFrom(const rules::HandState& position) {
        moves.clear();
        sim::playFrom(table(), position);
    }

    // The sample deal after the local player has won the auction.
    static rules::HandState wonAuction(int bid, std::optional<Suit> trump = std::nullopt) {
        auto hand = sim::sampleDeal(GameName::QORVA, kLocalSeat);
        for (const Call call : {Call(bid), rules::kPass, rules::kPass, rules::kPass}) hand.call(*hand.turn(), call);
        if (trump) hand.nameTrump(*trump);
        return hand;
    }

    // The seconds until the condition holds.
    double timeUntil(const std::function<bool()>& condition) {
        const double start = world.now();
        EXPECT_TRUE(world.runUntil(condition));
        return world.now() - start;
    }

    double timeToNextMove() {
        return timeUntil([this, before = moves.size()] { return moves.size() > before; });
    }

    double timeUntilShown(const char* name) {
        return timeUntil([&object = phone.object(name)] { return object.activeInHierarchy(); });
    }

    // The names of what a person could press inside a view.
    std::vector<std::string> enabledIn(const char* view) {
        const auto inside = phone.object(view).subtree();
        std::vector<std::string> names;
        for (SceneObject* each : input().pressable()) {
            if (std::ranges::count(inside, each) > 0) names.push_back(each->name());
        }
        return names;
    }

    qorvaplay& table() { return sim::tableOf(phone); }
    const rules::HandState& hand() { return table().state().hand; }
    Input& input() { return phone.device().input(); }
    std::string text(const char* name) { return phone.object(name).text(); }

    sim::World world{1, kFrame};
    sim::Phone& phone = world.addPhone();
    std::vector<Move> moves;
    std::vector<std::string> sounds;
    Scope scope{world.clock()};
};

// Times on the virtual clock, to within a few frames.
inline auto Seconds(double seconds) {
    return testing::DoubleNear(seconds, 0.035);
}

}  // namespace qorva::table
