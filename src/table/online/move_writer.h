#pragma once

#include "table/online/emergency.h"
#include "table/online/presence.h"
#include "table/online/protocol.h"

namespace qorva::table {

// Sends this device's moves. Sending changes nothing at the table: a move is shown when the reader reports it, and
// one that never lands is made again after the emergency watch has run out.
class MoveWriter {
public:
    MoveWriter(Clock& clock, const cloud::Reference& game, Writer writer, const Presence& presence,
               Emergency& emergency);

    void writeactionbytranscation(const Action& actiondat);
    // A developer's switch that nothing in the app sets: every move gives the next seat the short turn.
    void setSpeedTestPlayingMode(bool on) { writer_.speedTestPlayingMode = on; }

private:
    cloud::Reference currentAction_;
    Writer writer_;
    const Presence& presence_;
    Emergency& emergency_;
    Scope scope_;
};

}  // namespace qorva::table
