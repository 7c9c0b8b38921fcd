#pragma once

#include <optional>

#include "platform/cloud/account.h"
#include "platform/cloud/reference.h"
#include "platform/device.h"
#include "records/records.h"
#include "services/startup.h"

// An account's record "Users/<uid>" and its copy on the device, "MyUser". The lobby (Edition::Standard) and the
// hub's sign-in screen (Edition::Hub) differ only in a new account's pictures and coins.
namespace qorva::lobby {

// A new account's coins: the lobby's, and the hub's sign-in screen's. The server takes no other figure.
inline constexpr int DEFAULT_COINS = 100;
inline constexpr int HUB_NEW_ACCOUNT_COINS = 2300;

cloud::Reference userRecord(Device& device, const std::string& id);

inline bool isGuest(const User& user) {
    return user.accountType == "Guest";
}

// The address of a Facebook user's square picture.
std::string getFBImageLinkFromId(const Settings& settings, const std::string& id, int pixels = 200);

// `user` with the name, ids and picture of the account that has just signed in. The last linked provider counts.
User getuserdata(User user, const cloud::Account& account, Edition edition, const Settings& settings);

// One transaction on the record. A missing record is created, always without a name.
struct RecordWrite {
    User userx;
    Edition edition = Edition::Standard;
    // Gives a record that has no name the user's.
    bool setusernamebool = false;
    // Replaces the name.
    bool isChangingName = false;
    // Replaces the name, the ids, the pictures and the account type.
    bool linkWithCurrentAnonUser = false;

    void apply(cloud::Value& node) const;
    // Whether the record that this write left still wants a name: it has none, or a link has left it a guest's.
    bool asksForName(const cloud::Snapshot& written) const;
};

// Does nothing for a user without an id.
void writeplayerbytranscation(Device& device, Scope& scope, RecordWrite write, cloud::SnapshotCallback done);
// Takes over what the record says of who the user is.
void copyRecord(const cloud::Snapshot& record, User& user);

// The stored user. One that is unreadable or has no id counts as none; one whose sign-in the device no longer holds
// is forgotten.
std::optional<User> loaduser(Device& device);
void saveuser(Device& device, const User& user);
// Removes the stored user and their cached figures.
void forgetUser(Device& device);

}  // namespace qorva::lobby
