// The referee of every game: it judges the moves that seated devices write (moves/judge.h), makes every deal after the
// first, and takes in the leaves (leaves.cpp), with the users' offsets from UTC and their requests while banned or
// seated. For the deals it keeps, in the instance's vault, the cards of each hand's tricks in the order they were
// taken, and gathers the deck from them as a table gathers its cards. For the computer's trumps it keeps there what
// its computer's bids at each seat came to wish for (rules::TrumpWishes), through all the game's hands.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "server/data/asking.h"
#include "server/data/vault.h"
#include "server/refusal.h"

namespace qorva::server {

class Referee {
public:
    // What the referee keeps for a write, done once every change of the write has been judged.
    using Effect = std::function<void()>;

    Referee(Vault& vault, std::function<std::uint64_t()> random) : vault_(vault), random_(std::move(random)) {}

    // Judges a change that the access table let a user make to a game, to their own record or to the waiting list, and
    // puts into it what the server decides itself: the time, the deal, the computer's choices, the leave count, when an
    // offset from UTC changed, an older room's game's type, the name of a chat message's writer, a private game's
    // length; and keeps what a room was opened as, and by whom (rooms.cpp). Throws a Refusal that names the rule
    // broken.
    std::vector<Effect> judge(const Asking& asking, const Change& change, RecordChange& lands, std::int64_t now);
    // Hears a write that leaves a record as it stands. Only a seat's word of presence means something then: a present
    // word ends a takeover of the writer's seat whether or not its flag read true already.
    std::vector<Effect> hear(const Asking& asking, const Change& said);
    // What it kept for a game or a room goes with it.
    std::vector<Effect> forget(const RecordChange& change);

private:
    std::vector<Effect> judgeMove(const Asking& asking, const Change& change, RecordChange& lands, std::int64_t now);
    std::vector<Effect> judgePresence(const Asking& asking, const Change& change);
    // Ends the takeover of the writer's seat when the presence map that it wrote shows it present.
    std::vector<Effect> endTakeover(const Asking& asking, const Change& change);
    // Removes what the vault keeps at `kept`, if anything.
    Effect forgetting(tree::Path kept);
    static Refusal refused(const Asking& asking, const std::string& rule);
    // Puts the server's value in the place of what was written.
    static void replace(RecordChange& lands, tree::Value value);
    std::vector<Effect> judgeMessage(const Asking& asking, const Change& change, RecordChange& lands, std::int64_t now);
    // rooms.cpp
    std::vector<Effect> judgeSharedRoom(const Asking& asking, const Change& change);
    std::vector<Effect> judgePrivateRoom(const Asking& asking, const Change& change);
    void judgeRoomRequest(const Asking& asking, const Change& change, RecordChange& lands);
    std::vector<Effect> forgetRoom(const RecordChange& change);
    void judgeGameType(const Asking& asking, RecordChange& lands);
    // leaves.cpp
    static void takeLeave(const Asking& asking, const Change& change);
    static void judgeOffset(const Asking& asking, const Change& change, RecordChange& lands, std::int64_t now);
    static void judgeRequest(const Asking& asking, const Change& change, std::int64_t now);
    // user_record.cpp
    static void judgeUserTexts(const Asking& asking, const Change& change);

    Vault& vault_;
    std::function<std::uint64_t()> random_;
    // The messages of each writer to a game that the write being judged carries: each is counted until its effect has
    // gone, whether it was done or the write was refused.
    std::map<std::string, std::int64_t> unwrittenMessages_;
};

}  // namespace qorva::server
