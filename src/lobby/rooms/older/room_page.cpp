/*
 * Shows the seats of a shared room and passes its button presses on as signals. The seats go
 * through showSeats(), which shortens the names and counts the members for the view. Reports about
 * the room are ignored while the page is closed, whereas the final seats open it if need be.
 */
#include "lobby/rooms/older/room_page.h"

#include "lobby/rooms/older/older_nodes.h"
#include "lobby/shell/display_text.h"
#include "records/help_functions.h"

namespace qorva::lobby {

RoomPage::RoomPage(Shell& shell, const std::string& qml, std::string kind)
    : shell_(shell),
      kind_(std::move(kind)),
      view_(shell.popups, qml, [this](SceneObject& view) { setup(view); }),
      scope_(shell.device.clock()) {}

void RoomPage::setup(SceneObject& view) {
    seats_.emplace(shell_, view, kind_);
    view.child("close_" + kind_).onTap(scope_, [this] { closePressed.emit(); });
    view.child("leave_" + kind_).onTap(scope_, [this] { leavePressed.emit(); });
    for (SceneObject* seat : view.findWithTag("addplayer")) seat->onTap(scope_, [this] { freeSeatPressed.emit(); });
}

void RoomPage::open() {
    shell_.fades.show(*view_);
    // The counts and the flag are reset, so that nothing from an earlier room shows before the
    // first report.
    view_->set("announced", false);
    view_->set("accepted", QVariant(0));
    view_->set("shots", QVariant(0));
    showSeats({seatOf(*shell_.user, 0, 0)});
}

void RoomPage::close() {
    if (isOpen()) shell_.fades.hide(*view_);
}

void RoomPage::setMyPlayerInFirstPlace() {
    // A page that was never made seats the user when it opens.
    if (!seats_ || !shell_.user) return;
    SeatMap seats = seats_->order();
    // Only the first seat is replaced; the others keep what was last shown.
    seats[0] = seatOf(*shell_.user, 0, 0);
    showSeats(seats);
}

void RoomPage::setpendinggamedata(const SharedRoom& room) {
    if (!isOpen()) return;
    kRoomsLog.info("setpendinggamedata");
    view_->set("accepted", static_cast<int>(room.accepted.size()));
    view_->set("shots", room.selectedShots);
    showSeats(room.seats());
}

void RoomPage::showFinalSeats(const SeatMap& seats) {
    if (!isOpen()) open();
    view_->set("announced", true);
    showSeats(seats);
}

void RoomPage::showSeats(SeatMap seats) {
    for (auto& seat : seats) {
        if (seat) seat->username = HelpFunctions::cutText(seat->username, len1);
    }
    // Members fill the seats from the first on, so the first free index is their number: with
    // seats 0 and 1 taken it is 2, and with none free the full count stands in.
    view_->set("members", firstFreeSeat(seats).value_or(rules::kSeatCount));
    seats_->show(seats);
}

}  // namespace qorva::lobby
