/*
 * Each write swaps a record in its tree at once and remembers the old one. A commit turns the
 * written places into rows, and its end either forgets the old records or puts them back. Every
 * beginning that returns rows needs its end before the next, as there is one committing batch.
 */
#include "server/data/journal.h"

#include <ranges>

namespace qorva::server {

void Journal::apply(RecordTree& tree, std::span<const RecordChange> changes) {
    using Record = RecordTree::Record;
    for (const RecordChange& change : changes) {
        RecordTree::SharedRecord record;
        if (!change.after->is_null()) {
            record = std::make_shared<const Record>(Record{change.text, isHot(change.path) ? change.after : nullptr});
        }
        std::string path = change.path.text();
        gatheredBytes_ += path.size() + change.text.size();
        // From here on `record` is the old one, or null where nothing stood, which is what an undo
        // puts back.
        record = tree.exchange(path, std::move(record));
        gathering_.push_back({{&tree, std::move(path)}, std::move(record)});
    }
}

void Journal::set(RecordTree& tree, const tree::Path& path, tree::Value value) {
    apply(tree, tree.plan({{path, tree::normalised(std::move(value))}}));
}

std::vector<Row> Journal::beginCommit() {
    if (!hasChanges()) return {};
    committing_ = std::exchange(gathering_, {});
    gatheredBytes_ = 0;
    repairDue_ = false;
    repairing_ = isFailing();

    // A set, so a place written three times in a batch yields one row, with the text it has now.
    std::set<Place> places = doubtful_;
    for (const Undo& undo : committing_) places.insert(undo.place);
    std::vector<Row> rows;
    rows.reserve(places.size());
    for (const auto& [tree, path] : places) {
        rows.push_back({tree->name(), path});
        // The row shares ownership of the whole record, so its text outlives a later write to the
        // same place.
        if (const auto record = tree->record(path)) rows.back().text = {record, &record->text};
    }
    return rows;
}

void Journal::endCommit(bool stored) {
    if (stored) {
        if (repairing_) doubtful_.clear();
        committing_.clear();
    } else {
        for (const Undo& undo : committing_) doubtful_.insert(undo.place);
        // The newer batch goes first, since its undos lead back to the state that the committing
        // batch left.
        takeBack(gathering_);
        takeBack(committing_);
        gatheredBytes_ = 0;
    }
    repairing_ = false;
}

void Journal::takeBack(std::vector<Undo>& undos) {
    // Backwards, so that a place written twice ends with its oldest record.
    for (Undo& undo : std::views::reverse(undos)) undo.place.first->exchange(undo.place.second, std::move(undo.record));
    undos.clear();
}

}  // namespace qorva::server
