/*
 * Builds the table's starting state from the preferences, with a guest or a default game standing
 * in for a record that cannot be read.
 */
#include "table/table_state.h"

#include "platform/device/preferences.h"
#include "records/q_serializer.h"

namespace qorva::table {
namespace {

User guest() {
    User user;
    user.username = "Guest";
    user.id = "Guest";
    user.photo = "1";
    return user;
}

}  // namespace

TableState TableState::load(const Preferences& preferences) {
    TableState state;
    state.user = qSerializer::LoadIfReadable<User>(preferences, qSerializer::kMyUser).value_or(guest());
    if (preferences.getInt("social") != 0) {
        state.gametoplay = qSerializer::LoadIfReadable<Game>(preferences, qSerializer::kGameToPlay).value_or(Game());
        // Any type other than exactly "Private", an empty one included, makes the game social.
        state.currentGameType = state.gametoplay.type == "Private" ? GameType::PRIVATE : GameType::SOCIAL;
        // The record decides, so that every device plays the same game.
        state.rules = rules::GameRules::ofHands(state.gametoplay.shots);
    } else {
        state.rules.TOTALSHOTS = preferences.getInt("TotalShots");
        // A missing name counts as qorva; any other name selects Tarneeb.
        state.rules.gameName =
            preferences.getString("GameName", "qorva") == "qorva" ? GameName::QORVA : GameName::TARNEEB;
    }
    // The auction has a game name of its own, so it is set once either branch has settled the
    // rules.
    state.hand.auction.gameName = state.rules.gameName;
    return state;
}

}  // namespace qorva::table
