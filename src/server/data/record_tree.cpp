/*
 * Holds a tree as a sorted map from path to record text, and answers reads by parsing one record
 * or by assembling the many below a node. Edits are first gathered in a draft of whole records,
 * which is compared with the stored texts to find the real changes; nothing is altered until those
 * are exchanged in one by one. The exchange also keeps the indexes in step, so records must not
 * enter or leave the map by another way.
 */
#include "server/data/record_tree.h"

#include <algorithm>
#include <ranges>

#include "server/refusal.h"
#include "tree/json_text.h"

namespace qorva::server {
namespace {

using tree::Path;
using tree::Value;

// What finding and unpacking a record costs beside its text.
constexpr std::size_t kRecordOverhead = 64;

std::string prefixOf(const Path& path) {
    return path.empty() ? "" : path.text() + '/';
}

// Objects above record depth are split, and nulls leave no record. For example, {"a": {"x": 1},
// "b": null} at "QorvaGame/Users" gives the single record "QorvaGame/Users/a". A plain value is
// stored where it stands, at whatever depth.
void cutIntoRecords(std::map<Path, Value>& records, const Path& path, const Value& value) {
    if (value.is_structured() && !recordDepth(path)) {
        for (const tree::Child& child : tree::children(value)) cutIntoRecords(records, path / child.key, *child.value);
    } else if (!value.is_null()) {
        records[path] = value;
    }
}

}  // namespace

SharedValue share(Value value) {
    return std::make_shared<const Value>(std::move(value));
}

void ReadBudget::spend(std::size_t bytes) {
    // Checked before subtracting, as the unsigned rest would otherwise wrap around to a huge
    // budget.
    if (bytes > left_) throw Refusal(Error::TooBig, "too much to read at once");
    left_ -= bytes;
}

RecordTree::RecordTree(std::string name, Store& store)
    : name_(std::move(name)), indexes_(indexedFields().begin(), indexedFields().end()) {
    store.load(name_, [this](std::string_view path, std::string_view text) {
        // Goes through the exchange so that the indexes fill up while loading.
        exchange(std::string(path), std::make_shared<const Record>(Record{std::string(text)}));
    });
}

SharedValue RecordTree::read(const Path& path) const {
    ReadBudget unlimited;
    return read(path, unlimited);
}

// A path within a record needs just that record. A path above the records is put together from all
// that lie below it, and if there are none, it can still be a plain value or absent, which reads
// as null.
SharedValue RecordTree::read(const Path& path, ReadBudget& budget) const {
    if (const auto depth = recordDepth(path)) {
        if (*depth == path.size()) return readRecord(path, budget);
        const SharedValue whole = readRecord(path.first(*depth), budget);
        // Points at the inner node but owns the whole record's value, which therefore lives as
        // long as the caller holds the result.
        return {whole, &tree::at(*whole, path.after(*depth))};
    }
    const auto [first, last] = below(path);
    if (first == last) return readRecord(path, budget);

    Value assembled;
    for (const auto& [recordPath, found] : std::ranges::subrange(first, last)) {
        // Charged before parsing, so a read that is too big stops early. A record that is already
        // parsed costs the same budget.
        budget.spend(found->text.size() + kRecordOverhead);
        Value* node = &assembled;
        for (const std::string& key : Path(recordPath).after(path.size())) {
            // A node on the way starts as null and becomes an object when its first key is needed.
            node = &(node->is_object() ? node->get_object() : node->emplace_object())[key];
        }
        *node = *valueOf(*found);
    }
    return share(tree::normalised(std::move(assembled)));
}

bool RecordTree::exists(const Path& path) const {
    if (recordDepth(path)) return !read(path)->is_null();
    const auto [first, last] = below(path);
    return first != last || record(path.text());
}

void RecordTree::forEachKey(const Path& path, const std::function<void(std::string_view)>& visit) const {
    const std::size_t skipped = prefixOf(path).size();
    const auto [first, last] = below(path);
    std::string_view previous;
    for (const std::string_view recordPath : std::ranges::subrange(first, last) | std::views::keys) {
        const std::string_view key = recordPath.substr(skipped, recordPath.find('/', skipped) - skipped);
        // Records below the same child share the prefix "key/" and so lie next to each other;
        // comparing with the previous key is enough to visit each child once.
        if (key != std::exchange(previous, key)) visit(key);
    }
}

void RecordTree::forEachRecord(const Path& path,
                               const std::function<void(std::string_view key, const Value& record)>& visit) const {
    const std::size_t skipped = prefixOf(path).size();
    const auto [first, last] = below(path);
    // The first record decides for all that are visited whether their parsed values are kept.
    const bool keep = first != last && isHot(Path(first->first));
    for (const auto& [recordPath, found] : std::ranges::subrange(first, last)) {
        const std::string_view key = std::string_view(recordPath).substr(skipped);
        // A slash left in the key means that the record lies deeper than right below the node.
        if (key.find('/') == std::string_view::npos) visit(key, *valueOf(*found, keep));
    }
}

const Index* RecordTree::indexFor(const Path& collection, const tree::Query& query) const {
    const auto found =
        std::ranges::find_if(indexes_, [&](const Index& each) { return each.serves(collection, query); });
    // The pointer leads into this tree's own list; null means that no index has this collection in
    // the query's order.
    return found == indexes_.end() ? nullptr : &*found;
}

std::vector<RecordChange> RecordTree::plan(std::vector<Edit> edits, std::vector<RecordChange>* unchanged) const {
    Draft draft;
    for (Edit& edit : edits) draftEdit(draft, std::move(edit));

    ReadBudget unlimited;
    std::vector<RecordChange> changes;
    for (auto& [path, value] : draft) {
        std::string text = tree::serialise(value);
        const SharedRecord old = record(path.text());
        // Equal text means no change, and neither does removing what is not there. Removing an
        // existing record is a change whose `after` is a null value.
        if (old ? old->text == text : value.is_null()) {
            if (unchanged && old) {
                const SharedValue same = share(std::move(value));
                unchanged->push_back({path, same, same, std::move(text)});
            }
            continue;
        }
        changes.push_back({path, readRecord(path, unlimited), share(std::move(value)), std::move(text)});
    }
    return changes;
}

void RecordTree::draftEdit(Draft& draft, Edit edit) const {
    const auto depth = recordDepth(edit.path);
    // A plain value higher up gives way to what is written below it.
    std::string above;
    // Looks only at the places above the record: for "QorvaGame/Users/u1/username" these are
    // "QorvaGame" and "QorvaGame/Users". Writing null leaves them alone, as a removal below a
    // plain value must not delete that value.
    for (std::size_t size = 1; size < depth.value_or(edit.path.size()) && !edit.value.is_null(); ++size) {
        above += edit.path[size - 1];
        if (record(above)) draft[above] = nullptr;
        above += '/';
    }

    if (!depth) {
        const auto [first, last] = below(edit.path);
        // Every existing record below is first drafted as removed, and then the new value
        // overwrites those it contains. What it lacks stays null and is reported by the plan as a
        // removal.
        for (const auto& entry : std::ranges::subrange(first, last)) draft[entry.first] = nullptr;
        draft[edit.path] = nullptr;
        cutIntoRecords(draft, edit.path, edit.value);
    } else if (*depth == edit.path.size()) {
        draft[std::move(edit.path)] = std::move(edit.value);
    } else {
        // Several edits within one record share its draft. Only the first reads the stored value;
        // reading again would lose the earlier edits.
        const auto [entry, isNew] = draft.try_emplace(edit.path.first(*depth));
        if (isNew) entry->second = *read(entry->first);
        // However small the edit, it may rebuild the whole record.
        if (const SharedRecord old = record(entry->first.text())) work_ += old->text.size();
        tree::setAt(entry->second, edit.path.after(*depth), std::move(edit.value));
    }
}

RecordTree::SharedRecord RecordTree::record(std::string_view path) const {
    const auto found = records_.find(path);
    return found == records_.end() ? nullptr : found->second;
}

// The order matters because index entries point into the map's key. The slot must exist before an
// entry is added, and may be erased only after the old entry is gone. Map nodes do not move, so
// other writes leave these keys in place.
RecordTree::SharedRecord RecordTree::exchange(const std::string& path, SharedRecord record) {
    const auto slot = records_.try_emplace(path).first;
    SharedRecord old = std::exchange(slot->second, record);
    SharedValue before;
    SharedValue after;
    for (Index& index : indexes_) {
        if (!index.covers(path)) continue;
        // Parsed when the first index needs it and then reused; a record that no index covers is
        // not parsed here.
        if (old) index.remove(slot->first, *(before ? before : before = valueOf(*old)));
        if (record) index.add(slot->first, *(after ? after : after = valueOf(*record)));
    }
    if (!record) records_.erase(slot);
    return old;
}

// For "Users" this is the range from "Users/" up to, but without, "Users0". A record at "Users"
// itself is outside it, which is why callers look that up separately.
auto RecordTree::below(const Path& path) const -> std::pair<Records::const_iterator, Records::const_iterator> {
    if (path.empty()) return {records_.begin(), records_.end()};
    // "0" is the byte after "/".
    return {records_.lower_bound(prefixOf(path)), records_.lower_bound(path.text() + '0')};
}

SharedValue RecordTree::valueOf(const Record& record, bool keep) const {
    if (record.parsed) return record.parsed;
    // Counted only when text is really parsed, so a kept value adds no work.
    work_ += record.text.size() + kRecordOverhead;
    // Text that cannot be parsed reads as null.
    SharedValue value = share(tree::parse(record.text).value_or(nullptr));
    // The text of a record is constant, so the kept value cannot go stale: a write brings in a new
    // record.
    if (keep) record.parsed = value;
    return value;
}

SharedValue RecordTree::readRecord(const Path& path, ReadBudget& budget) const {
    const SharedRecord found = record(path.text());
    if (!found) return share(nullptr);
    budget.spend(found->text.size() + kRecordOverhead);
    return valueOf(*found, isHot(path));
}

}  // namespace qorva::server
