/*
 * Moves a player's data between the signed-in account, the database record and the copy on the
 * device. getuserdata fills a User from the account, RecordWrite merges that User into the record
 * inside a transaction, and copyRecord reads a record back into a User. saveuser and loaduser keep
 * the result in the preferences. One table of identity fields serves both writing and reading, so
 * the two cover the same keys.
 */
#include "lobby/account/user_record.h"

#include <QUrl>

#include "lobby/account/figures.h"
#include "moves/user_texts.h"
#include "platform/cloud/cloud.h"
#include "records/consts.h"
#include "records/q_serializer.h"

namespace qorva::lobby {
namespace {

// The name is missing here because RecordWrite::apply has its own conditions for writing it. A row
// added here is both written by putIdentity and read by copyRecord.
constexpr std::pair<const char*, Text User::*> kIdentityFields[] = {
    {"email", &User::email},           {"id", &User::id},
    {"facebookid", &User::facebookid}, {"gmailid", &User::gmailid},
    {"appleid", &User::appleid},       {"photo", &User::photo},
    {"bigPhoto", &User::bigPhoto},     {"accountType", &User::accountType},
};

// An absent text erases the key instead of leaving the old value. After a link to an account
// without an email, the record therefore keeps no earlier one.
void put(Map& record, std::string_view key, const Text& text) {
    if (text.present()) {
        record[key] = text.str();
    } else {
        record.erase(key);
    }
}

void putIdentity(Map& record, const User& user) {
    for (const auto& [key, field] : kIdentityFields) put(record, key, user.*field);
}

// The user's name is not copied even if there is one, so asksForName is true for a record that has
// just been created.
Map newRecord(const User& user, Edition edition) {
    Map record{{"grade", 0}, {"isVip", false}, {"timestamp", cloud::serverTimestamp()}};
    putIdentity(record, user);
    record["coins"] = edition == Edition::Hub ? HUB_NEW_ACCOUNT_COINS : DEFAULT_COINS;
    if (edition == Edition::Standard) {
        record["coins_weekly"] = user.coins_weekly;
        record["coins_monthly"] = user.coins_monthly;
    }
    return record;
}

void takeIdentity(User& user, const cloud::Identity& identity) {
    switch (identity.provider) {
        case cloud::Provider::Facebook:
            user.accountType = "Facebook";
            user.facebookid = identity.userId;
            break;
        case cloud::Provider::Google:
            user.accountType = "Gmail";
            user.gmailid = identity.userId;
            break;
        case cloud::Provider::Apple:
            user.accountType = "Apple";
            user.appleid = identity.userId;
            // Stands only if the identity has no display name, because the check after the switch
            // overwrites it. A Facebook or Google identity without one leaves the "Guest" that
            // getuserdata has set.
            user.username = "Apple User";
            break;
    }
    // The record takes a name only as long as the name field does.
    if (!identity.displayName.empty()) user.username = moves::cutName(identity.displayName);
}

// A provider's picture that is longer than a record takes is no picture.
std::string pictureOf(const cloud::Identity& identity) {
    return identity.photoUrl.size() <= moves::UserTexts::kMostPhotoBytes ? identity.photoUrl : "";
}

}  // namespace

cloud::Reference userRecord(Device& device, const std::string& id) {
    return device.cloud().database().reference(Consts::USERS_TAG).child(id);
}

std::string getFBImageLinkFromId(const Settings& settings, const std::string& id, int pixels) {
    const std::string size = std::to_string(pixels);
    return settings.text("facebook_pictures") + QUrl::toPercentEncoding(QString::fromStdString(id)).toStdString() +
           "/picture?width=" + size + "&height=" + size + "&type=square&redirect=true";
}

User getuserdata(User user, const cloud::Account& account, Edition edition, const Settings& settings) {
    user.id = account.id;
    user.email = account.email.empty() ? Text() : Text(account.email);
    user.accountType = "Guest";
    user.username = "Guest";
    // The guest values above are defaults that this overwrites, so it has to come after them.
    // back() relies on an account that is no guest having at least one identity. Ids of other
    // providers stay as they came in with `user`.
    if (!account.isGuest()) takeIdentity(user, account.identities.back());

    const bool facebook = user.accountType == "Facebook";
    const auto facebookPicture = [&](int pixels) { return getFBImageLinkFromId(settings, user.facebookid, pixels); };
    // The hub works out the pictures afresh each time. The lobby fills them only while `photo` is
    // empty, so a picture the user already has survives: a guest with "1" who links Facebook keeps
    // "1".
    if (edition == Edition::Hub) {
        user.photo = facebook ? facebookPicture(200) : account.isGuest() ? "" : pictureOf(account.identities.back());
        user.bigPhoto = facebook ? facebookPicture(500) : "";
    } else if (user.photo.empty()) {
        user.photo = user.bigPhoto = facebook ? facebookPicture(200) : "1";
    }
    return user;
}

void RecordWrite::apply(cloud::Value& node) const {
    Map* record = node.if_object();
    if (!record) {
        node = newRecord(userx, edition);
        return;
    }
    // On an existing record only the identity fields and the name can change; coins, grade and
    // timestamp stay as they are. With `setusernamebool` alone, a name already in the record wins
    // over the user's.
    if (linkWithCurrentAnonUser) putIdentity(*record, userx);
    if (linkWithCurrentAnonUser || isChangingName || (setusernamebool && !record->contains("username"))) {
        put(*record, "username", userx.username);
    }
}

bool RecordWrite::asksForName(const cloud::Snapshot& written) const {
    return !written.hasChild("username") || (linkWithCurrentAnonUser && written.child("accountType").text() == "Guest");
}

void writeplayerbytranscation(Device& device, Scope& scope, RecordWrite write, cloud::SnapshotCallback done) {
    // `done` is not called in this case, so nothing that waits for it will run.
    if (write.userx.id.empty()) return;
    // Built before the lambda below moves `write` away, and the id with it.
    const cloud::Reference record = userRecord(device, write.userx.id);
    const auto body = [write = std::move(write)](cloud::Value& node) {
        write.apply(node);
        return cloud::Verdict::Commit;
    };
    record.transact(scope, body, std::move(done));
}

// A key the record lacks leaves the user's field untouched, unlike put, which erases. Coins are
// not taken over here.
void copyRecord(const cloud::Snapshot& record, User& user) {
    const auto copy = [&](std::string_view key, Text& field) {
        if (record.hasChild(key)) field = record.child(key).text();
    };
    for (const auto& [key, field] : kIdentityFields) copy(key, user.*field);
    copy("username", user.username);
    copy("timestamp", user.timestamp);
    if (record.hasChild("isVip")) user.isVIP = record.child("isVip").isTrue();
}

std::optional<User> loaduser(Device& device) {
    auto user = qSerializer::LoadIfReadable<User>(device.preferences(), qSerializer::kMyUser);
    if (!user || user->id.empty()) return std::nullopt;
    // The stored user counts only while its id is that of the account the device holds now. With
    // another account, or none, the cached figures go as well, so they cannot show up under the
    // next player.
    const auto& account = device.cloud().auth().currentAccount();
    if (account && user->id == account->id) return user;
    forgetUser(device);
    return std::nullopt;
}

void saveuser(Device& device, const User& user) {
    qSerializer::Save(device.preferences(), qSerializer::kMyUser, user);
}

void forgetUser(Device& device) {
    device.preferences().deleteKey(qSerializer::kMyUser);
    Figures::forget(device.preferences());
}

}  // namespace qorva::lobby
