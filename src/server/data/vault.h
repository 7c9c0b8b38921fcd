// The server's own records, such as accounts and receipts: a tree that no client can reach. Its changes are
// committed, or lost, together with the writes and answers around them. A record is "collection/key".
#pragma once

#include <string>
#include <vector>

#include "server/data/journal.h"
#include "server/data/record_tree.h"

namespace qorva::server {

class Vault {
public:
    Vault(std::string name, Store& store, Journal& journal) : tree_(std::move(name), store), journal_(journal) {}

    tree::Value get(const tree::Path& path) const { return *tree_.read(path); }
    // The same without a copy, for what is only looked at.
    SharedValue read(const tree::Path& path) const { return tree_.read(path); }
    void set(const tree::Path& path, tree::Value value) { journal_.set(tree_, path, std::move(value)); }

    std::vector<std::string> keys(const tree::Path& collection) const {
        std::vector<std::string> found;
        tree_.forEachKey(collection, [&](std::string_view key) { found.emplace_back(key); });
        return found;
    }
    std::size_t count(const tree::Path& collection) const {
        std::size_t found = 0;
        tree_.forEachKey(collection, [&](std::string_view) { ++found; });
        return found;
    }

private:
    RecordTree tree_;
    Journal& journal_;
};

}  // namespace qorva::server
