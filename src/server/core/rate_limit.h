// Token buckets. Times are milliseconds.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

namespace qorva::server {

// So much in each period, all of which may be spent at once. An amount of 0 is no limit.
struct Rate {
    double amount;
    double periodMs;
};

class Bucket {
public:
    // Spends even what is not there, and tells how long it takes to earn that back.
    std::int64_t spend(Rate rate, double cost, std::int64_t now);
    bool trySpend(Rate rate, double cost, std::int64_t now);
    bool isFull(Rate rate, std::int64_t now) const { return spentAt(rate, now) == 0; }

private:
    double spentAt(Rate rate, std::int64_t now) const;

    double spent_ = 0;
    std::int64_t at_ = 0;
};

// One bucket for each address or user.
class RateLimit {
public:
    explicit RateLimit(Rate rate) : rate_(rate) {}

    bool allows(const std::string& who, std::int64_t now, double cost = 1);
    // As Bucket::spend.
    std::int64_t spend(const std::string& who, double cost, std::int64_t now);
    void forgetIdle(std::int64_t now);

private:
    Rate rate_;
    std::unordered_map<std::string, Bucket> buckets_;
};

}  // namespace qorva::server
