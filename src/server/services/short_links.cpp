/*
 * Swaps room links for short keys that last seven days, resolves those keys, and serves a page
 * that shows the room's code. shorten writes a record to the vault and its expiry to byExpiry_;
 * the "openLink" op and page read records back through targetOf. roomCodeOf decides what counts as
 * a room link on the way in and on the way out. byExpiry_ lists the vault's links by expiry, so
 * both must change together.
 */
#include "server/services/short_links.h"

#include <algorithm>
#include <cctype>

namespace qorva::server {
namespace {

// Even the short key is far harder to guess than the room code behind it.
constexpr std::size_t kShortKeyLength = 8;
constexpr std::size_t kLongKeyLength = 20;
// A room's code, as the lobby makes them: 4 or 5 digits and lower-case letters.
constexpr std::size_t kShortestCode = 4;
constexpr std::size_t kLongestCode = 5;
constexpr std::size_t kMaxLinks = 200'000;
constexpr std::int64_t kHourMillis = 3'600'000;
constexpr std::int64_t kLifeMillis = 7 * 24 * kHourMillis;
constexpr Rate kLinksByOneUser{60, kHourMillis};

constexpr std::string_view kPageTop = R"(<!doctype html>
<html lang="ar" dir="rtl"><meta charset="utf-8"><meta name="viewport" content="width=device-width">
<meta name="robots" content="noindex"><title>Qorva</title>
<body style="margin:15vh 1em;background:#06342A;color:#FFF4DC;font:1.3em 'Noto Kufi Arabic',sans-serif;text-align:center">
<h1 style="color:#FFE08A">Qorva</h1>
)";

const tree::Path kLinks("links");

// A key that passes can hold no path separator before it is joined to kLinks. The test for c < 128
// keeps out letters that a locale might add, and unsigned char keeps isalnum from being given a
// negative value.
bool isAlphanumeric(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](unsigned char c) { return c < 128 && std::isalnum(c); });
}

bool isRoomCode(std::string_view text) {
    return text.size() >= kShortestCode && text.size() <= kLongestCode &&
           std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'); });
}

// A missing record or expiry counts as 0, which is long past: targetOf then finds nothing, and
// clearAway takes such a record first.
std::int64_t expiryOf(const tree::Value& record) {
    return tree::asInteger(tree::child(record, "expires")).value_or(0);
}

HttpReply html(unsigned status, const std::string& content) {
    return {status, std::string(kPageTop) + content + "\n", "text/html; charset=utf-8"};
}

}  // namespace

ShortLinks::ShortLinks(Core& core, std::string linkDomain)
    : core_(core), linkDomain_(std::move(linkDomain)), made_(kLinksByOneUser) {
    // The index lives in memory only, so it is rebuilt from the vault at each start.
    for (const std::string& key : core.vault().keys(kLinks)) {
        byExpiry_.emplace(expiryOf(core.vault().get(kLinks / key)), key);
    }
    core.handleOnDefault("shortLink", [this](const Call& call, tree::Value& request) { shorten(call, request); });
    core.handleOnDefault("openLink", [this](const Call& call, tree::Value& request) {
        const std::string target = targetOf(requiredText(request, "key"));
        if (target.empty()) throw Refusal(Error::BadRequest, "the link is unknown or has run out");
        call.answer({{"link", target}});
    });
    core.route("/l/", [this](std::string_view rest) { return page(rest); });
}

void ShortLinks::shorten(const Call& call, const tree::Value& request) {
    const Identity& caller = call.session()->identity;
    const std::string target = requiredText(request, "link");
    const std::int64_t now = core_.environment().now();
    if (!caller.isSignedIn()) throw Refusal(Error::PermissionDenied, "sign in first");
    // Checked before the rate limit, so that a malformed link does not use up any of the caller's
    // allowance.
    if (roomCodeOf(target).empty()) {
        throw Refusal(Error::BadRequest, "'link' must be a room link: https://" + linkDomain_ + "/ and a room's code");
    }
    if (!made_.allows(caller.uid, now)) throw Refusal(Error::RateLimited, "too many links");
    // Goes before the insertion: it leaves fewer than kMaxLinks entries, so the new one brings the
    // total to 200,000 at most.
    clearAway(now);

    std::string key;
    do {
        // Draws again while the key is taken, since writing to it would replace somebody else's
        // link.
        key = core_.environment().randomKey(tree::child(request, "long") == true ? kLongKeyLength : kShortKeyLength);
    } while (!core_.vault().get(kLinks / key).is_null());
    core_.vault().set(kLinks / key, tree::Object{{"expires", now + kLifeMillis}, {"link", target}});
    byExpiry_.emplace(now + kLifeMillis, key);
    call.answer({{"key", key}});
}

std::string ShortLinks::targetOf(std::string_view key) const {
    if (!isAlphanumeric(key)) return {};
    const tree::Value record = core_.vault().get(kLinks / key);
    // Checked on every read, because expired records stay in the vault until the next shorten
    // clears them. A link is already dead in the millisecond of its expiry.
    if (expiryOf(record) <= core_.environment().now()) return {};
    // One kept before only room links were taken is not passed on.
    std::string target = tree::asText(tree::child(record, "link")).value_or("");
    return roomCodeOf(target).empty() ? "" : target;
}

std::string ShortLinks::roomCodeOf(std::string_view link) const {
    const std::string start = "https://" + linkDomain_ + "/";
    if (!link.starts_with(start)) return {};
    const std::string_view code = link.substr(start.size());
    return isRoomCode(code) ? std::string(code) : "";
}

HttpReply ShortLinks::page(std::string_view rest) const {
    // A long link carries its target in place of a key, percent-encoded as the apps encode it.
    constexpr std::string_view kLong = "?link=https%3A%2F%2F";
    std::string target;
    if (rest.starts_with(kLong)) {
        const std::string_view encoded = rest.substr(kLong.size());
        const std::size_t slash = encoded.find("%2F");
        if (slash != std::string_view::npos) {
            target = "https://" + std::string(encoded.substr(0, slash)) + "/" + std::string(encoded.substr(slash + 3));
        }
    } else {
        // Cuts off a query that was added after the key; without a '?' find gives npos and the
        // whole rest is the key.
        target = targetOf(rest.substr(0, rest.find('?')));
    }
    // Digits and lower-case letters alone, so the page needs to escape nothing.
    const std::string code = roomCodeOf(target);
    if (code.empty()) return html(404, "<p>هذا الرابط غير صحيح أو انتهت صلاحيته.</p>");
    return html(200,
                "<p>دعاك صديقك للعب معه. افتح اللعبة، واختر الغرفة الخاصة، ثم أدخل هذا الكود:</p>\n"
                R"(<p dir="ltr" style="font:bold 3em monospace;color:#F0BE4E;user-select:all">)" +
                    code + "</p>");
}

// The set is ordered by expiry, so its first entry is the next to go. Expired links go first; if
// the index is still full, live ones follow, soonest expiry first. With 200,000 live links exactly
// one is dropped.
void ShortLinks::clearAway(std::int64_t now) {
    const std::size_t before = byExpiry_.size();
    while (!byExpiry_.empty() && (byExpiry_.begin()->first <= now || byExpiry_.size() >= kMaxLinks)) {
        core_.vault().set(kLinks / byExpiry_.begin()->second, nullptr);
        byExpiry_.erase(byExpiry_.begin());
    }
    if (byExpiry_.size() < before) made_.forgetIdle(now);
}

}  // namespace qorva::server
