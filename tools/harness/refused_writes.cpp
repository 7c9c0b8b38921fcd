#include "harness/refused_writes.h"

#include <algorithm>
#include <numeric>

#include "moves/held_seat.h"
#include "server/access/access_table.h"
#include "tree/json_text.h"
#include "tree/wire.h"

namespace qorva::sim {
namespace {

using tree::wire::Error;

// The path as the access table names its kind of node, and the one key below that tells what part of it was written.
std::string kindOf(const tree::Path& path) {
    const auto fits = [&](const server::Rule& rule) {
        return rule.pattern.size() <= path.size() &&
               std::ranges::equal(
                   rule.pattern, path.first(rule.pattern.size()),
                   [](const std::string& want, const std::string& key) { return want == "*" || want == key; });
    };
    const auto table = server::accessTable();
    const auto rule = std::ranges::find_if(table, fits);
    const tree::Path kind =
        rule == table.end() ? path.first(2) : rule->pattern / path.after(rule->pattern.size()).first(1);
    return kind.text();
}

// The server's words, with a path between quotes replaced by its kind, and a held seat's game by its kind.
std::string ruleOf(std::string_view message) {
    if (moves::heldSeatOf(message)) return moves::refusalOf({"GAME", "SERVER"});
    const auto open = message.find('\'');
    if (open == std::string_view::npos) return std::string(message);
    const auto close = message.find('\'', open + 1);
    if (close == std::string_view::npos) return std::string(message);
    const std::string path(message.substr(open + 1, close - open - 1));
    return std::string(message.substr(0, open + 1)) + kindOf(path) + std::string(message.substr(close));
}

}  // namespace

void RefusedWrites::Watch::sent(std::string_view request) {
    const auto value = tree::parse(request);
    if (!value) return;
    const auto op = tree::asText(tree::child(*value, "op"));
    const auto id = tree::asInteger(tree::child(*value, "id"));
    if (op && id && (*op == "set" || *op == "update" || *op == "cas")) writes_.insert(*id);
}

void RefusedWrites::Watch::received(std::string_view message) {
    // Most messages are events and answers that hold no error at all.
    if (message.find(R"("error")") == std::string_view::npos) return;
    const auto value = tree::parse(message);
    if (!value) return;
    const auto id = tree::asInteger(tree::child(*value, "id"));
    if (!id || writes_.erase(*id) == 0) return;
    const auto error = tree::wire::errorOf(*value);
    if (!error || *error == Error::Conflict || *error == Error::Unavailable || *error == Error::Overtaken) return;
    const tree::Value& said = tree::child(*value, "message");
    ++tally_->byRule_[ruleOf(said.is_string() ? std::string_view(said.get_string()) : tree::wire::nameOf(*error))];
}

int RefusedWrites::total() const {
    return std::accumulate(byRule_.begin(), byRule_.end(), 0,
                           [](int sum, const auto& rule) { return sum + rule.second; });
}

}  // namespace qorva::sim
