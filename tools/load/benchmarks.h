// The benchmarks. Each starts a real server in a temporary folder, with the access rules and durability on, and gives
// its figures.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "tree/value.h"

namespace qorva::load {

struct MovesOptions {
    std::size_t tables = 50;
    double seconds = 10;
    std::size_t idle = 0;  // Further connections that are signed in, listen to their user's record and only ping.
    std::vector<std::string> serverOptions;
    // The server runs on processors 0…processors-1 and the load on the others; 0 lets both use all.
    std::size_t processors = 0;
};

tree::Object moves(const MovesOptions& options);
// The cost of a move without and with the idle connections.
tree::Object idle(const MovesOptions& options);
// The top-20 query, and a write to one user's coins, among few users and among many.
tree::Object leaderboard(std::size_t fewUsers, std::size_t manyUsers);
// Few and many requests for a social game that arrive together. Throws unless each is seated exactly once.
tree::Object match(std::size_t fewRequests, std::size_t manyRequests);
// So many users play game after game while the server is killed now and then: its memory and storage over time (also
// told on standard error as they are taken), the writes that were lost, and the accounts whose figures are wrong.
tree::Object soak(std::size_t users, double minutes);

}  // namespace qorva::load
