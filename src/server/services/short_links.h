// The ops "shortLink" and "openLink", and the page that a browser gets at /l/KEY.
// The page never redirects, so a link made here cannot lend our name to another site.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include "server/core/core.h"

namespace qorva::server {

class ShortLinks {
public:
    explicit ShortLinks(Core& core);

private:
    void shorten(const Call& call, const tree::Value& request);
    // Empty for a key that is unknown or has run out.
    std::string targetOf(std::string_view key) const;
    HttpReply page(std::string_view rest) const;
    void clearAway(std::int64_t now);

    Core& core_;
    RateLimit made_;
    std::set<std::pair<std::int64_t, std::string>> byExpiry_;
};

}  // namespace qorva::server
