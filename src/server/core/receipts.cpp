#include "server/core/receipts.h"

#include "server/refusal.h"

namespace qorva::server {
namespace {

// A client's record holds a list [[number, time], …], oldest first, for each writer under that client key:
// {"users": {UID: list}, "server": list}. The latest write of each stays in it. A record that is a bare list is of
// the older form, which named no writer; it serves whoever writes next with that key, and then takes the new form.
constexpr const char* kCollection = "receipts";
constexpr const char* kUsers = "users";
constexpr const char* kServer = "server";
constexpr std::size_t kMaxUnsettled = 1024;
constexpr std::int64_t kKeptMs = 15 * 60 * 1000;

tree::Path pathOf(const std::string& client) {
    return tree::Path(kCollection) / client;
}

// Where a writer's list lies in the record.
tree::Path writerIn(const WriteNumber& write) {
    return write.user.empty() ? tree::Path(kServer) : tree::Path(kUsers) / write.user;
}

const boost::json::array& receiptsIn(const tree::Value& list) {
    static const boost::json::array none;
    return list.is_array() ? list.get_array() : none;
}

const boost::json::array& receiptsOf(const tree::Value& record, const WriteNumber& write) {
    return receiptsIn(record.is_array() ? record : tree::at(record, writerIn(write)));
}

std::int64_t numberOf(const tree::Value& receipt) {
    return receipt.at(0).as_int64();
}

std::int64_t timeOf(const tree::Value& receipt) {
    return receipt.at(1).as_int64();
}

bool isRecent(const tree::Value& list, std::int64_t now) {
    const auto& receipts = receiptsIn(list);
    return !receipts.empty() && now - timeOf(receipts.back()) <= kKeptMs;
}

}  // namespace

Receipts::History Receipts::historyOf(const WriteNumber& write) const {
    const SharedValue record = vault_.read(pathOf(write.client));
    for (const tree::Value& receipt : receiptsOf(*record, write)) {
        if (numberOf(receipt) == write.number) return {.appliedAt = timeOf(receipt)};
        if (numberOf(receipt) > write.number) return {.overtaken = true};
    }
    return {};
}

void Receipts::issue(const WriteNumber& write, std::int64_t now) {
    tree::Value record = vault_.get(pathOf(write.client));
    boost::json::array kept;
    for (const tree::Value& receipt : receiptsOf(record, write)) {
        if (numberOf(receipt) > write.settled) kept.push_back(receipt);
    }
    if (kept.size() >= kMaxUnsettled) throw Refusal(Error::RateLimited, "too many unsettled writes");
    kept.push_back(boost::json::array{write.number, now});
    if (!record.is_object()) record = tree::Object();
    tree::setAt(record, writerIn(write), std::move(kept));
    vault_.set(pathOf(write.client), std::move(record));
}

void Receipts::forgetOld(std::int64_t now) {
    for (const std::string& client : vault_.keys(kCollection)) {
        tree::Value record = vault_.get(pathOf(client));
        if (record.is_array()) {
            if (!isRecent(record, now)) vault_.set(pathOf(client), nullptr);
            continue;
        }
        bool changed = false;
        const auto forget = [&](const tree::Path& writer) {
            if (isRecent(tree::at(record, writer), now)) return;
            tree::setAt(record, writer, nullptr);
            changed = true;
        };
        forget(kServer);
        for (const tree::Child& user : tree::children(tree::child(record, kUsers))) {
            forget(tree::Path(kUsers) / user.key);
        }
        if (changed) vault_.set(pathOf(client), std::move(record));
    }
}

}  // namespace qorva::server
