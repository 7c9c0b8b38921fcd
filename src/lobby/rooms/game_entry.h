#pragma once

#include <functional>
#include <string>

#include "lobby/rooms/seat_record.h"
#include "lobby/shell/shell.h"
#include "platform/cloud/result.h"

namespace qorva::lobby {

// Every way into an online game ends here: the game's record is read and handed to the table. The game is
// remembered in the preferences by the record's own id as soon as the record is read. Until then an announced game
// is expected, and a read that fails for want of a connection leaves it to the watch for a missed game.
class GameEntry {
public:
    enum class Origin { Request, LastGame };
    enum class Failure {
        Unreachable,  // the game may well be running
        Unavailable,  // it is gone, or not ours to read
        Unreadable,   // it is there, but not a whole game
        NeedsUpdate,  // the update view has been shown
    };
    struct Outcome {
        // With the game's seats, just before the hand-off.
        std::function<void(const SeatMap&)> ready;
        std::function<void(Failure)> failed;
        // The seats go to the social waiting room, where a game whose seat does not tell its VIP flag is unreadable.
        bool socialSeats = false;
    };

    explicit GameEntry(Shell& shell) : shell_(shell), missedGame_(shell.device.clock()), scope_(shell.device.clock()) {}

    void getGameDataById(const std::string& gameId, const std::string& server, Origin origin, Outcome outcome);
    // Opens the table on the game after a moment. Of several games the first counts.
    void setgamedata(const Game& game, bool enablelastgameset);

    void setCurrentNetworkGameIdKey(const std::string& id, const std::string& server);
    void removeCurrentNetworkGameIdKey();

    // From here on the server may seat the user at any moment, also after the app has been closed.
    void expectGame();
    // Whether an earlier request of this user may have won a seat that they have not been told of.
    bool expectsGame() const;
    // A request that broke off may still have won a seat. Its game is remembered once the server can tell of it.
    void watchForMissedGame();
    // A new request supersedes whatever is still being found out about earlier ones, until it ends.
    void beginRequest();
    // However a request ended, what it superseded goes on: the watch for a missed game, and through requestEnded
    // the check of a remembered one.
    void endRequest();

    Signal<> missedGameFound;
    Signal<> requestBegan;
    Signal<> requestEnded;

private:
    void startplaygamesocial(const Game& game);
    void lookOnceMore();
    // Tells whether the announcement names a game, which is then remembered and offered.
    bool rememberMissedGame(const cloud::Snapshot& pending);

    Shell& shell_;
    bool handingOff_ = false;
    Scope missedGame_;
    Scope scope_;
};

// Whether a call failed for want of a connection, and not by the server's word.
bool isConnectionFailure(const cloud::Error& error);

}  // namespace qorva::lobby
