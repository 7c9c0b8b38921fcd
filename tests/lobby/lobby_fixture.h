/*
 * Gives each lobby test a fresh world with one phone, and short helpers that act on the phone,
 * write to the server and then let simulated time pass so that the effects can be checked.
 */
#pragma once

#include <gtest/gtest.h>

#include "harness/lobby_steps.h"
#include "lobby/qlogin.h"
#include "records/consts.h"
#include "records/q_serializer.h"

namespace qorva::lobby {

// One phone and the real server.
class LobbyTest : public testing::Test {
protected:
    void press(const std::string& name) { sim::press(world, phone, name); }
    std::string text(std::string_view name) { return phone.object(name).text(); }
    std::string signIn(const std::string& name = "Samir") { return sim::signInAsGuest(world, phone, name); }
    Shell& shell() { return phone.device().stage().controller<qlogin>()->shell(); }

    void restart() {
        phone.kill();
        phone.open(scenes::kLobby);
        world.run(0.5);
    }

    // The text of the alert that is showing; empty when there is none.
    std::string alert() {
        SceneObject& view = phone.object("alertView");
        // An alert counts as showing while its view takes input, so text left in a closed one is
        // not returned.
        return view.interactable() ? view.child("text").text() : "";
    }
    std::string awaitAlert() {
        // Gives up after 150 seconds and then returns an empty text, which fails the caller's
        // comparison.
        world.runUntil([this] { return !alert().empty(); }, 150);
        return alert();
    }

    cloud::Snapshot record(const std::string& id) { return world.server().get("Users/" + id); }
    void setOnServer(const std::string& path, cloud::Value value) {
        world.server().set(path, std::move(value));
        world.run(0.2);
    }
    std::optional<User> storedUser() { return qSerializer::Load<User>(phone.preferences(), qSerializer::kMyUser); }

    // Must stay above phone, which is initialized from it and refers to a phone that it holds.
    sim::World world;
    sim::Phone& phone = world.addPhone();
};

}  // namespace qorva::lobby
