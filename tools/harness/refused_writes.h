// The phones' writes that the server refused, counted by what it said. A conflict is no refusal: a transaction meets
// one in its normal course. Nor is a write that a stopping server could not store, or one overtaken by a later write
// of the same device, which it sent again after a cut.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace qorva::sim {

class RefusedWrites {
public:
    // Reads one connection's messages, both ways.
    class Watch {
    public:
        explicit Watch(std::shared_ptr<RefusedWrites> tally) : tally_(std::move(tally)) {}
        void sent(std::string_view request);
        void received(std::string_view message);

    private:
        std::shared_ptr<RefusedWrites> tally_;
        std::set<std::int64_t> writes_;
    };

    // By the server's words, with the keys in a path of them given as the access table's "*".
    const std::map<std::string, int>& byRule() const { return byRule_; }
    int total() const;

private:
    std::map<std::string, int> byRule_;
};

}  // namespace qorva::sim
