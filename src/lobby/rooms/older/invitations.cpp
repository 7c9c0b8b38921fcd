/*
 * Sends room invitations as notification records and brings up those addressed to the current
 * user. A live listener refills the waiting list from each snapshot, and a timer tries once a
 * second to show the first one. Showing needs the sender's name, which is read just before.
 */
#include "lobby/rooms/older/invitations.h"

#include <algorithm>

#include "lobby/account/push_messages.h"
#include "lobby/account/user_record.h"
#include "lobby/rooms/older/older_nodes.h"
#include "lobby/shell/display_text.h"

namespace qorva::lobby {

Invitations::Invitations(Shell& shell) : shell_(shell), scope_(shell.device.clock()) {
    shell.servicesReady.connect(scope_, [this] { listen(); });
    shell.userChanged.connect(scope_, [this] { listen(); });
}

void Invitations::sendaddroomnotification(const std::string& to, const std::string& roomid) {
    Notification invitation("", kRoomRequest);
    invitation.from = shell_.userId();
    invitation.to = to;
    invitation.title = "Room request";
    invitation.gameid = roomid;
    writenotificationto(shell_.device.cloud().database(), scope_, invitation);
}

void Invitations::discard(const Notification& invitation) {
    if (!invitation.id.empty())
        nodes::notifications(shell_.device, shell_.userId()).child(invitation.id.str()).remove(scope_);
}

void Invitations::listen() {
    // Both the services and a change of user lead here. Whichever comes first, listening starts
    // once both are in place, and a repeat for the same user keeps the running listener.
    if (!shell_.cloudDependencyChecked || shell_.userId() == listeningAs_) return;
    listeningAs_ = shell_.userId();
    waiting_.clear();
    listener_.reset();
    if (listeningAs_.empty()) return;
    listener_ = nodes::notifications(shell_.device, listeningAs_).onValue([this](const auto& records) {
        if (succeeded(records)) receive(*records);
    });
}

void Invitations::receive(const cloud::Snapshot& records) {
    // A snapshot holds the whole list, so the queue is rebuilt and withdrawn invitations drop out.
    // shown_ keeps those already seen from returning.
    waiting_.clear();
    for (const cloud::Snapshot& record : records.children()) {
        if (record.child("type").text() != kRoomRequest || shown_.contains(record.key())) continue;
        Notification& invitation = waiting_.emplace_back("", kRoomRequest);
        invitation.id = record.key();
        invitation.from = record.child("from").text();
        invitation.title = record.child("title").text();
        invitation.gameid = record.child("gameid").text();
    }
    scope_.cancelInvoke("showNext");
    if (!waiting_.empty()) scope_.invokeRepeating("showNext", 0, 1, [this] { showNext(); });
}

void Invitations::showNext() {
    if (waiting_.empty()) return scope_.cancelInvoke("showNext");
    // The invitation keeps its place, and the next tick tries again.
    if (shell_.notices.showing() || std::ranges::any_of(shell_.playDialogs.childObjects(), &SceneObject::active))
        return;

    // A copy, because a new snapshot may clear the queue while the name is being read.
    const Notification invitation = waiting_.front();
    userRecord(shell_.device, invitation.from).child("username").get(scope_, [this, invitation](const auto& name) {
        // A notice may have opened during the read, so this is asked again. The insert comes last:
        // a failed read or a busy view leaves the invitation unmarked for another try, and of two
        // overlapping reads the second finds the id taken.
        if (!succeeded(name) || shell_.notices.showing() || !shown_.insert(invitation.id).second) return;
        std::erase(waiting_, invitation);
        Notification notice = invitation;
        notice.text = "وصلتك دعوة للعب في غرفة\n" + shortStr(name->text());
        notice.btn_text = "قبول";
        shell_.notices.handleNotification(notice);
    });
}

}  // namespace qorva::lobby
