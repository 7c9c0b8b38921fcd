/*
 * Turns a raw record of the waiting list into a typed request, or into nothing when it is
 * malformed. The fields present decide the kind: "players" makes a private start, "fillRoomId" a
 * fill, and neither a social request.
 */
#include "server/component/play_request.h"

#include "rules/variant.h"
#include "server/component/decision.h"
#include "server/component/formulas.h"

namespace qorva::server {
namespace {

using tree::child;

std::optional<PlayRequest> readPrivateStart(const tree::Value& record, int shots) {
    PlayRequest request{.kind = PlayRequest::Kind::PrivateStart, .terms = {0, shots}, .room = textAt(record, "roomId")};
    const auto* seats = child(record, "players").if_array();
    if (!seats || seats->size() != rules::kSeatCount || !tree::isValidKey(request.room)) return std::nullopt;
    // The position in the array becomes the seat.
    for (const rules::Seat seat : rules::kSeats) request.order[seat] = textAt((*seats)[seat], "playerId");
    return request;
}

}  // namespace

bool isSocialRoomId(std::string_view id) {
    return id.size() == kSocialRoomIdLength && tree::isValidKey(id);
}

std::optional<PlayRequest> PlayRequest::read(const tree::Value& record) {
    const std::int64_t shots = integerAt(record, "selectedShots");
    // This check also comes before the casts to int, so no oversized number is narrowed.
    if (!rules::isOfferedLength(shots)) return std::nullopt;
    if (!child(record, "players").is_null()) return readPrivateStart(record, static_cast<int>(shots));

    // A missing or non-integer grade becomes -1 and fails the range check below.
    const std::int64_t level = tree::asInteger(child(record, "selectedGrade")).value_or(-1);
    const std::string uid = textAt(record, "playerId");
    if (level < 0 || level >= kStakeLevels || !tree::isValidKey(uid)) return std::nullopt;
    const tree::Value& fill = child(record, "fillRoomId");
    // A "fillRoomId" of the wrong type or length rejects the request; it does not turn it into a
    // social one.
    if (!fill.is_null() && !(fill.is_string() && isSocialRoomId(fill.get_string()))) return std::nullopt;
    return PlayRequest{.kind = fill.is_null() ? Kind::Social : Kind::Fill,
                       .terms = {static_cast<int>(level), static_cast<int>(shots)},
                       .uid = uid,
                       .room = textAt(record, "fillRoomId")};
}

}  // namespace qorva::server
