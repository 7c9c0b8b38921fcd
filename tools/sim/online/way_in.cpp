/*
 * Moves each simulated phone from the hub or lobby into a game by reading the active scene objects
 * and pressing buttons by name. One guide routine per person waits a random while, takes a new
 * Glance and hands it to the step for the current scene. The routines share the private-or-social
 * choice, the codes typed by friends, and party_. lookForGame runs apart from them, fills party_
 * from the server and gives people their seats; from then on the lobby steps ask for no further
 * game.
 */
#include "sim/online/way_in.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

#include "harness/screen.h"
#include "records/consts.h"

namespace qorva::sim {

// What shows on a phone at one moment, by name.
class WayIn::Glance {
public:
    // A phone that is not running gives an empty glance, on which nothing shows and no tap works.
    // The pointers lead into the live scene, so a glance must not be kept across a wait.
    explicit Glance(Phone& phone) : phone(phone) {
        if (phone.running()) takeIn(phone.device().stage().root());
    }

    SceneObject* find(const std::string& name) const {
        const auto found = shown_.find(name);
        return found == shown_.end() ? nullptr : found->second;
    }
    bool shows(const std::string& name) const { return shown_.contains(name); }
    // Presses it where it can be reached. Where a notice or a dialog covers it, that is closed instead, as a person
    // would, and this glance presses nothing more: what shows has changed.
    bool tap(const std::string& name) const {
        // True means the turn was used, not that this button was pressed: closing a cover counts
        // too. Later taps on the same glance then return false, so a chain such as choosing the
        // hands and then playing stops by itself.
        if (closedCover_ || !shows(name)) return false;
        Input& input = phone.device().input();
        SceneObject& wanted = *find(name);
        if (input.tap(wanted)) return true;
        // A button that is disabled is not taken for a covered one, so nothing is closed on its
        // account.
        SceneObject* closer = wanted.interactableInHierarchy() ? screen::closerOver(phone.device(), wanted) : nullptr;
        closedCover_ = closer != nullptr && input.tap(*closer);
        return closedCover_;
    }

    Phone& phone;

private:
    void takeIn(const SceneObject& parent) {
        for (SceneObject* object : parent.childObjects()) {
            // An inactive object hides its whole subtree. Among active objects of the same name,
            // the one visited last is kept.
            if (!object->active()) continue;
            shown_[object->name()] = object;
            takeIn(*object);
        }
    }

    std::map<std::string, SceneObject*> shown_;
    mutable bool closedCover_ = false;
};

// random_ is declared before isPrivate_, which draws from it. scope_ is declared last and so
// destroyed first, before the members that the routines use. The routines and typedCodes_ keep
// pointers to the people, who must therefore stay where they are in memory.
WayIn::WayIn(World& world, Participants& people, const rules::GameRules& rules)
    : world_(world),
      people_(people),
      rules_(rules),
      random_(world.random()()),
      isPrivate_(random_.chance(0.5)),
      scope_(world.clock()) {
    for (Participant& person : people) {
        launch(person);
        scope_.start(guide(&person));
    }
}

void WayIn::launch(Participant& person) const {
    person.phone.launch(rules_.gameName == rules::GameName::TARNEEB ? Edition::Hub : Edition::Standard);
}

void WayIn::lookForGame() {
    if (!world_.server().running()) return;
    for (const cloud::Snapshot& entry : world_.server().get("QorvaGame/RunningGames").children()) {
        // The first game in play is kept for good; later entries and later calls skip this part.
        // With four people and a game of three seats, seatsEverybody_ stays false and nobody is
        // given a seat.
        if (party_ || entry.child("state").text() != "playing") continue;
        party_ = {&world_, entry.key(), entry.child("server").text(), rules_.gameName};
        for (const rules::Seat seat : rules::kSeats) {
            party_->ids[seat] = party_->get("players/" + std::to_string(seat) + "/playerId").text();
        }
        seatsEverybody_ = std::cmp_equal(entry.child("seats").childrenCount(), people_.size());
    }
    if (!seatsEverybody_) return;
    for (Participant& person : people_) {
        const auto named = [&](rules::Seat seat) {
            return party_->get("players/" + std::to_string(seat) + "/playerName").text() == person.name;
        };
        // People are matched to seats by the name typed at sign-in, so names must be unique: two
        // people of one name would both count two seats and end here.
        if (std::ranges::count_if(rules::kSeats, named) != 1) throw std::runtime_error("somebody has no seat, or two");
        person.seat = *std::ranges::find_if(rules::kSeats, named);
    }
}

// The loop goes on while a game is played and merely waits in other scenes, so a person who lands
// in the lobby again is picked up without a new start.
Routine WayIn::guide(Participant* person) {
    while (!person->left) {
        co_await seconds(random_.real(0.3, 1.5));
        Phone& phone = person->phone;
        if (phone.in(scenes::kHubMenu)) {
            passHub(*person, Glance(phone));
        } else if (phone.in(scenes::kLobby)) {
            passLobby(*person, Glance(phone));
        }
    }
}

// Tells whether the sign-in holds the screen.
bool WayIn::signIn(const Participant& person, const Glance& screen) {
    if (screen.tap("hideNoInternet")) return true;
    if (!screen.shows("loginview")) return false;
    if (screen.shows("NameInputText") && screen.shows("setmynamebtn")) {
        person.phone.type("NameInputText", person.name);
        if (screen.tap("setmynamebtn")) return true;
    }
    // Reached also when the name could not be confirmed. The result does not matter: while the
    // login view is up, the caller must press nothing else.
    screen.tap("loginguestbtn");
    return true;
}

// The play button asks for the sign-in first.
void WayIn::passHub(const Participant& person, const Glance& screen) {
    if (signIn(person, screen)) return;
    screen.tap(screen.shows("descriptionView") ? "description_PlayButton" : "tile_tarneeb");
}

void WayIn::passLobby(const Participant& person, const Glance& screen) {
    // The order matters: party_ is tested after the continue button, so a person thrown back can
    // still return to the made game, but nobody asks for a second one.
    if (signIn(person, screen) || screen.tap("continueLastGameBtn") || party_) return;
    if (!screen.shows(isPrivate_ ? "privateGameDialogue" : "SocialGameDialogue")) {
        screen.tap(isPrivate_ ? "privateButton" : "socialButton");
    } else if (!isPrivate_) {
        askForSocialGame(screen);
    } else if (&person == &people_.front()) {
        hostPrivateRoom(screen);
    } else {
        joinPrivateRoom(person, screen);
    }
}

// They have agreed to ask at about the same time.
void WayIn::askForSocialGame(const Glance& screen) {
    // Looks at everybody's phone afresh. One that is restarting shows nothing, so the others hold
    // back until it is in the dialogue again.
    const auto isReady = [](const Participant& person) { return Glance(person.phone).shows("SocialGameDialogue"); };
    if (!screen.shows("playSocialBtn") || !std::ranges::all_of(people_, isReady)) return;
    if (chooseHands(screen, "")) screen.tap("playSocialBtn");
}

void WayIn::hostPrivateRoom(const Glance& screen) {
    if (screen.shows("createRoomBtn")) {
        if (chooseHands(screen, "_private")) screen.tap("createRoomBtn");
        return;
    }
    // The leave button alone is not enough, as a friend may still sit in an earlier room; the code
    // they typed must be the one the host shows now.
    const auto hasJoined = [&, code = roomCode()](const Participant& friendOfHost) {
        return typedCodes_[&friendOfHost] == code && Glance(friendOfHost.phone).shows("leaveRoomBtn");
    };
    if (!std::ranges::all_of(people_ | std::views::drop(1), hasJoined)) return;
    // With every friend in, half the looks try a swap instead of starting, so on average one
    // attempt comes before the start.
    if (random_.chance(0.5)) return swapSeats(screen);
    screen.tap("createGameBtn");
}

void WayIn::joinPrivateRoom(const Participant& person, const Glance& screen) {
    const std::string code = roomCode();
    if (code.empty()) return;
    if (screen.shows("enterRoomBtn") && screen.find("enterRoomBtn")->interactable()) {
        person.phone.type("enterCodelbl", code);
        // A friend who typed 12 while the host now shows 34 leaves the old room below, and enters
        // 34 once the button can be pressed again.
        if (screen.tap("enterRoomBtn")) typedCodes_[&person] = code;
    } else if (typedCodes_[&person] != code) {
        screen.tap("leaveRoomBtn");
    }
}

// Tarneeb offers no choice.
bool WayIn::chooseHands(const Glance& screen, const std::string& suffix) const {
    if (rules_.gameName == rules::GameName::TARNEEB) return true;
    const int hands = rules_.TOTALSHOTS;
    // Five hands in a private room give FiveShotBtn_private; any count but 1 and 5 takes the score
    // button.
    return screen.tap((hands == 1 ? "OneShotBtn" : hands == 5 ? "FiveShotBtn" : "scoreShotBtn") + suffix);
}

void WayIn::swapSeats(const Glance& screen) {
    SceneObject* avatar = screen.find("avatar" + std::to_string(random_.between(1, 4)) + "_private");
    SceneObject* place = screen.find("place" + std::to_string(random_.between(1, 4)) + "_private");
    // The drawn avatar or place may not be on screen; then this look does nothing and a later one
    // draws again.
    if (avatar && place) screen.phone.device().input().drag(*avatar, place->worldPosition());
}

std::string WayIn::roomCode() const {
    // The glance ends with this statement, but the label belongs to the phone's scene and can
    // still be read.
    const SceneObject* label = Glance(people_.front().phone).find("privateRoomIdLbl");
    return label ? label->text() : "";
}

}  // namespace qorva::sim
