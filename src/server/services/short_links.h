// The ops "shortLink" and "openLink", and the page that a browser gets at /l/KEY.
// Only the apps' own room links are kept, https://LINK-DOMAIN/CODE, and the page shows nothing but the code: a link
// made here cannot lend our name to another site, nor put a stranger's words on our page. It never redirects.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include "server/core/core.h"

namespace qorva::server {

// The apps' link_domain when their settings are left as they come.
inline constexpr std::string_view kDefaultLinkDomain = "qorvagame.example";

class ShortLinks {
public:
    ShortLinks(Core& core, std::string linkDomain);

private:
    void shorten(const Call& call, const tree::Value& request);
    // Empty for a key that is unknown or has run out.
    std::string targetOf(std::string_view key) const;
    // The room code of one of the apps' room links; empty for anything else.
    std::string roomCodeOf(std::string_view link) const;
    HttpReply page(std::string_view rest) const;
    void clearAway(std::int64_t now);

    Core& core_;
    const std::string linkDomain_;
    RateLimit made_;
    std::set<std::pair<std::int64_t, std::string>> byExpiry_;
};

}  // namespace qorva::server
