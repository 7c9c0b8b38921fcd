/*
 * Shows the user's rooms in a page that follows the database while it is open. Opening subscribes,
 * each snapshot rebuilds the cells, and closing ends the subscription; presses go out as signals
 * for the owner to act on.
 */
#include "lobby/rooms/older/my_rooms.h"

#include <algorithm>

#include "lobby/rooms/older/older_nodes.h"

namespace qorva::lobby {

MyRooms::MyRooms(Shell& shell)
    : shell_(shell),
      myroomstab_(shell.popups, "lobby/rooms/older/MyRoomsView.qml", [this](SceneObject& view) { setup(view); }),
      scope_(shell.device.clock()) {}

void MyRooms::setup(SceneObject& view) {
    // The list needs the positioner inside the view, so it exists from here on and not from
    // construction.
    myroomslist_.emplace(view, "myroomslist", "lobby/rooms/older/MyRoomCell.qml");
    view.child("openaddroompage").onTap(scope_, [this] { newRoomPressed.emit(); });
    view.child("opensearchview").onTap(scope_, [this] { searchPressed.emit(); });
    view.child("closemyrooms").onTap(scope_, [this] {
        shell_.playClicksound();
        closemyrooms();
    });
}

void MyRooms::openmyrooms() {
    // The view comes first, because handling a snapshot uses the list that setup makes.
    shell_.fades.show(*myroomstab_);
    readgetmyrooms();
}

void MyRooms::readgetmyrooms() {
    kRoomsLog.info("readgetmyrooms");
    refreadgetmyrooms_ = nodes::myRooms(shell_.device, shell_.userId()).onValue([this](const auto& entries) {
        if (succeeded(entries)) HandlegetmyroomsChanged(*entries);
    });
}

void MyRooms::closemyrooms() {
    refreadgetmyrooms_.reset();
    // The test lets this be called when the page is not open.
    if (myroomstab_.open()) shell_.fades.hide(*myroomstab_);
}

void MyRooms::HandlegetmyroomsChanged(const cloud::Snapshot& entries) {
    // Each snapshot carries all the entries, so cells that stayed would appear twice.
    clearroomslist();
    myroomstab_->child("noRooms").setActive(!entries.exists());
    for (const cloud::Snapshot& entry : entries.children()) {
        Room room;
        room.id = entry.child("roomid").text();
        room.roomname = entry.child("roomname").text();
        addroominmyrooms(room);
    }
    scope_.invoke("scrolltolastroom", 0.2, [this] { scrolltolastroom(); });
}

void MyRooms::addroominmyrooms(const Room& roomdata) {
    SceneObject& cell = myroomslist_->add();
    cell.setName("myroom_" + roomdata.id.str());
    cell.setTag("myroom");
    cell.child("name").setText(roomdata.roomname.str());
    cell.onTap(scope_, [this, roomdata] { roombtnclicked.emit(roomdata); });
}

void MyRooms::scrolltolastroom() {
    SceneObject& scroll = myroomstab_->child("myroomsscroll");
    // With 900 of content in a height of 600 this scrolls to 300. With 400 the difference is -200,
    // and the list stays at 0.
    scroll.set("contentY", std::max(0.0, scroll.property("contentHeight").toDouble() - scroll.height()));
}

}  // namespace qorva::lobby
