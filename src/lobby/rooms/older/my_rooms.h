#pragma once

#include <optional>

#include "lobby/rooms/older/cell_list.h"
#include "lobby/shell/shell.h"

namespace qorva::lobby {

// The page that lists the rooms which the user has made or accepted, live while it is open.
class MyRooms {
public:
    explicit MyRooms(Shell& shell);

    void openmyrooms();
    void closemyrooms();

    Signal<const Room&> roombtnclicked;
    Signal<> newRoomPressed;
    Signal<> searchPressed;

private:
    void setup(SceneObject& view);
    void readgetmyrooms();
    void HandlegetmyroomsChanged(const cloud::Snapshot& entries);
    void addroominmyrooms(const Room& roomdata);
    void scrolltolastroom();
    void clearroomslist() { myroomslist_->clear(); }

    Shell& shell_;
    LazyView myroomstab_;
    std::optional<CellList> myroomslist_;
    Subscription refreadgetmyrooms_;
    Scope scope_;
};

}  // namespace qorva::lobby
