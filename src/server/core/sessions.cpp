/*
 * Keeps the sessions by id and queues what they are due. Messages and closings gather in one list,
 * which beginCommit() sets aside and endCommit() releases in order, while new ones gather behind
 * it. Entries name their session by id, so one that is forgotten meanwhile is simply skipped.
 */
#include "server/core/sessions.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace qorva::server {

Session& Sessions::open(Session session) {
    // Ids start at 1, so the 0 that name() gets for a client name not seen before finds no
    // session.
    session.id = ++lastId_;
    return sessions_.emplace(lastId_, std::move(session)).first->second;
}

Session* Sessions::find(SessionId id) {
    const auto found = sessions_.find(id);
    return found == sessions_.end() ? nullptr : &found->second;
}

void Sessions::name(Session& session, std::string client) {
    session.client = std::move(client);
    if (Session* older = find(std::exchange(byClient_[{session.instance, session.client}], session.id))) close(*older);
}

void Sessions::close(Session& session) {
    // The closing waits in the same queue, behind messages already held, and is queued only once.
    if (!std::exchange(session.closing, true)) hold({session.id});
}

void Sessions::forget(SessionId id) {
    // Taken out of the map first: the handlers still get the whole session, but find() no longer
    // returns it.
    const auto node = sessions_.extract(id);
    if (!node) return;
    const Session& session = node.mapped();
    const auto named = byClient_.find({session.instance, session.client});
    // A newer session may have taken the name over, and then keeps it.
    if (named != byClient_.end() && named->second == id) byClient_.erase(named);
    for (const auto& handler : forgotten_) handler(session);
}

void Sessions::send(SessionId id, std::string message, IfLost ifLost) {
    Session* session = find(id);
    if (!session || session->closing) return;
    // Tested before the new message is added, so one message may pass the limit and the next one
    // closes the session.
    if (session->heldBytes > maxHeldBytes_ && !session->identity.privileged) return close(*session);
    session->heldBytes += message.size();
    hold({id, std::move(message), std::move(ifLost)});
}

void Sessions::hold(Held held) {
    gathering_.push_back(std::move(held));
    if (gathering_.size() == 1 && onWaiting) onWaiting();
}

void Sessions::beginCommit() {
    committing_ = std::exchange(gathering_, {});
}

void Sessions::endCommit(bool stored) {
    std::vector<Held> due = std::exchange(committing_, {});
    // What gathered during the commit may build on the lost batch, so it is handled as lost too.
    // Emptying the list also makes the first message held again call onWaiting, which asks for the
    // next commit.
    if (!stored) std::ranges::move(std::exchange(gathering_, {}), std::back_inserter(due));
    for (Held& held : due) release(held, stored);
}

// After a loss nothing is sent yet: what stands and what takes the place of the lost wait for the next, empty commit.
// That keeps their order, and keeps a peer from writing before every listener is back in step.
void Sessions::release(Held& held, bool stored) {
    Session* session = find(held.session);
    if (!session) return;
    if (!stored && !held.ifLost) return hold(std::move(held));

    // Fetched before forget(), which destroys the session that holds the pointer.
    Peer& peer = *session->peer;
    if (!held.message) {
        forget(held.session);
        return peer.close();
    }
    // Given back before ifLost() runs, so that a replacement is not counted on top of the message
    // it replaces.
    session->heldBytes -= held.message->size();
    if (stored) {
        peer.send(std::move(*held.message));
    } else {
        held.ifLost();
    }
}

}  // namespace qorva::server
