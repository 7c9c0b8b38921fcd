// What the referee does for a user's own record beyond its keys: the texts that other players' apps show are texts
// that the app could have written.
#include "moves/user_texts.h"
#include "server/log.h"
#include "server/referee/referee.h"
#include "server/refusal.h"

namespace qorva::server {

// Only what the write changes: a record keeps what it held, and the owner may still write its other keys.
void Referee::judgeUserTexts(const Asking& asking, const Change& change) {
    for (const tree::Child& field : tree::children(change.after)) {
        if (*field.value == tree::child(change.before, field.key)) continue;
        if (const auto broken = moves::brokenUserText(field.key, *field.value)) {
            log(LogLevel::Info, "user " + asking.uid + ": a write of their record is refused: " + *broken);
            throw Refusal(Error::PermissionDenied, "refused by the referee: " + *broken);
        }
    }
}

}  // namespace qorva::server
