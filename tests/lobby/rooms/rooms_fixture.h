/*
 * Gives the room tests one simulated world, in which phones are driven by taps and outcomes are
 * read from the screen, the phone's preferences or the server's tree. A test adds its players,
 * acts, and then runs the world's clock until a condition holds or a limit in seconds passes. The
 * waiting helpers return false on a timeout and fail nothing themselves, so the caller chooses
 * between ASSERT and EXPECT.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "harness/lobby_steps.h"
#include "harness/room_steps.h"
#include "lobby/shell/alert.h"
#include "records/consts.h"
#include "records/game_hand_off.h"
#include "records/q_serializer.h"

namespace qorva::lobby {

// Signed-in players in the real lobby, with the real server and its matchmaker behind them.
class RoomsTest : public testing::Test {
protected:
    using Phone = sim::Phone;
    using Names = std::vector<std::string>;

    // Tests hold this reference while they add more phones, so the world has to keep each phone
    // where it is.
    Phone& player(const std::string& name, Settings settings = {}) {
        Phone& phone = world.addPhone(std::move(settings));
        sim::signInAsGuest(world, phone, name);
        return phone;
    }

    static std::string idOf(Phone& phone) { return phone.device().cloud().auth().currentAccount()->id; }
    cloud::Snapshot node(const std::string& path) { return world.server().get(Consts::gameNameSuffix + path); }

    bool press(Phone& phone, const std::string& name) {
        return world.runUntil([&] { return phone.tap(name); }, 5);
    }
    bool comesTo(Phone& phone, const std::string& view, double limit = 30) {
        return world.runUntil([&] { return phone.shows(view); }, limit);
    }
    bool reachesTable(Phone& phone, double limit = 10) {
        return world.runUntil([&] { return phone.in(scenes::kTable); }, limit);
    }
    // Empty when none comes in time.
    std::string nextAlert(Phone& phone, double limit = 5) {
        SceneObject& alert = phone.object("alertView");
        return world.runUntil([&] { return alert.interactable(); }, limit) ? alert.child("text").text() : "";
    }

    static void reopen(Phone& phone) {
        phone.kill();
        phone.switchOn();
        phone.launch();
    }

    // With "social" this reads place1_social to place4_social in seat order. A free seat gives "",
    // so the result has four entries however few are seated.
    static Names seatsShown(Phone& phone, const std::string& kind) {
        Names names;
        for (const char* seat : {"place1_", "place2_", "place3_", "place4_"}) {
            names.push_back(phone.object(seat + kind).child("username").text());
        }
        return names;
    }
    // Meaningful once the lobby has handed a game to the table, so wait for reachesTable first.
    static Game gameOf(Phone& phone) {
        return qSerializer::Load<Game>(phone.preferences(), qSerializer::kGameToPlay).value();
    }
    static Names seatsOfGame(Phone& phone) {
        Names names;
        for (const Player& seat : gameOf(phone).players) names.push_back(seat.name);
        return names;
    }

    sim::World world;
};

}  // namespace qorva::lobby
