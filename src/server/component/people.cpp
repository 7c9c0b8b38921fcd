/*
 * Gathers what a seating decision needs to know of a set of users, and cuts their names and
 * pictures to size. The callbacks of one lookup share a single map, filled first by the "watched"
 * answers and then by the final read, which hands it to `done`.
 */
#include "server/component/people.h"

#include <algorithm>
#include <memory>

#include "moves/user_texts.h"
#include "server/component/decision.h"
#include "server/component/nodes.h"

namespace qorva::server {
namespace {

using tree::child;
using tree::Value;

constexpr std::size_t kMaxNameBytes = 120;

GameSeat seatOf(const std::string& uid, const Value& user) {
    // The grade is clamped before it is narrowed to int: -5 becomes 0 and 5000 becomes 1000.
    return {.playerId = uid,
            .playerName = shownName(user),
            .playerPhoto = shownPhoto(user),
            .playerGrade = static_cast<int>(std::clamp<std::int64_t>(integerAt(user, "grade"), 0, 1000)),
            .isVip = tree::asBool(child(user, "isVip")).value_or(false)};
}

}  // namespace

void lookUpPeople(PrivilegedClient& database, const std::set<std::string>& uids,
                  std::function<void(const People*)> done) {
    const auto people = std::make_shared<People>();
    std::vector<tree::Path> paths;
    for (const std::string& uid : uids) {
        (*people)[uid];
        // The entry for the user already exists here, as at() in the callback would throw without
        // it. Any answer but true counts as absent.
        database.request(
            {{"op", "watched"}, {"path", (nodes::kGamesPending / uid).text()}},
            [people, uid](const Reply& reply) { people->at(uid).isPresent = child(reply.value, "watched") == true; });
        paths.push_back(nodes::kUsers / uid);
        paths.push_back(nodes::kGamesPending / uid);
        paths.push_back(nodes::kRoomsPending / uid);
    }
    // Answers come in order, so these are the last.
    readAll(database, paths, [people, done = std::move(done)](const Reading* reading) {
        if (!reading) return done(nullptr);
        for (auto& [uid, person] : *people) {
            const Value& user = reading->at(nodes::kUsers / uid);
            person.seat = seatOf(uid, user);
            // An id without a user record may not play, and any value under "blocked" bars the
            // user, even false.
            person.mayPlay = user.is_object() && child(user, "blocked").is_null();
            person.leaves = moves::Leaves::read(child(user, moves::Leaves::kInUser));
            person.hasAnnouncement = !reading->at(nodes::kGamesPending / uid).is_null();
            const Value& room = reading->at(nodes::kRoomsPending / uid);
            person.seatedIn = textAt(room, "roomId");
            person.seatedSince = tree::asInteger(child(room, "since"));
        }
        // The map lives only as long as these callbacks, so a receiver that needs it after `done`
        // returns must copy it.
        done(people.get());
    });
}

std::string shownName(const Value& user) {
    const std::string name = textAt(user, "username");
    std::size_t end = std::min(name.size(), kMaxNameBytes);
    // UTF-8 continuation bytes have the form 10xxxxxx. If a two-byte character fills bytes 119 and
    // 120, the cut moves back from 120 to 119 and drops it whole. For a shorter name the cut is at
    // the terminating null, and nothing moves.
    const auto continuesCharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    while (end > 0 && continuesCharacter(name[end])) --end;
    return name.substr(0, end);
}

std::string shownPhoto(const Value& user) {
    const std::string photo = textAt(user, "photo");
    // An overlong picture is replaced whole, not cut as a name is.
    return photo.empty() || photo.size() > moves::UserTexts::kMostPhotoBytes ? "1" : photo;
}

}  // namespace qorva::server
