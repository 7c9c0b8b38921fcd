// A core on a store that can be made to fail, a clock moved by hand, and callers that speak the wire protocol to it.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "server/core/core.h"
#include "tree/json_text.h"
#include "tree/wire.h"

namespace qorva::server {

inline tree::Value json(std::string_view text) {
    return tree::normalised(tree::parse(text).value());
}

class FlakyStore final : public Store {
public:
    // AfterStoring is a commit whose confirmation was lost.
    enum class Failure { None, BeforeStoring, AfterStoring };
    Failure failure = Failure::None;

    void load(const std::string& tree, const Visit& visit) override { real_->load(tree, visit); }
    void commit(std::span<const Row> rows) override {
        if (failure != Failure::BeforeStoring) real_->commit(rows);
        if (failure != Failure::None) throw StoreError("as planned");
    }

private:
    std::unique_ptr<Store> real_ = openSqlite(":memory:");
};

class Caller final : public Peer {
public:
    Caller(Core& core, const std::string& instance, const std::string& address, Identity as);

    // Without committing; gives the request's id.
    std::int64_t post(tree::Object request);
    const tree::Value& answerTo(std::int64_t id) { return answers_[id]; }
    // Posts, commits, and gives the answer.
    tree::Value ask(tree::Object request);
    // The name of the answer's error, or "ok".
    std::string outcomeOf(std::int64_t id);
    std::string outcome(tree::Object request);
    tree::Value read(const tree::Path& path, const tree::Query& query = {});
    // What a listener shows, by the id of its request.
    const tree::Value& view(std::int64_t listener) { return views_[listener]; }

    SessionId session;
    std::vector<tree::Value> received;
    bool closed = false;

private:
    void send(std::string message) override;
    void close() override { closed = true; }

    Core& core_;
    std::int64_t lastId_ = 0;
    std::map<std::int64_t, tree::Value> answers_;
    std::map<std::int64_t, tree::Value> views_;
};

class Rig {
public:
    explicit Rig(Limits limits = {});

    // A new core on the same store. The callers of the old one end with it.
    void restart();
    // Has said hello, and acts as the user `uid` unless that is empty.
    Caller& connect(const std::string& uid, const std::string& instance = "default", const std::string& client = "");
    Caller& admin(const std::string& instance = "default");
    Caller& connectSilently(const std::string& address = "10.0.0.1");
    void pass(std::int64_t milliseconds);

    std::int64_t now = 1'800'000'000'000;
    FlakyStore store;
    std::optional<Core> core;

private:
    Limits limits_;
    std::mt19937_64 random_;
    std::deque<Caller> callers_;
};

}  // namespace qorva::server
