// A simulated world for the cloud client's tests, and calls made to look as if they were synchronous.
#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <vector>

#include "harness/world.h"
#include "tree/json_text.h"

namespace qorva::cloud {

inline Value json(std::string_view text) {
    return tree::parse(text).value();
}

template <class T>
std::optional<ErrorCode> codeOf(const Result<T>& result) {
    return result ? std::nullopt : std::optional(result.error().code);
}

// Keeps the outcome of one call, and fails the test on a second.
template <class T>
struct Outcome {
    Callback<T> take() {
        return [this](const Result<T>& outcome) {
            EXPECT_FALSE(result) << "called back twice";
            result = outcome;
        };
    }

    std::optional<Result<T>> result;
};

class CloudTest : public testing::Test {
protected:
    static Cloud& cloudOf(sim::Phone& of) { return of.device().cloud(); }

    // `start` is given the callback.
    template <class T>
    Result<T> await(const std::function<void(Callback<T>)>& start) {
        Outcome<T> outcome;
        start(outcome.take());
        EXPECT_FALSE(outcome.result) << "called back inside the call";
        if (!world.runUntil([&] { return outcome.result.has_value(); }, 300)) throw std::runtime_error("no result");
        return *outcome.result;
    }

    Result<Account> signInAsGuest(sim::Phone& on) {
        return await<Account>([&](auto done) { cloudOf(on).auth().signInAsGuest(scope, done); });
    }
    Result<Account> signIn(sim::Phone& on, const Credential& credential) {
        return await<Account>([&](auto done) { cloudOf(on).auth().signIn(scope, credential, done); });
    }
    Result<Snapshot> get(const Query& query) {
        return await<Snapshot>([&](auto done) { query.get(scope, done); });
    }
    Status set(const Reference& node, Value value) {
        return await<std::monostate>([&](auto done) { node.set(scope, value, done); });
    }
    Result<Snapshot> transact(const Reference& node, std::function<Verdict(Value&)> body) {
        return await<Snapshot>([&](auto done) { node.transact(scope, body, done); });
    }

    // A node that the phone's user may do anything with: below their push tokens, in a record that the operator makes
    // for them, since a record begins with its coins.
    Reference ownNode(sim::Phone& of) {
        const std::string id = cloudOf(of).auth().currentAccount()->id;
        if (server.running() && !server.get("Users/" + id).exists()) server.set("Users/" + id + "/coins", 100);
        return cloudOf(of).database().reference("Users").child(id + "/messagingtoken/notes");
    }

    sim::World world;
    sim::Server& server = world.server();
    sim::Phone& phone = world.addPhone();
    Scope scope{world.clock()};
};

}  // namespace qorva::cloud
