#pragma once

#include <optional>

#include "lobby/rooms/older/cell_list.h"
#include "lobby/shell/shell.h"

namespace qorva::lobby {

// Finds players by the beginning of their name, and shows a found player's card.
class PlayerSearch {
public:
    explicit PlayerSearch(Shell& shell);

    void opensearchview();
    void closesearchview();
    void openprofile(const User& userdata);

    Signal<const User&> clickonplayersearch;

private:
    void setup(SceneObject& view);
    void get20users();
    void searchusersbyname();
    void read(const cloud::Query& query);
    void setUserAtSearchList(const cloud::Snapshot& records);

    Shell& shell_;
    LazyView playersearchview_;
    std::optional<CellList> playersearchlist_;
    // Only the answer to the last search counts.
    Scope reading_;
    Scope scope_;
};

}  // namespace qorva::lobby
