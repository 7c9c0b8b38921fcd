/*
 * Edits user records in the cloud through transactions and logs how each one went. The edits share
 * one wrapper, which applies a change only to a record that is a map. A search by email feeds the
 * ids it finds into the coin edit, so one call can start several transactions. Answers arrive
 * later, under the object's own scope or, for the action record, the caller's.
 */
#include "hub/leftovers/maintenance.h"

#include "hub/leftovers/log.h"
#include "records/consts.h"
#include "tree/value.h"

namespace qorva::leftovers {
namespace {

// A transaction's body that edits a record, and clears any other value.
auto onRecord(std::function<void(tree::Object&)> edit) {
    return [edit = std::move(edit)](cloud::Value& node) {
        // Both branches commit. An id without a record therefore stays null, and does not become a
        // user that holds nothing but the edited field.
        node.is_object() ? edit(node.get_object()) : node.emplace_null();
        return cloud::Verdict::Commit;
    };
}

}  // namespace

Maintenance::Maintenance(Clock& clock, cloud::Database& database, lobby::Alert& alert)
    : users_(database.reference(Consts::USERS_TAG)), alert_(alert), scope_(clock) {}

void Maintenance::increasePlayerByPoints() {
    kLog.info("increasePlayerByPoints");
}

void Maintenance::getPlayerByEmail(const std::string& email, int points) {
    kLog.info("getPlayerByEmail");
    users_.orderByChild("email").equalTo(cloud::Value(email)).get(scope_, [this, points](const auto& matches) {
        // A failed query alerts the operator and ends here, before any record is touched.
        if (!matches) return alert_.showAlert(lobby::CONNECTION_CANCELED);
        for (const cloud::Snapshot& match : matches->children()) {
            kLog.info("username= ", match.child("username").text());
            // The record's own "id" field chooses what is edited, not the key under which the
            // match was found.
            IncreasePlayerScoreByTransaction(match.child("id").text(), points);
        }
        // Whether there were any or not.
        kLog.info("no user with such email id");
    });
}

// Whatever the points, the coins become one figure: the tool sets a user's coins, and adds nothing.
void Maintenance::IncreasePlayerScoreByTransaction(const std::string& playerId, int /*points*/) {
    kLog.info("IncreasePlayerScoreByTransaction");
    // The id becomes a step in a database path, so one that cannot be a key is dropped before a
    // reference is built from it.
    if (!tree::isValidKey(playerId)) return;
    const auto set = onRecord([](tree::Object& user) {
        // The old figure is read just for the log: a user with 300 coins and a user with none both
        // end at 16850.
        const auto coins = tree::asInteger(user[Consts::COINS_TAG]);
        coins ? kLog.info("old Coins = ", *coins) : kLog.info("no Coins  ");
        user[Consts::COINS_TAG] = kCoinsSet;
    });
    users_.child(playerId).transact(scope_, set, [](const auto& user) {
        if (!user) return kLog.info("failed OnIncreasePlayerScoreByTransaction");
        kLog.info("OnIncreasePlayerScoreByTransaction successfully");
        if (user->hasChild(Consts::COINS_TAG)) kLog.info("new coins", user->child(Consts::COINS_TAG).text());
    });
}

void Maintenance::blockPlayerByTransaction(const std::string& playerId, bool setBlocked) {
    kLog.info("BlockPlayerByTransaction");
    if (!tree::isValidKey(playerId)) return;
    const auto block = onRecord([setBlocked](tree::Object& user) {
        // Unblocking writes null and not false.
        user["blocked"] = setBlocked ? cloud::Value(true) : cloud::Value();
        kLog.info(setBlocked ? "True" : "False", " block User ", tree::asText(user["username"]).value_or(""));
    });
    users_.child(playerId).transact(scope_, block, [](const auto& user) {
        kLog.info("blockPlayerByTransaction ", user ? "success" : "failed" + faultText(user.error()));
    });
}

void GameApi::setScoreForPlayer(Scope& scope, cloud::Database& database, const Player& player) {
    const auto tidy = onRecord([](tree::Object& action) {
        // Looking up a missing key inserts a null under it, and the erase takes that out again, so
        // an action without the tag gains nothing.
        if (!action[Consts::EXITEDPLAYERS_TAG].is_object()) action.erase(Consts::EXITEDPLAYERS_TAG);
    });
    const cloud::Reference user = database.reference(Consts::gameNameSuffix + Consts::USERS_TAG).child(player.id.str());
    user.child("actions/current action").transact(scope, tidy, [](const auto& result) {
        if (!result) kLog.info(faultText(result.error()));
    });
}

}  // namespace qorva::leftovers
