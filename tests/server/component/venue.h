// The component on a rig, with players who do what an app does, under the real access rules.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "server/component/component.h"
#include "server/component/nodes.h"
#include "server/rig.h"

namespace qorva::server {

using Ids = std::vector<std::string>;

class Venue {
public:
    Venue() { start(); }

    // Killed and started again; the players who were there come back.
    void restart();
    // Second by second at first, then in strides.
    void pass(std::int64_t milliseconds);

    // The operator's view.
    tree::Value read(const tree::Path& path, const std::string& instance = "default");
    void set(const tree::Path& path, tree::Value value, const std::string& instance = "default");
    std::int64_t figure(const std::string& uid, const std::string& key = "coins");

    // Users with 100 coins, whose apps listen for an announcement.
    void arrive(const Ids& uids);
    void vanish(const std::string& uid);
    Caller& app(const std::string& uid) { return *apps_.at(uid); }

    // These only send; the server works when it is flushed.
    void ask(const std::string& uid, tree::Object fields = {});
    void askToFill(const std::string& uid) { ask(uid, {{"fillRoomId", roomOf(uid)}}); }
    // "" stands for a computer.
    void askToStart(const std::string& uid, const std::string& code, const Ids& order);
    void tick() { component_->tick(); }
    void commit() { rig.core->endCommit(rig.core->store(rig.core->beginCommit())); }
    void flush() { rig.core->flush(); }

    void enterPrivate(const std::string& uid, const std::string& code);
    // Of newly arrived players, with computers in the other seats. Gives its id.
    std::string socialGame(const Ids& uids);

    std::string roomOf(const std::string& uid);
    std::string gameOf(const std::string& uid);
    std::string serverOf(const std::string& game);
    tree::Value record(const std::string& game) { return read(nodes::kGames / game, serverOf(game)); }
    Ids seatsOf(const std::string& game);
    // The stored games of all instances, each as the ids of its people.
    std::vector<Ids> tables();

    // A write by a player into their game, which is sent after a flush but is not itself flushed.
    void post(const std::string& uid, const std::string& game, const tree::Path& node, tree::Value value);
    void finish(const std::string& uid, const std::string& game, const Ids& winners);
    void leave(const std::string& uid, const std::string& game, int exits = 1) {
        post(uid, game, "exitedPlayers/" + uid, exits);
    }

    // All that is stored under "QorvaGame" of any instance, but for the search store.
    std::string leftovers();

    Rig rig{{.silenceMs = 1000 * 60 * kMinute, .roomGuessesPerMinute = 0}};

private:
    void start();
    void connect(const std::string& uid);

    std::optional<Instances> instances_;
    std::optional<Component> component_;
    std::map<std::string, Caller*> apps_;
    std::map<std::string, std::string> servers_;
    int requests_ = 0;
};

class ComponentTest : public testing::Test, public Venue {};

}  // namespace qorva::server
