// Writes reach the trees at once and the store in batches. The journal knows what is not durable yet, and how to
// take it back. While one batch is being committed, the next one gathers.
#pragma once

#include <cstddef>
#include <set>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "server/data/record_tree.h"
#include "server/storage/store.h"

namespace qorva::server {

class Journal {
public:
    void apply(RecordTree& tree, std::span<const RecordChange> changes);
    // Plans and applies one edit, for trees that nobody listens to.
    void set(RecordTree& tree, const tree::Path& path, tree::Value value);

    bool hasChanges() const { return !gathering_.empty() || repairDue_; }
    std::size_t gatheredBytes() const { return gatheredBytes_; }
    // From a failed commit until the next one that succeeds.
    bool isFailing() const { return !doubtful_.empty(); }
    // While failing: makes the next batch try the store again, even if nothing is written.
    void retry() { repairDue_ = isFailing(); }

    std::vector<Row> beginCommit();
    // A failure also takes back what has gathered since, which was built on the lost batch.
    void endCommit(bool stored);

private:
    using Place = std::pair<RecordTree*, std::string>;
    struct Undo {
        Place place;
        RecordTree::SharedRecord record;
    };

    static void takeBack(std::vector<Undo>& undos);

    std::vector<Undo> gathering_;
    std::vector<Undo> committing_;
    std::size_t gatheredBytes_ = 0;
    // A commit that was reported as failed may still have landed, so the next one stores these places again.
    std::set<Place> doubtful_;
    bool repairDue_ = false;
    bool repairing_ = false;
};

}  // namespace qorva::server
