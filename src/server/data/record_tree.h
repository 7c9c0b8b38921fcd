// One tree in memory, held as records (layout.h) of JSON text, with its indexes.
// A write is planned first, which tells exactly what it would change, and then applied through the Journal.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "server/data/index.h"
#include "server/storage/store.h"
#include "tree/value.h"

namespace qorva::server {

using SharedValue = std::shared_ptr<const tree::Value>;
SharedValue share(tree::Value value);

// Replaces the node at `path` by a normal value.
struct Edit {
    tree::Path path;
    tree::Value value;
};

struct RecordChange {
    tree::Path path;
    SharedValue before;
    SharedValue after;
    std::string text;  // Of `after`.
};

// How many bytes of records one request may go through before it is refused as too big.
class ReadBudget {
public:
    explicit ReadBudget(std::size_t bytes = std::numeric_limits<std::size_t>::max()) : left_(bytes) {}
    void spend(std::size_t bytes);

private:
    std::size_t left_;
};

class RecordTree {
public:
    struct Record {
        std::string text;
        mutable SharedValue parsed;  // Kept for hot records only.
    };
    using SharedRecord = std::shared_ptr<const Record>;

    // Loads the tree of this name.
    RecordTree(std::string name, Store& store);
    RecordTree(const RecordTree&) = delete;

    const std::string& name() const { return name_; }

    // Never a null pointer: an absent node is a null value.
    SharedValue read(const tree::Path& path) const;
    SharedValue read(const tree::Path& path, ReadBudget& budget) const;
    bool exists(const tree::Path& path) const;
    // Visits the keys of the children of a node that lies above the records, in no particular order.
    void forEachKey(const tree::Path& path, const std::function<void(std::string_view key)>& visit) const;
    // Visits each record that lies right below a node, with its key, in one pass.
    void forEachRecord(const tree::Path& path,
                       const std::function<void(std::string_view key, const tree::Value& record)>& visit) const;
    const Index* indexFor(const tree::Path& collection, const tree::Query& query) const;
    // What requests have cost so far, in bytes of text to parse.
    std::uint64_t work() const { return work_; }
    void addWork(std::size_t bytes) const { work_ += bytes; }

    // The records that the edits, none within another, would change; parents before children. Those that the edits
    // write as they stand go into `unchanged`, when it is given.
    std::vector<RecordChange> plan(std::vector<Edit> edits, std::vector<RecordChange>* unchanged = nullptr) const;

    SharedRecord record(std::string_view path) const;
    // Puts `record` (or nothing) at `path` and gives back what was there.
    SharedRecord exchange(const std::string& path, SharedRecord record);

private:
    using Records = std::map<std::string, SharedRecord, std::less<>>;
    using Draft = std::map<tree::Path, tree::Value>;

    std::pair<Records::const_iterator, Records::const_iterator> below(const tree::Path& path) const;
    SharedValue valueOf(const Record& record, bool keep = false) const;
    SharedValue readRecord(const tree::Path& path, ReadBudget& budget) const;
    void draftEdit(Draft& draft, Edit edit) const;

    std::string name_;
    Records records_;
    std::vector<Index> indexes_;
    mutable std::uint64_t work_ = 0;
};

}  // namespace qorva::server
