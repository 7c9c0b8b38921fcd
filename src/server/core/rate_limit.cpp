/*
 * Keeps what each name has spent and when, and lets that sum drain with time, so no timer refills
 * anything. Checks and charges both start from the drained sum. RateLimit opens no bucket while
 * its amount is 0 or less.
 */
#include "server/core/rate_limit.h"

#include <algorithm>

namespace qorva::server {
namespace {

constexpr std::size_t kMaxBuckets = 1'000'000;

}  // namespace

double Bucket::spentAt(Rate rate, std::int64_t now) const {
    // A clock that steps back counts as no time passed, not as more spending.
    const auto elapsed = static_cast<double>(std::max<std::int64_t>(now - at_, 0));
    return std::max(spent_ - elapsed * rate.amount / rate.periodMs, 0.0);
}

// With 10 per 1000 ms, a cost of 15 on a fresh bucket is 5 too many: 5 * 1000 / 10 = 500 ms.
std::int64_t Bucket::spend(Rate rate, double cost, std::int64_t now) {
    if (rate.amount <= 0) return 0;
    spent_ = spentAt(rate, now) + cost;
    at_ = now;
    return static_cast<std::int64_t>(std::max(spent_ - rate.amount, 0.0) * rate.periodMs / rate.amount);
}

bool Bucket::trySpend(Rate rate, double cost, std::int64_t now) {
    if (spentAt(rate, now) + cost > rate.amount) return false;
    spend(rate, cost, now);
    return true;
}

bool RateLimit::allows(const std::string& who, std::int64_t now, double cost) {
    if (rate_.amount <= 0) return true;
    // A full table takes no new names until forgetIdle() has removed drained buckets.
    if (buckets_.size() >= kMaxBuckets && !buckets_.contains(who)) return false;
    return buckets_[who].trySpend(rate_, cost, now);
}

std::int64_t RateLimit::spend(const std::string& who, double cost, std::int64_t now) {
    if (rate_.amount <= 0 || (buckets_.size() >= kMaxBuckets && !buckets_.contains(who))) return 0;
    return buckets_[who].spend(rate_, cost, now);
}

void RateLimit::forgetIdle(std::int64_t now) {
    std::erase_if(buckets_, [&](const auto& entry) { return entry.second.isFull(rate_, now); });
}

}  // namespace qorva::server
