// What the referee keeps of rooms: what belongs to a room is set as it opens, and a member's later word does not change
// it. A shared room of the older flow is kept as what it was opened as, private or findable by strangers; a private
// room is kept with the member who opened it, who alone starts its game, and with the length it was opened for.
#include <algorithm>

#include "rules/variant.h"
#include "server/component/formulas.h"
#include "server/component/play_request.h"
#include "server/referee/referee.h"
#include "server/refusal.h"

namespace qorva::server {
namespace {

using tree::child;
using tree::Path;
using tree::Value;

constexpr std::string_view kPrivateTag = "privateroom";

// What a shared room was opened as: "privateroom", or its grade as text.
Path openedAsOf(std::string_view room) {
    return Path("openedAs") / room;
}

// {"creator": id, "selectedShots": n} of a private room.
Path openerOf(std::string_view code) {
    return Path("openedBy") / code;
}

Refusal roomRefusal(const Asking& asking, const std::string& rule) {
    return Refusal(Error::PermissionDenied, "refused by the referee: " + rule,
                   "'" + asking.node.text() + "': a write by " + asking.uid + " is refused: " + rule);
}

// The grade that the room's tag names when it is not private: the record's "grade" as text, "0" when absent.
std::string gradeTextOf(const Value& room) {
    return tree::asText(child(room, "grade")).value_or("0");
}

bool isGrade(const Value& value) {
    return value.is_int64() && value.get_int64() >= 0 && value.get_int64() <= kTopGrade;
}

std::string textOf(const Value& value) {
    return value.is_string() ? std::string(value.get_string()) : "";
}

// A tag from before the server kept what rooms were opened as.
std::string kindOfTag(std::string_view tag) {
    return tag.ends_with(kPrivateTag) ? std::string(kPrivateTag) : "";
}

}  // namespace

// The tag changes only as a join and a leave write it: a join to "True_" when it fills the room, else "False_",
// followed by what the room showed or what it was opened as; a leave to "False_" and the room's grade.
std::vector<Referee::Effect> Referee::judgeSharedRoom(const Asking& asking, const Change& change) {
    const Path kept = openedAsOf(asking.key());
    if (change.after.is_null()) return {forgetting(kept)};
    const std::string grade = gradeTextOf(change.after);
    const Value& tag = child(change.after, "full_grade");
    // The grade is a player's, which the tag names for strangers to find: a text there would make a room that hides
    // like a private one and plays like one for strangers.
    const Value& gradeWritten = child(change.after, "grade");
    if (change.before.is_null() ? !(gradeWritten.is_null() || isGrade(gradeWritten))
                                : gradeWritten != child(change.before, "grade")) {
        throw roomRefusal(asking, "a room's grade is a whole number of 0 to 11, the one it opened with");
    }
    if (change.before.is_null()) {
        const bool isPrivate = tag == Value("False_" + std::string(kPrivateTag));
        if (!isPrivate && tag != Value("False_" + grade)) {
            throw roomRefusal(asking, "a room opens tagged False_privateroom, or False_ and its grade");
        }
        return {[this, kept, kind = isPrivate ? std::string(kPrivateTag) : grade] { vault_.set(kept, Value(kind)); }};
    }

    const SharedValue keptKind = vault_.read(kept);
    const std::string kind =
        keptKind->is_string() ? textOf(*keptKind) : kindOfTag(textOf(child(change.before, "full_grade")));
    const std::size_t before = tree::children(child(change.before, "players")).size();
    const std::size_t after = tree::children(child(change.after, "players")).size();
    const Value& tagBefore = child(change.before, "full_grade");
    std::vector<Value> dueTags{tagBefore};
    if (after > before) {
        // The joiner writes the tag that the room showed, or what it was opened as: a private room that a leave made
        // findable is joined by strangers as an open one, and by its invited members as private again.
        const std::string prefix = after >= rules::kSeatCount ? "True_" : "False_";
        std::string shown = textOf(tagBefore);
        for (const std::string_view full : {"True_", "False_"}) {
            if (shown.starts_with(full)) shown.erase(0, full.size());
        }
        dueTags = {Value(prefix + shown), Value(prefix + (kind.empty() ? grade : kind))};
    } else if (after < before) {
        dueTags = {Value("False_" + grade)};
    }
    if (std::ranges::find(dueTags, tag) == dueTags.end()) {
        throw roomRefusal(asking, "a room's tag changes only with a join or a leave, as these write it");
    }
    // A room that its last member has left is open to strangers, as its tag says: whoever joins it next opens it anew.
    if (after == 0 && before > 0 && kind != grade) return {[this, kept, grade] { vault_.set(kept, Value(grade)); }};
    return {};
}

// The member who opens a private room is kept, with the room's length, for as long as the room stands: the record's
// "creator" goes with a reorder.
std::vector<Referee::Effect> Referee::judgePrivateRoom(const Asking& asking, const Change& change) {
    const Path kept = openerOf(asking.key());
    if (change.after.is_null()) return {forgetting(kept)};
    if (!change.before.is_null()) return {};
    tree::Object opened{{"creator", asking.uid}};
    if (const Value& shots = child(change.after, "selectedShots"); shots.is_int64()) opened["selectedShots"] = shots;
    return {[this, kept, opened = std::move(opened)] { vault_.set(kept, opened); }};
}

// A request for computers names the social room it sits in, by the server's id. A private start is the button of the
// member who opened the room, and the game is as long as the room was opened for; the Tarneeb edition's start plays
// Tarneeb, which the room does not record.
void Referee::judgeRoomRequest(const Asking& asking, const Change& change, RecordChange& lands) {
    const Value& fill = child(change.after, "fillRoomId");
    if (!fill.is_null() && !(fill.is_string() && isSocialRoomId(fill.get_string()))) {
        throw roomRefusal(asking, "a request for computers names its social room by the room's id");
    }
    if (child(change.after, "players").is_null()) return;

    const std::string code = textOf(child(change.after, "roomId"));
    if (!tree::isValidKey(code)) throw roomRefusal(asking, "a private start names its room");
    const SharedValue opened = vault_.read(openerOf(code));
    const std::string creator = opened->is_null()
                                    ? textOf(*asking.tree.read(Path("QorvaGame/PrivateRooms") / code / "creator"))
                                    : textOf(child(*opened, "creator"));
    if (!creator.empty() && creator != asking.uid) {
        throw roomRefusal(asking, "only the member who opened a private room starts its game");
    }
    const Value& length = child(*opened, "selectedShots");
    if (length.is_null() || child(change.after, "selectedShots") == rules::kTarneebHands ||
        child(change.after, "selectedShots") == length) {
        return;
    }
    Value request = change.after;
    request.as_object()["selectedShots"] = length;
    replace(lands, tree::normalised(std::move(request)));
}

std::vector<Referee::Effect> Referee::forgetRoom(const RecordChange& change) {
    const Path& path = change.path;
    if (!change.after->is_null() || path.size() != 3 || path[0] != "QorvaGame") return {};
    const bool shared = path[1] == "rooms";
    if (!shared && path[1] != "PrivateRooms") return {};
    return {forgetting(shared ? openedAsOf(path[2]) : openerOf(path[2]))};
}

// Only the older room flow's creating device writes a game's type. Its word does not count: the game is a private
// room's when its room was opened as one that strangers cannot find, and typed chat and freedom from a ban go with
// that. A room from before the server kept this is judged by its tag.
void Referee::judgeGameType(const Asking& asking, RecordChange& lands) {
    const SharedValue kind = vault_.read(openedAsOf(asking.key()));
    const SharedValue tag = asking.tree.read(Path("QorvaGame/rooms") / asking.key() / "full_grade");
    const bool isPrivate = kind->is_string() ? textOf(*kind) == kPrivateTag : !kindOfTag(textOf(*tag)).empty();
    replace(lands, Value(isPrivate ? "Private" : "Social"));
}

}  // namespace qorva::server
