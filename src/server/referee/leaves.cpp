// What the referee does for the count of leaves, which the server component keeps in the user's record: it takes each
// leave into a game, lets a user's offset from UTC change once a day, and refuses a request while its user holds a
// seat in a game that is not over, and a social one while its user is banned for leaving.
#include "moves/leaves.h"
#include "moves/held_seat.h"
#include "server/component/game_entry.h"
#include "server/data/layout.h"

#include "server/log.h"
#include "server/referee/referee.h"
#include "server/refusal.h"
#include "tree/json_text.h"

namespace qorva::server {
namespace {

using moves::Leaves;
using tree::child;
using tree::Value;

// The game that the user is bound to and has been told of. One that is still being opened is not counted: the
// matchmaker leads the request into it, as it does when several of a room's members ask for computers at once.
// A request for computers in one's room is not held against a seat either: an app makes it after the room's wait, and
// may make it just as the room's game is announced. The matchmaker seats nobody twice all the same.
std::optional<moves::HeldSeat> heldSeat(const Asking& asking) {
    std::optional<moves::HeldSeat> held;
    asking.tree.forEachRecord(runningGames(), [&](std::string_view id, const Value& stored) {
        if (held || child(child(stored, "seats"), asking.uid).is_null()) return;
        const GameEntry game = GameEntry::read(stored);
        if (game.state == GameEntry::State::Playing && game.holdsSeatOf(asking.uid)) {
            held = moves::HeldSeat{std::string(id), game.server};
        }
    });
    return held;
}

}  // namespace

// Each leave lands with the number that the device warned of, a whole number, a later one from the same game over the
// earlier; the component counts it and puts the game's charge in its place.
void Referee::takeLeave(const Asking& asking, const Change& change) {
    const Value& written = child(change.after, asking.uid);
    const auto shown = written.is_number() ? tree::asInteger(written) : std::nullopt;
    if (!shown || *shown < 1 || *shown > Leaves::kToBan) throw refused(asking, "a leave counts 1 to 3, as a number");
}

// The day of the count is the player's own, so the offset may change only once a day: else a player could move
// midnight to begin each count anew.
void Referee::judgeOffset(const Asking& asking, const Change& change, RecordChange& lands, std::int64_t now) {
    const Value& told = child(change.after, Leaves::kOffset);
    if (told.is_null() || told == child(change.before, Leaves::kOffset)) return;
    const auto since = tree::asInteger(child(change.before, Leaves::kOffsetSince));
    if (since && now - *since < Leaves::kOffsetChangesEveryMs) {
        log(LogLevel::Info, "user " + asking.uid + ": a second change of the offset from UTC within a day is refused");
        throw Refusal(Error::PermissionDenied, "refused: the offset from UTC changes at most once a day");
    }
    Value after = change.after;
    after.as_object()[Leaves::kOffsetSince] = now;
    replace(lands, tree::normalised(std::move(after)));
}

void Referee::judgeRequest(const Asking& asking, const Change& change, std::int64_t now) {
    const bool asksForComputers = !child(change.after, "fillRoomId").is_null();
    if (const auto held = asksForComputers ? std::nullopt : heldSeat(asking)) {
        throw Refusal(Error::PermissionDenied, moves::refusalOf(*held));
    }
    if (!child(change.after, "players").is_null()) return;
    const SharedValue exits = asking.tree.read(tree::Path("Users") / asking.uid / Leaves::kInUser);
    const Leaves leaves = Leaves::read(*exits);
    if (!leaves.isBanned(now)) return;
    throw Refusal(Error::PermissionDenied, "refused: banned from social play for leaving, " +
                                               std::to_string(leaves.remainingBanSeconds(now)) + " seconds more");
}

}  // namespace qorva::server
