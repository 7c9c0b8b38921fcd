// A record of the waiting list: a wish for a social game, for computers in its empty seats, or for a private room's
// game to start. The access rules have checked who sent it; everything else is checked here and in Seating.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "rules/seat.h"
#include "tree/value.h"

namespace qorva::server {

// The server names a social room with a key of this many characters.
inline constexpr std::size_t kSocialRoomIdLength = 20;
bool isSocialRoomId(std::string_view id);

// What strangers must agree on to share a table.
struct Terms {
    int stakeLevel = 0;
    int shots = 1;
};

struct PlayRequest {
    enum class Kind { Social, Fill, PrivateStart };

    Kind kind = Kind::Social;
    Terms terms;
    // Who asks; nobody in a private start, which speaks for a room.
    std::string uid;
    // The social room to fill, or the private room's code.
    std::string room;
    // The ids that a private start names, in play order.
    rules::PerSeat<std::string> order;
    // When the server first saw the request, by its clock.
    std::int64_t askedAt = 0;

    // Nothing when the record is malformed.
    static std::optional<PlayRequest> read(const tree::Value& record);
};

}  // namespace qorva::server
