// Leaves from social games, through the real lobby and table and the real server: what the device warned of before
// each leave is what the server charged for it, or the request was refused.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include "harness/lobby_steps.h"
#include "harness/room_steps.h"
#include "records/consts.h"
#include "records/exit_counter.h"
#include "records/game_hand_off.h"
#include "records/q_serializer.h"
#include "services/online_game.h"

namespace qorva::lobby {
namespace {

using sim::Phone;

constexpr int kCoins = 1000;

// The points that a warning tells in Arabic-Indic digits; none for a text without them.
std::optional<int> pointsIn(const std::string& text) {
    std::optional<int> points;
    for (std::size_t at = 0; at + 1 < text.size(); ++at) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const auto digit = static_cast<unsigned char>(text[at + 1]);
        if (lead == 0xD9 && digit >= 0xA0 && digit <= 0xA9) {
            points = points.value_or(0) * 10 + (digit - 0xA0);
            ++at;
        } else if (points) {
            break;
        }
    }
    return points;
}

// What one leave came to, or one request.
struct Outcome {
    std::optional<int> warned;           // The points that the device's view told; none when it told nothing.
    int charged = 0;                     // The coins that the account lost when the game was settled.
    std::optional<std::int64_t> exited;  // The user's entry in the game's "exitedPlayers" then.
    bool refused = false;

    bool operator==(const Outcome&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Outcome& outcome) {
        if (outcome.refused) return out << "refused";
        return out << "warned " << (outcome.warned ? std::to_string(*outcome.warned) : "nothing") << ", charged "
                   << outcome.charged << ", exitedPlayers "
                   << (outcome.exited ? std::to_string(*outcome.exited) : "none");
    }
};

Outcome paid(int points) {
    return {.warned = points, .charged = points, .exited = points / 40};
}
const Outcome kRefused{.refused = true};

// One world for each row: phones in the real lobby, the real server and its component behind them.
class Rig {
public:
    Phone& guest(const std::string& name, int utcOffset = 0) {
        Phone& phone = world.addPhone();
        offsets_[&phone] = utcOffset;
        phone.device().clock().setUtcOffsetMinutes(utcOffset);
        sim::signInAsGuest(world, phone, name);
        world.server().set("Users/" + idOf(phone) + "/coins", kCoins);
        world.run(1);
        return phone;
    }

    // An account of a provider, on as many phones as sign in with it.
    Phone& member(const sim::Browser::Person& person) {
        Phone& phone = world.addPhone();
        offsets_[&phone] = 0;
        phone.device().clock().setUtcOffsetMinutes(0);
        phone.browser().person = person;
        phone.open(scenes::kLobby);
        sim::press(world, phone, "loginfacebtn");
        EXPECT_TRUE(world.runUntil([&] { return phone.shows("setmynamebtn") || !phone.shows("loginview"); }));
        if (phone.shows("setmynamebtn")) {
            sim::press(world, phone, "setmynamebtn");
            world.server().set("Users/" + idOf(phone) + "/coins", kCoins);
        }
        EXPECT_TRUE(world.runUntil([&] { return !phone.shows("loginview") && !phone.shows("profileview"); }));
        world.run(1);
        return phone;
    }

    static std::string idOf(Phone& phone) { return phone.device().cloud().auth().currentAccount()->id; }
    cloud::Snapshot user(Phone& phone) { return world.server().get("Users/" + idOf(phone)); }
    std::int64_t coins(Phone& phone) { return user(phone).child("coins").integer().value_or(0); }

    // Asks for a social game with the lobby's buttons, and sits at its table; null when no seat comes.
    std::optional<Game> seat(Phone& phone) {
        if (phone.tap("closenotificationview")) world.run(1);
        sim::askForSocialGame(world, phone);
        if (!world.runUntil([&] { return phone.in(scenes::kTable); }, 40)) return std::nullopt;
        world.run(1);
        return qSerializer::Load<Game>(phone.preferences(), qSerializer::kGameToPlay);
    }

    // The table's leave dialog: what its points tell. Every figure that it shows while it is open counts, so a
    // figure that changes, as when the device's own copy is shown before the record is read, is a fault.
    std::optional<int> warningAtTable(Phone& phone, double open = 1) {
        // A player who was away wakes the table first; the sleep view comes again while the seat is a computer's.
        if (phone.tap("sleepobj")) world.run(1);
        EXPECT_TRUE(world.runUntil(
            [&] {
                phone.tap("sleepobj");
                return phone.tap("exitGameBtn");
            },
            5));
        return watchedPoints(phone, open);
    }
    void confirmLeave(Phone& phone) {
        EXPECT_TRUE(phone.tap("sureExitGameBtn"));
        EXPECT_TRUE(world.runUntil([&] { return phone.in(scenes::kLobby); }, 5));
    }

    // The app is killed and opened again; the lobby offers the unfinished game.
    std::optional<int> warningOfOffer(Phone& phone) {
        phone.kill();
        phone.switchOn();
        phone.device().clock().setUtcOffsetMinutes(offsets_.at(&phone));
        phone.launch();
        EXPECT_TRUE(world.runUntil([&] { return phone.shows("continueLastGameView"); }, 30));
        return watchedPoints(phone, 1);
    }

    // What the server did with the leave from that game.
    Outcome settled(Phone& phone, const Game& game, std::int64_t coinsBefore, std::optional<int> warned) {
        const std::string entry = Consts::gameNameSuffix + "RunningGames/" + game.id.str();
        EXPECT_TRUE(world.runUntil([&] { return world.server().get(entry + "/state").text() == "settled"; }, 10))
            << "game " << game.id.str() << " is not settled";
        const cloud::Snapshot exited = world.server().get(
            Consts::gameNameSuffix + "Games/" + game.id.str() + "/exitedPlayers/" + idOf(phone), game.server.str());
        return {.warned = warned, .charged = static_cast<int>(coinsBefore - coins(phone)), .exited = exited.integer()};
    }

    // A whole leave: a seat, the dialog, the confirmation and the settlement.
    Outcome leaveOnce(Phone& phone) {
        const std::int64_t before = coins(phone);
        const auto game = seat(phone);
        if (!game) return kRefused;
        const auto warned = warningAtTable(phone);
        confirmLeave(phone);
        return settled(phone, *game, before, warned);
    }

    // No game seats the user in the next 40 seconds, in which computers are asked for.
    bool getsNoSeat(Phone& phone) {
        const std::size_t before = gamesOf(phone);
        return !world.runUntil([&] { return phone.in(scenes::kTable) || gamesOf(phone) > before; }, 40);
    }
    std::size_t gamesOf(Phone& phone) {
        std::size_t games = 0;
        for (const cloud::Snapshot& game : world.server().get(Consts::gameNameSuffix + "RunningGames").children()) {
            games += game.hasChild("seats/" + idOf(phone)) ? 1 : 0;
        }
        return games;
    }

    sim::World world;

private:
    static std::optional<int> shownPoints(Phone& phone) {
        return phone.shows("points") ? pointsIn(phone.object("points").text()) : std::nullopt;
    }
    // The figure shown over `seconds`; a second, different one fails.
    std::optional<int> watchedPoints(Phone& phone, double seconds) {
        std::optional<int> first;
        std::optional<int> other;
        for (double waited = 0; waited < seconds; waited += 0.05) {
            world.run(0.05);
            const auto now = shownPoints(phone);
            if (!first) first = now;
            if (now && *now != *first) other = now;
        }
        EXPECT_EQ(other, std::nullopt) << "the dialog showed " << first.value_or(0) << " first";
        return first;
    }

    std::map<Phone*, int> offsets_;
};

struct Row {
    const char* name;
    std::function<std::vector<Outcome>(Rig&)> play;
    std::vector<Outcome> expected;
};

TEST(LeavesThroughLobbyAndServer, WhatTheDeviceWarnsOfIsWhatTheServerChargesOrTheRequestIsRefused) {
    const Row rows[] = {
        {"three leaves of a day, then a fourth after the ban",
         [](Rig& rig) {
             Phone& me = rig.guest("Me");
             std::vector<Outcome> seen;
             for (int leave = 0; leave < 3; ++leave) seen.push_back(rig.leaveOnce(me));
             rig.world.run(3 * 60);
             seen.push_back(rig.leaveOnce(me));
             // A leave earns no experience: neither a win nor a loss.
             for (const char* figure : {"wins", "loses", "levelPercent"}) {
                 EXPECT_EQ(rig.user(me).child(figure).integer().value_or(0), 0) << figure;
             }
             EXPECT_EQ(rig.user(me).child("level").integer().value_or(1), 1);
             return seen;
         },
         {paid(40), paid(80), paid(120), paid(40)}},

        {"a second leave across the player's midnight, on one day in UTC",
         [](Rig& rig) {
             // Noon in UTC is five minutes to midnight here.
             Phone& me = rig.guest("Me", 11 * 60 + 55);
             std::vector<Outcome> seen{rig.leaveOnce(me)};
             rig.world.run(5 * 60);
             seen.push_back(rig.leaveOnce(me));
             return seen;
         },
         {paid(40), paid(40)}},

        {"a second device and a new install of one account",
         [](Rig& rig) {
             const sim::Browser::Person person{.id = "55", .name = "Huda"};
             std::vector<Outcome> seen{rig.leaveOnce(rig.member(person))};
             seen.push_back(rig.leaveOnce(rig.member(person)));
             // A new install: a phone with none of the app's files.
             seen.push_back(rig.leaveOnce(rig.member(person)));
             return seen;
         },
         {paid(40), paid(80), paid(120)}},

        {"a leave into a game that has vanished, then one more",
         [](Rig& rig) {
             Phone& me = rig.guest("Me");
             const std::int64_t before = rig.coins(me);
             const auto game = rig.seat(me);
             if (!game) return std::vector{kRefused};
             rig.world.server().set(Consts::gameNameSuffix + "Games/" + game->id.str(), nullptr, game->server.str());
             EXPECT_TRUE(rig.world.runUntil([&] { return me.in(scenes::kLobby); }, 10));
             rig.world.run(2);
             std::vector<Outcome> seen{{.charged = static_cast<int>(before - rig.coins(me))}};
             EXPECT_FALSE(rig.user(me).hasChild("exits"));
             seen.push_back(rig.leaveOnce(me));
             return seen;
         },
         {{}, paid(40)}},

        {"a player asks for another game from the table's own account, then leaves",
         [](Rig& rig) {
             Phone& me = rig.guest("Me");
             const std::int64_t before = rig.coins(me);
             const auto game = rig.seat(me);
             if (!game) return std::vector{kRefused};
             // What the lobby does for a request: its own "GamesPending" goes, and a request is written.
             Scope scope(me.device().clock());
             cloud::Database& database = me.device().cloud().database();
             database.reference(Consts::gameNameSuffix + "GamesPending/" + Rig::idOf(me)).remove(scope);
             database.reference(Consts::gameNameSuffix + "WaitingPlayers")
                 .push()
                 .set(scope, cloud::Value(tree::Object{{"playerId", Rig::idOf(me)},
                                                       {"playerName", "Me"},
                                                       {"playerPhoto", "1"},
                                                       {"playerGrade", 0},
                                                       {"selectedGrade", 0},
                                                       {"selectedShots", 5},
                                                       {"isComputer", false},
                                                       {"isVip", false},
                                                       {"timeStamp", cloud::serverTimestamp()}}));
             rig.world.run(2);
             std::vector<Outcome> seen;
             if (!rig.world.server().get(Consts::gameNameSuffix + "RoomsPending/" + Rig::idOf(me)).exists()) {
                 seen.push_back(kRefused);
             }
             const auto warned = rig.warningAtTable(me);
             rig.confirmLeave(me);
             seen.push_back(rig.settled(me, *game, before, warned));
             return seen;
         },
         {kRefused, paid(40)}},

        {"a player seated on one device asks for a game on another",
         [](Rig& rig) {
             const sim::Browser::Person person{.id = "56", .name = "Omar"};
             Phone& seated = rig.member(person);
             Phone& other = rig.member(person);
             const std::int64_t before = rig.coins(seated);
             const auto game = rig.seat(seated);
             if (!game) return std::vector{kRefused};
             sim::askForSocialGame(rig.world, other);
             std::vector<Outcome> seen;
             if (rig.getsNoSeat(other)) seen.push_back(kRefused);
             const auto warned = rig.warningAtTable(seated);
             rig.confirmLeave(seated);
             seen.push_back(rig.settled(seated, *game, before, warned));
             return seen;
         },
         {kRefused, paid(40)}},

        {"a rejoin, then a leave",
         [](Rig& rig) {
             Phone& me = rig.guest("Me");
             std::vector<Outcome> seen{rig.leaveOnce(me)};
             const std::int64_t before = rig.coins(me);
             const auto game = rig.seat(me);
             if (!game) return std::vector{kRefused};
             const auto offered = rig.warningOfOffer(me);
             sim::continueLastGame(rig.world, me);
             rig.world.run(1);
             const auto warned = rig.warningAtTable(me);
             EXPECT_EQ(offered, warned) << "the offer and the table's dialog";
             rig.confirmLeave(me);
             seen.push_back(rig.settled(me, *game, before, warned));
             EXPECT_EQ(rig.user(me).child("exits/count").integer(), 2);
             return seen;
         },
         {paid(40), paid(80)}},

        {"leaves while maintenance is on",
         [](Rig& rig) {
             Phone& me = rig.guest("Me");
             std::vector<Outcome> seen;
             // The table goes by itself.
             std::int64_t before = rig.coins(me);
             auto game = rig.seat(me);
             if (!game) return std::vector{kRefused};
             rig.world.server().set("Maintance/active", true);
             EXPECT_TRUE(rig.world.runUntil([&] { return me.in(scenes::kLobby); }, 5));
             seen.push_back(rig.settled(me, *game, before, std::nullopt));
             rig.world.server().set("Maintance/active", false);
             rig.world.run(15);

             // Maintenance comes and goes while the app is closed; the player then abandons the game, or continues
             // it and leaves from the table.
             for (const bool continues : {false, true}) {
                 before = rig.coins(me);
                 game = rig.seat(me);
                 if (!game) return std::vector{kRefused};
                 me.kill();
                 rig.world.server().set("Maintance/active", true);
                 rig.world.run(5);
                 rig.world.server().set("Maintance/active", false);
                 rig.world.run(5);
                 std::optional<int> warned = rig.warningOfOffer(me);
                 if (continues) {
                     sim::continueLastGame(rig.world, me);
                     rig.world.run(1);
                     warned = rig.warningAtTable(me);
                     rig.confirmLeave(me);
                 } else {
                     EXPECT_TRUE(rig.world.runUntil([&] { return me.tap("exitLastGameBtn"); }, 5));
                 }
                 seen.push_back(rig.settled(me, *game, before, warned));
             }
             EXPECT_FALSE(rig.user(me).hasChild("exits"));
             return seen;
         },
         // Nobody chose to leave: neither cost nor count, so the count stays at none.
         {{.exited = 1}, {.exited = 1}, {.exited = 1}}},

        {"the same game left on one device and then on another of the account, which had come back to it",
         [](Rig& rig) {
             const sim::Browser::Person person{.id = "57", .name = "Salma"};
             Phone& first = rig.member(person);
             Phone& second = rig.member(person);
             // Somebody else stays at the table, so that the game goes on after the first leave.
             Phone& other = rig.guest("Other");
             const std::int64_t before = rig.coins(first);
             sim::askForSocialGame(rig.world, other);
             const auto game = rig.seat(first);
             if (!game || !rig.world.runUntil([&] { return other.in(scenes::kTable); }, 5)) {
                 return std::vector{kRefused};
             }
             // The other device was at this table before, and its app was closed there.
             second.preferences().setString(kCurrentNetworkGameId, game->id.str());
             second.preferences().setString(kCurrentNetworkServer, game->server.str());
             EXPECT_EQ(rig.warningOfOffer(second), 40);
             sim::continueLastGame(rig.world, second);
             rig.world.run(1);
             EXPECT_EQ(rig.warningAtTable(first), 40);
             rig.confirmLeave(first);
             rig.world.run(2);
             const auto warned = rig.warningAtTable(second);
             rig.confirmLeave(second);
             rig.world.run(2);
             EXPECT_EQ(rig.user(first).child("exits/count").integer(), 2);
             rig.warningAtTable(other);
             rig.confirmLeave(other);
             // The game charges the higher count of its two leaves, the latest.
             return std::vector{rig.settled(first, *game, before, warned)};
         },
         {paid(80)}},

        {"a private game's leaves, then a social one",
         [](Rig& rig) {
             Phone& me = rig.guest("Me");
             std::vector<Outcome> seen;
             for (int games = 0; games < 2; ++games) {
                 const std::int64_t before = rig.coins(me);
                 sim::createPrivateRoom(rig.world, me, 1);
                 sim::press(rig.world, me, "createGameBtn");
                 if (!rig.world.runUntil([&] { return me.in(scenes::kTable); }, 20)) return std::vector{kRefused};
                 rig.world.run(1);
                 const auto game = qSerializer::Load<Game>(me.preferences(), qSerializer::kGameToPlay);
                 if (!game) return std::vector{kRefused};
                 EXPECT_EQ(game->type, "Private");
                 const auto warned = rig.warningAtTable(me);
                 rig.confirmLeave(me);
                 seen.push_back(rig.settled(me, *game, before, warned));
             }
             // They count toward the day, and cost as any other leave, though no figure is shown.
             EXPECT_EQ(rig.user(me).child("exits/count").integer(), 2);
             seen.push_back(rig.leaveOnce(me));
             return seen;
         },
         {{.charged = 40, .exited = 1}, {.charged = 80, .exited = 2}, paid(120)}},

        {"a leave written twice after a ban",
         [](Rig& rig) {
             Phone& me = rig.guest("Me");
             std::vector<Outcome> seen{rig.leaveOnce(me), rig.leaveOnce(me)};
             // Somebody else stays at the table, so that the game goes on after the third leave.
             Phone& other = rig.guest("Other");
             const std::int64_t before = rig.coins(me);
             sim::askForSocialGame(rig.world, other);
             const auto game = rig.seat(me);
             if (!game || !rig.world.runUntil([&] { return other.in(scenes::kTable); }, 5)) {
                 return std::vector{kRefused};
             }
             const auto warned = rig.warningAtTable(me);
             rig.confirmLeave(me);
             rig.world.run(2);
             const tree::Value banned = rig.user(me).child("exits").value();
             EXPECT_TRUE(rig.user(me).child("exits/banEnds").exists());
             // The same leave written again, with a lower number, as a tampered app would.
             Scope scope(me.device().clock());
             gameReference(me.device(), game->server.str(), game->id.str())
                 .child(Consts::EXITEDPLAYERS_TAG)
                 .child(Rig::idOf(me))
                 .set(scope, cloud::Value(2));
             rig.world.run(2);
             EXPECT_EQ(rig.user(me).child("exits").value(), banned) << "no leave is counted again";
             rig.warningAtTable(other);
             rig.confirmLeave(other);
             seen.push_back(rig.settled(me, *game, before, warned));
             return seen;
         },
         {paid(40), paid(80), paid(120)}},

        {"a slow record read before the confirm, from a copy that is behind the record",
         [](Rig& rig) {
             Phone& me = rig.guest("Me");
             std::vector<Outcome> seen{rig.leaveOnce(me)};
             const tree::Value behind = rig.user(me).value();
             seen.push_back(rig.leaveOnce(me));
             const std::int64_t before = rig.coins(me);
             const auto game = rig.seat(me);
             if (!game) return std::vector{kRefused};
             ExitCounter(me.device()).follow(behind);
             me.link().setDelay(1.5);
             const auto warned = rig.warningAtTable(me, 4);
             rig.confirmLeave(me);
             me.link().setDelay(0);
             seen.push_back(rig.settled(me, *game, before, warned));
             return seen;
         },
         {paid(40), paid(80), paid(120)}},

        {"a request during a ban",
         [](Rig& rig) {
             Phone& me = rig.guest("Me");
             std::vector<Outcome> seen;
             for (int leave = 0; leave < 3; ++leave) seen.push_back(rig.leaveOnce(me));
             rig.world.run(30);
             EXPECT_TRUE(rig.world.runUntil([&] { return me.tap("socialButton"); }, 5));
             EXPECT_TRUE(rig.world.runUntil([&] { return me.tap("playSocialBtn"); }, 5));
             rig.world.run(0.5);
             const std::int64_t banEnds = rig.user(me).child("exits/banEnds").integer().value_or(0);
             const std::int64_t left = (banEnds - rig.world.clock().unixMillis()) / 1000;
             EXPECT_TRUE(me.shows("waitLastGameEndView"));
             EXPECT_NEAR(std::stoi(me.object("timerWaitLastGameEnd").text()), left, 1);

             // A request that the lobby would not send is refused, with the time that the ban has left.
             Scope scope(me.device().clock());
             std::optional<cloud::Status> answer;
             me.device()
                 .cloud()
                 .database()
                 .reference(Consts::gameNameSuffix + "WaitingPlayers")
                 .push()
                 .set(scope,
                      cloud::Value(tree::Object{{"playerId", Rig::idOf(me)},
                                                {"playerName", "Me"},
                                                {"playerPhoto", "1"},
                                                {"playerGrade", 0},
                                                {"selectedGrade", 0},
                                                {"selectedShots", 5},
                                                {"isComputer", false},
                                                {"isVip", false}}),
                      [&](const cloud::Status& status) { answer = status; });
             EXPECT_TRUE(rig.world.runUntil([&] { return answer.has_value(); }, 5));
             if (answer && answer->failedWith(cloud::ErrorCode::PermissionDenied)) {
                 EXPECT_NE(answer->error().message.find(std::to_string(left)), std::string::npos)
                     << answer->error().message;
                 seen.push_back(kRefused);
             }
             EXPECT_TRUE(rig.getsNoSeat(me));
             return seen;
         },
         {paid(40), paid(80), paid(120), kRefused}},
    };

    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto rig = std::make_unique<Rig>();
        const std::vector<Outcome> seen = row.play(*rig);
        // Where a figure is shown, it is the charge; a private game's leave shows none.
        for (const Outcome& outcome : seen) {
            if (outcome.warned) {
                EXPECT_EQ(*outcome.warned, outcome.charged) << outcome;
            }
        }
        EXPECT_EQ(seen, row.expected);
    }
}

}  // namespace
}  // namespace qorva::lobby
