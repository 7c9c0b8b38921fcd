// A crowd that asks, joins, leaves and starts at random, always while a commit is under way, on a server that is
// killed now and then.
#include <random>
#include <set>

#include "server/component/venue.h"

namespace qorva::server {
namespace {

namespace wire = tree::wire;
using tree::Value;

class Crowd {
public:
    explicit Crowd(std::uint64_t seed) : random_(seed) {
        venue_.arrive(uids_);
        listen();
    }

    void step() {
        Core& core = *venue_.rig.core;
        const std::vector<Row> rows = core.beginCommit();
        for (auto acts = random_() % 4; acts > 0; --acts) act(uids_[random_() % uids_.size()]);
        core.endCommit(core.store(rows));
        if (random_() % 10 == 0) {
            venue_.rig.now += kSecond;
            venue_.tick();
        }
        if (random_() % 60 == 0) {
            venue_.restart();
            listen();
        }
    }

    // Nobody sits in a game that they were not told of, whoever still waits in a social room gets a game once they
    // ask for computers after the room's wait, and when all have gone nothing is left.
    void check() {
        venue_.pass(30 * kSecond);
        std::set<std::string> asked;
        for (const std::string& uid : uids_) {
            const std::string room = venue_.roomOf(uid);
            if (room.empty()) continue;
            venue_.ask(uid, {{"fillRoomId", room}});
            if (!venue_.read(nodes::kSocialRooms / room).is_null()) asked.insert(uid);
        }
        venue_.pass(5 * kSecond);
        std::map<std::string, std::size_t> seats;
        for (const Ids& table : venue_.tables()) {
            for (const std::string& uid : table) ++seats[uid];
        }
        for (const std::string& uid : uids_) {
            if (const std::string game = venue_.gameOf(uid); !game.empty()) told_[uid].insert(game);
            EXPECT_EQ(seats[uid], told_[uid].size()) << uid;
            EXPECT_TRUE(!asked.contains(uid) || seats[uid] > 0) << uid;
            venue_.vanish(uid);
        }
        venue_.pass(45 * kMinute);
        EXPECT_EQ(venue_.leftovers(), "");
    }

private:
    void listen() {
        for (const std::string& uid : uids_) {
            for (const tree::Path& path : {nodes::kGamesPending / uid, nodes::kRoomsPending / uid, kRoom}) {
                listeners_[{uid, path}] = venue_.app(uid).post(wire::listen(path));
            }
        }
        venue_.flush();
    }

    const Value& seen(const std::string& uid, const tree::Path& path) {
        return venue_.app(uid).view(listeners_.at({uid, path}));
    }

    void act(const std::string& uid) {
        Caller& app = venue_.app(uid);
        if (const Value announcement = seen(uid, nodes::kGamesPending / uid); !announcement.is_null()) {
            told_[uid].insert(textAt(announcement, "roomId"));
            app.post(wire::compareAndSet(nodes::kGamesPending / uid, announcement, nullptr));
            return;
        }
        const std::string room = textAt(seen(uid, nodes::kRoomsPending / uid), "roomId");
        const std::string key = "player" + std::to_string(1 + random_() % 4);
        const bool isMySeat = textAt(tree::child(seen(uid, kRoom), key), "playerId") == uid;
        switch (random_() % 5) {
            case 0: return venue_.ask(uid, {{"selectedShots", random_() % 2 == 0 ? 1 : 5}});
            case 1: return venue_.ask(uid, {{"fillRoomId", room}});
            case 2: return venue_.askToStart(uid, kRoom.back(), {"", uid, "", ""});
            // These two are refused unless the user is alone in the room, or the seat is free.
            case 3: app.post(wire::set(nodes::kSocialRooms / room, nullptr)); return;
            default: app.post(wire::set(kRoom / key, isMySeat ? Value() : tree::Object{{"playerId", uid}}));
        }
    }

    inline static const tree::Path kRoom{"QorvaGame/PrivateRooms/code"};
    const Ids uids_{"a", "b", "c", "d", "e", "f", "g"};
    std::mt19937_64 random_;
    Venue venue_;
    std::map<std::pair<std::string, tree::Path>, std::int64_t> listeners_;
    std::map<std::string, std::set<std::string>> told_;
};

TEST(RandomCrowd, IsNeverSeatedTwiceAndLeavesNothingBehind) {
    testing::internal::CaptureStderr();  // Most of its requests are dropped.
    for (std::uint64_t seed = 0; seed < 8 && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        Crowd crowd(seed);
        for (int step = 0; step < 1000; ++step) crowd.step();
        crowd.check();
    }
    testing::internal::GetCapturedStderr();
}

}  // namespace
}  // namespace qorva::server
