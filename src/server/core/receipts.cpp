#include "server/core/receipts.h"

#include "server/refusal.h"

namespace qorva::server {
namespace {

// A client's record is the list [[number, time], …], oldest first. Its latest write always stays in it.
constexpr const char* kCollection = "receipts";
constexpr std::size_t kMaxUnsettled = 1024;
constexpr std::int64_t kKeptMs = 15 * 60 * 1000;

tree::Path pathOf(const std::string& client) {
    return tree::Path(kCollection) / client;
}

boost::json::array receiptsIn(tree::Value record) {
    return record.is_array() ? std::move(record.get_array()) : boost::json::array();
}

std::int64_t numberOf(const tree::Value& receipt) {
    return receipt.at(0).as_int64();
}

std::int64_t timeOf(const tree::Value& receipt) {
    return receipt.at(1).as_int64();
}

}  // namespace

Receipts::History Receipts::historyOf(const WriteNumber& write) const {
    for (const tree::Value& receipt : receiptsIn(vault_.get(pathOf(write.client)))) {
        if (numberOf(receipt) == write.number) return {.appliedAt = timeOf(receipt)};
        if (numberOf(receipt) > write.number) return {.overtaken = true};
    }
    return {};
}

void Receipts::issue(const WriteNumber& write, std::int64_t now) {
    boost::json::array kept;
    for (const tree::Value& receipt : receiptsIn(vault_.get(pathOf(write.client)))) {
        if (numberOf(receipt) > write.settled) kept.push_back(receipt);
    }
    if (kept.size() >= kMaxUnsettled) throw Refusal(Error::RateLimited, "too many unsettled writes");
    kept.push_back(boost::json::array{write.number, now});
    vault_.set(pathOf(write.client), std::move(kept));
}

void Receipts::forgetOld(std::int64_t now) {
    for (const std::string& client : vault_.keys(kCollection)) {
        const auto receipts = receiptsIn(vault_.get(pathOf(client)));
        if (receipts.empty() || now - timeOf(receipts.back()) > kKeptMs) vault_.set(pathOf(client), nullptr);
    }
}

}  // namespace qorva::server
