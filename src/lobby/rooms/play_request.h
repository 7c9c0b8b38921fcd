#pragma once

#include <functional>
#include <string>

#include "lobby/rooms/game_entry.h"
#include "moves/held_seat.h"
#include "platform/cloud/reference.h"

namespace qorva::lobby {

// One wait for a game from the matchmaker, social or private: the request, the server's announcement and the
// reading of the game. It ends in the hand-off, in end() or in a forced close, which shows the alert.
class PlayRequest {
public:
    struct Events {
        // From here on the user is seated in the game, and there is no room left to leave.
        std::function<void()> announced;
        std::function<void(const SeatMap&)> finalSeats;
        // The request has ended, and the alert or the offer to continue the user's game is up: leave the room and go
        // back to the dialog's first page.
        std::function<void()> forceClosed;
        // The final seats go to the social waiting room.
        bool socialSeats = false;
    };
    using Step = std::function<void()>;

    // How long the server may take over a game that it has been asked to start.
    static constexpr double kPatienceSeconds = 20;

    PlayRequest(Shell& shell, GameEntry& entry, Events events);

    void begin();
    // Drops the listener and every step that is still under way. Should the server have seated the user in a game
    // all the same, by this request or by an earlier one, that game is offered to be continued.
    void end();
    void forceClose(const std::string& methodName, const std::string& failure = "");

    // Empties a pending node, so that what the next listener finds there answers this request.
    void clear(const cloud::Reference& pending, const std::string& methodName, Step next);
    // The same for the announcement, unless it may tell of a game that the user has missed: this request then leads
    // into that game, and not into a second one.
    void clearGamesPending(Step next);
    // Listens for the announcement; `next` runs once the listener stands.
    void getGameSync(Step next);
    // Writes the player's request under a fresh key. A private start names its room.
    void addToWaitingPlayersList(const WaitingPlayer& player, const std::string& methodName,
                                 const Text& privateRoomId = {});
    // Forces the close unless the game is announced in time.
    void expectGameWithin(double seconds, const std::string& methodName);

    bool running() const { return running_; }
    bool announced() const { return announced_; }
    // For the flow's own steps, which then end with the request, or when its game is announced.
    Scope& scope() { return scope_; }

private:
    void HandlegetGameSyncValueChanged(const cloud::Result<cloud::Snapshot>& pending);
    void readFailed(GameEntry::Failure failure);
    void seatedElsewhere(const moves::HeldSeat& held);

    Shell& shell_;
    GameEntry& entry_;
    Events events_;
    Step onceListening_;
    bool running_ = false;
    bool announced_ = false;
    Scope scope_;
};

}  // namespace qorva::lobby
