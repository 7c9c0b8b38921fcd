/*
 * Plays an app's part in asking for a social game. The constructor queues the user record and the
 * listener, ask writes the request, and announcements gather as events arrive while the io_context
 * runs.
 */
#include "load/applicant.h"

#include "server/component/decision.h"
#include "server/component/nodes.h"
#include "tree/json_text.h"

namespace qorva::load {

namespace nodes = server::nodes;
namespace wire = tree::wire;

tree::Object newUser(const std::string& uid) {
    return {{"id", uid}, {"username", "Guest"}, {"photo", "1"}, {"coins", 100}};
}

tree::Object socialRequest(const std::string& uid, int shots) {
    return {{"playerId", uid},     {"playerName", "Guest"}, {"playerPhoto", "1"},
            {"playerGrade", 0},    {"selectedGrade", 0},    {"selectedShots", shots},
            {"isComputer", false}, {"isVip", false},        {"timeStamp", tree::serverTimestamp()}};
}

Applicant::Applicant(boost::asio::io_context& io, const server::InstanceAddress& address, Guest guest)
    : guest_(std::move(guest)), client_(io, address, guest_.token) {
    client_.onEvent = [this](std::string_view event) {
        // Starts from nothing for each event, so the node holds only what that event brings. It
        // stays null when there is no game, and nothing is noted then.
        tree::Value node;
        wire::applyChanges(node, tree::child(tree::parse(event).value(), "changes"));
        if (!node.is_null()) announcements_.push_back({server::textAt(node, "roomId"), server::textAt(node, "server")});
    };
    client_.request(wire::set(nodes::kUsers / guest_.uid, newUser(guest_.uid)));
    // Requested before any ask, so that the announcement finds a listener.
    client_.request(wire::listen(nodes::kGamesPending / guest_.uid));
}

void Applicant::ask(int shots) {
    // The path holds the uid, so asking again overwrites the earlier request.
    client_.request(wire::set(nodes::kWaitingPlayers / guest_.uid, socialRequest(guest_.uid, shots)));
}

}  // namespace qorva::load
