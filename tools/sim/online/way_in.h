#pragma once

#include <map>

#include "sim/online/participant.h"

namespace qorva::sim {

// How the simulated people get to their table, and back to it. Each looks at the screen every so often and presses
// what leads on from there: through the hub for Tarneeb, the guest sign-in, a social game or the first person's private
// room, and "continue". So whoever is thrown back by an alert or a restart simply asks again.
class WayIn {
public:
    // Starts everybody's app.
    WayIn(World& world, Participants& people, const rules::GameRules& rules);

    // The person's app starts, in the edition that offers the game.
    void launch(Participant& person) const;

    // After every frame, until the matchmaker has made a game.
    void lookForGame();
    // The first game that was made. After a mishap it may lack some of the people.
    const std::optional<OnlineParty>& party() const { return party_; }
    bool seatsEverybody() const { return seatsEverybody_; }

private:
    class Glance;

    Routine guide(Participant* person);
    bool signIn(const Participant& person, const Glance& screen);
    void passHub(const Participant& person, const Glance& screen);
    void passLobby(const Participant& person, const Glance& screen);
    void askForSocialGame(const Glance& screen);
    void hostPrivateRoom(const Glance& screen);
    void joinPrivateRoom(const Participant& person, const Glance& screen);
    bool chooseHands(const Glance& screen, const std::string& suffix) const;
    void swapSeats(const Glance& screen);
    // What the first person's screen shows; empty while they have no room.
    std::string roomCode() const;

    World& world_;
    Participants& people_;
    rules::GameRules rules_;
    Random random_;
    bool isPrivate_;
    std::map<const Participant*, std::string> typedCodes_;
    std::optional<OnlineParty> party_;
    bool seatsEverybody_ = false;
    Scope scope_;
};

}  // namespace qorva::sim
