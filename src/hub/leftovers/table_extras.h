// Earlier forms of things that the table does.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/device.h"
#include "table/online/action_reader.h"
#include "table/online/move_writer.h"
#include "table/online/protocol.h"
#include "table/qorvaplay.h"

namespace qorva::leftovers {

// Lets the logo flash up every few seconds.
void animatelogo(Scope& scope, SceneObject& qorvalogoanim, Random& random);
void playScoreSound(Audio& audio);
void playScoreAlarmSound(Audio& audio);
// Loads the scene "loginpage" without the overlay, if the app has one.
void homebtnclicked(Stage& stage);

// Whether the player has just one card to play; with `onlyFinalCard`, just one card at all.
bool isOnlyCardAvailableToPlay(const rules::HandState& hand, rules::Seat seat, bool onlyFinalCard);

// A developer's switches for the open table, all off until they are set.
class TableSwitches {
public:
    TableSwitches(Clock& clock, table::qorvaplay& table);

    // The local player's only legal card plays itself after half a second; with the second, only the hand's last.
    bool playPlayerLastCardOfColorAutomaticallyEnabled = false;
    bool playPlayerLastCardOfColorAutomatically_onlyfinalCardInGameEnabled = false;
    // The sleep overlay never shows, and against the computer the local player has no more time than it has. Online,
    // this device's moves give the next seat a turn of one second, which the server lets land only where it would let
    // any device give it: for a computer's seat, a seat that has left or is away, and the writer's own.
    bool speedTestPlayingMode = false;
    // Against the computer, the sleep overlay never shows.
    bool testmode = false;
    // Every game ends with the celebration of a seek.
    bool testingSeekFeature = false;

private:
    void hurryLocalPlayer();

    table::qorvaplay& table_;
    double turnLasted_ = 0;
    Scope scope_;
};

// Takes a card out of the hand that holds it, and tells whose that was.
std::optional<rules::Seat> syncplaytable(rules::Hands& hands, rules::Card card);

void resetExitTimesPrefs(Preferences& preferences);

// Records an exit within the game's current action, where no table looks for it any more.
void writeExitGamebytranscation(Scope& scope, const cloud::Reference& game, const std::string& userId, int exits);

// Moves that no table sends any more.
class OlderMoves {
public:
    OlderMoves(Device& device, table::MoveWriter& writer) : device_(device), writer_(writer), scope_(device.clock()) {}

    void addActionToPendingActions(const std::string& key, const Action& action);
    // A new deal that starts the game over.
    void restartgamesocial(const table::Actions& actions);
    // Names the winner of a trick, after a pause.
    void endroundsocial(const table::GameNode& node, const std::string& winnerId);
    // Stores a new deal beside the game's seats, where the server takes it from no player.
    void writegamebytranscation(const cloud::Reference& game, const table::SeatIds& ids, const std::string& lastaction);

    std::map<std::string, Action> pendingActions;

private:
    Action newDeal(const table::Actions& actions);

    Device& device_;
    table::MoveWriter& writer_;
    Scope scope_;
};

// A watch for a late move that asks the connection-check instance every second. Once that answers, it has the node
// read anew after the move's time, and reloads the table if that brings no move either. Destroy it when one arrives.
class OlderEmergency {
public:
    OlderEmergency(Device& device, table::ActionReader& reader, Game gametoplay, double interval);

    void syncactionsnow();
    void returnGame();

private:
    void delayInvokeSyncAction();

    Device& device_;
    table::ActionReader& reader_;
    Game gametoplay_;
    bool returning_ = false;
    Scope scope_;
};

}  // namespace qorva::leftovers
