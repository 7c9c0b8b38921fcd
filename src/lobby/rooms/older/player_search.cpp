/*
 * Lists players whose name begins with a typed text. Opening the page reads without a filter, and
 * submitting a text reads a range of names; both go through read(), which drops the answer still
 * awaited, so a slow earlier answer cannot replace a later one. An answer rebuilds the list from
 * nothing, and a tap on a cell emits that player for the owner to act on. The reads live in
 * reading_, the taps in scope_, so a new search cancels the first without touching the second.
 */
#include "lobby/rooms/older/player_search.h"

#include "lobby/rooms/older/older_nodes.h"
#include "lobby/shell/display_text.h"
#include "platform/engine/text_input.h"

namespace qorva::lobby {
namespace {

// The store holds every player; a list holds what a person would scroll through.
constexpr std::size_t kMostResults = 100;
constexpr int kNameLength = 8;
// Sorts after every letter.
const std::string kLastCharacter = "\uF8FF";

}  // namespace

PlayerSearch::PlayerSearch(Shell& shell)
    : shell_(shell),
      playersearchview_(shell.popups, "lobby/rooms/older/PlayerSearchView.qml",
                        [this](SceneObject& view) { setup(view); }),
      reading_(shell.device.clock()),
      scope_(shell.device.clock()) {}

void PlayerSearch::setup(SceneObject& view) {
    playersearchlist_.emplace(view, "playersearchlist", "lobby/rooms/older/PlayerCell.qml");
    view.child("closesearchview").onTap(scope_, [this] { closesearchview(); });
    view.child("searchusersbyname").onTap(scope_, [this] { searchusersbyname(); });
    view.child<TextInput>("searchfield").submitted.connect(scope_, [this](const auto&) { searchusersbyname(); });
}

void PlayerSearch::opensearchview() {
    shell_.fades.show(*playersearchview_);
    playersearchview_->child("searchfield").setText("");
    get20users();
}

void PlayerSearch::closesearchview() {
    if (!playersearchview_.open()) return;
    // An answer that is still under way is dropped with the page; otherwise it would fill the
    // list, or raise the connection alert, after the user has left.
    reading_.reset();
    playersearchview_->child<TextInput>("searchfield").setEditing(false);
    shell_.fades.hide(*playersearchview_);
}

void PlayerSearch::get20users() {
    // The number in the name is not the limit: read() caps this query at kMostResults too.
    read(nodes::usersByName(shell_.device).orderByChild("username"));
}

// Without a text there is nothing to search for: the spinner shows, and the list stays as it is.
void PlayerSearch::searchusersbyname() {
    const std::string text = playersearchview_->child("searchfield").text();
    if (text.empty()) {
        reading_.reset();
        playersearchview_->child("noPlayers").setActive(false);
        return playersearchview_->child("loading").setActive(true);
    }
    const cloud::Query byName = nodes::usersByName(shell_.device).orderByChild("username");
    // Both ends of the range are included. For "sam" it runs from "sam" to "sam" followed by
    // U+F8FF, so "samir" lies inside it and "san" outside.
    read(byName.startAt(tree::Value(text)).endAt(tree::Value(text + kLastCharacter)));
}

void PlayerSearch::read(const cloud::Query& query) {
    reading_.reset();
    playersearchview_->child("loading").setActive(true);
    playersearchview_->child("noPlayers").setActive(false);
    // The limit counts from the end of the name order, so of 150 matches the last 100 are listed
    // and the first 50 are not.
    query.limitToLast(kMostResults).get(reading_, [this](const auto& records) {
        playersearchview_->child("loading").setActive(false);
        succeeded(records) ? setUserAtSearchList(*records) : shell_.alert.showAlert(CONNECTION_ERROR);
    });
}

void PlayerSearch::setUserAtSearchList(const cloud::Snapshot& records) {
    playersearchlist_->clear();
    playersearchview_->child("playersearchscroll").set("contentY", 0.0);
    playersearchview_->child("noPlayers").setActive(!records.exists());
    for (const cloud::Snapshot& record : records.children()) {
        if (!record.hasChild("username")) continue;
        User user(record.child("username").text(), {}, record.child("id").text(), 0);
        user.photo = record.child("photo").text();

        SceneObject& cell = playersearchlist_->add();
        cell.setName("player_" + user.id.str());
        cell.setTag("foundplayer");
        showPlayer(shell_.pictures, cell, "playerimage", user, kNameLength);
        // The handler keeps its own copy of the player, since `user` ends with this turn of the
        // loop.
        cell.onTap(scope_, [this, user] { clickonplayersearch.emit(user); });
    }
}

void PlayerSearch::openprofile(const User& userdata) {
    shell_.openprofile.emit(userdata);
}

}  // namespace qorva::lobby
