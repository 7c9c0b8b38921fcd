/*
 * Turns records into JSON text and back by walking the members listed for them below, so that one
 * pair of templates serves all the types. encode puts the fields in an object under the name of
 * the record's type, and decode asks for that same name, so the bytes of another type are refused.
 * The member names are the stored keys: a renamed member no longer finds its value in older bytes.
 * The base64 pair carries such bytes through places that hold text.
 */
#include "records/q_serializer.h"

#include <QByteArray>
#include <boost/describe.hpp>
#include <boost/json.hpp>
#include <boost/mp11.hpp>

#include "platform/engine/log.h"

namespace qorva {

// The stored fields, by name: a field added later reads as its default from an older record.
BOOST_DESCRIBE_STRUCT(Player, (),
                      (passed, order, online, playerno, name, image, id, selectedGrade, isComputer, isVip, grade, level,
                       levelPercent, coins))
BOOST_DESCRIBE_STRUCT(Game, (),
                      (id, server, turnid, lastroundstartplayer, timestamp, started, gamestatus, gamestarted, type,
                       promotedBkg, sponsor, petcoins, earnedcoins, grade, shots, gameNo, actionNo, IsSeeked, players,
                       playersnames, playersimages, accepted, handcards))
BOOST_DESCRIBE_STRUCT(User, (),
                      (username, email, id, facebookid, gmailid, appleid, timestamp, accountType, photo, bigPhoto,
                       grade, coins, coins_weekly, coins_monthly, level, levelPercent, wins, loses, isVIP))
BOOST_DESCRIBE_STRUCT(WaitingPlayer, (),
                      (id, username, playerPhoto, playerGrade, selectedGrade, selectedShots, isComputer, isVip, players,
                       fillRoomId))
BOOST_DESCRIBE_STRUCT(Room, (), (size, full, grade, full_grade, players, id, roomname))
BOOST_DESCRIBE_STRUCT(Action, (),
                      (type, timestamp, player, turn, card, order, orderselected, orderselectedplayer, cutter, computer,
                       cardplace, cardwin, cardwinplayer, round, shot, actionNo, lastcardsround, lastcardsshot,
                       handcards, lastroundcardcards, duration, gamestarted, step))
BOOST_DESCRIBE_STRUCT(Message, (), (text, type, id, sendername, senderid, timestamp, timestampupload))
BOOST_DESCRIBE_STRUCT(Notification, (),
                      (type, id, from, to, text, title, gameid, btn_text, btn_action, timestampupload))

namespace qSerializer {
namespace {

namespace json = boost::json;

const Log kLog("qorva.records");

// The key that a type is stored under. It stays null until QORVA_STORABLE names the type, which
// has to come before encode or decode is instantiated for it.
template <class Record>
constexpr const char* kKind = nullptr;

template <class Record, class Visit>
void forEachField(Record& record, Visit visit) {
    using Fields = boost::describe::describe_members<std::remove_const_t<Record>, boost::describe::mod_public>;
    // The record may be const, as it is for write(); const is taken off just for the lookup of
    // members, and the visitor still gets a const member.
    boost::mp11::mp_for_each<Fields>([&](auto field) { visit(field.name, record.*field.pointer); });
}

// The special types are tested first, and what no branch claims goes to Boost.JSON's own
// conversion. A new member type whose absence matters needs a branch here and its mirror in
// read().
template <class T>
json::value write(const T& field) {
    if constexpr (std::is_same_v<T, Text>) {
        // Null keeps an absent text apart from an empty one.
        return field.present() ? json::value(field.str()) : nullptr;
    } else if constexpr (std::is_same_v<T, std::optional<Map>>) {
        return field ? json::value(*field) : nullptr;
    } else if constexpr (std::is_same_v<T, std::vector<Player>>) {
        json::array list;
        // Players go through write() too, so that their absent texts are also stored as null.
        for (const Player& player : field) list.push_back(write(player));
        return list;
    } else if constexpr (boost::describe::has_describe_members<T>::value) {
        json::object fields;
        forEachField(field, [&](const char* name, const auto& member) { fields[name] = write(member); });
        return fields;
    } else {
        return json::value(field);
    }
}

// A value of the wrong kind throws.
template <class T>
void read(const json::value& stored, T& field) {
    if constexpr (std::is_same_v<T, Text>) {
        // Null leaves the field as it was, which is its default, since decode starts from a new
        // record.
        if (!stored.is_null()) field = std::string(stored.as_string());
    } else if constexpr (std::is_same_v<T, std::optional<Map>>) {
        if (!stored.is_null()) field = stored.as_object();
    } else if constexpr (std::is_same_v<T, Map>) {
        field = stored.as_object();
    } else if constexpr (std::is_same_v<T, std::vector<Player>>) {
        // Appends to the list and does not clear it, so reading twice into one record would double
        // the players.
        for (const auto& player : stored.as_array()) read(player, field.emplace_back());
    } else if constexpr (boost::describe::has_describe_members<T>::value) {
        forEachField(field, [&fields = stored.as_object()](const char* name, auto& member) {
            // Stored keys that match no member are passed over.
            if (const auto* value = fields.if_contains(name)) read(*value, member);
        });
    } else {
        // Strict for whole numbers: 1.5, or a value too large for T, throws and is not rounded.
        field = json::value_to<T>(stored);
    }
}

}  // namespace

template <class Record>
std::string encode(const Record& item) {
    // A Player becomes {"Player":{…}}, with its members inside.
    return json::serialize(json::object{{kKind<Record>, write(item)}});
}

template <class Record>
Record decode(std::string_view bytes) {
    try {
        Record item;
        // Text that is not valid UTF-8 is let through, so one bad byte in a name does not cost the
        // whole record. at() throws when the key is missing.
        read(json::parse(bytes, {}, {.allow_invalid_utf8 = true}).at(kKind<Record>), item);
        return item;
    } catch (const std::exception&) {
        // Broken JSON, a missing key and a value of the wrong kind all end here, so callers have
        // one type of error to catch, and no half-read record gets out.
        throw Error(std::string("the stored bytes are not a ") + kKind<Record>);
    }
}

// Sets the type's key from its name in the code and instantiates both templates here, where their
// bodies are. A new type needs a line below and a list of members above; renaming a type makes its
// older bytes unreadable.
#define QORVA_STORABLE(Record)                       \
    namespace {                                      \
    template <>                                      \
    constexpr const char* kKind<Record> = #Record;   \
    }                                                \
    template std::string encode(const Record& item); \
    template Record decode(std::string_view bytes);

QORVA_STORABLE(Game)
QORVA_STORABLE(Player)
QORVA_STORABLE(User)
QORVA_STORABLE(Room)
QORVA_STORABLE(WaitingPlayer)
QORVA_STORABLE(Action)
QORVA_STORABLE(Message)
QORVA_STORABLE(Notification)

std::string toBase64(const std::string& bytes) {
    return QByteArray::fromStdString(bytes).toBase64().toStdString();
}

std::string fromBase64(const std::string& text) {
    // By default Qt skips characters that are not base64 and decodes the rest; with this option
    // damaged text is refused as a whole.
    const auto bytes =
        QByteArray::fromBase64Encoding(QByteArray::fromStdString(text), QByteArray::AbortOnBase64DecodingErrors);
    if (!bytes) throw Error("the stored text is not base64");
    return bytes.decoded.toStdString();
}

void logUnreadable(std::string_view key, const Error& error) {
    // Logs the key and the reason, but not the stored bytes.
    kLog.error(key, ": ", error.what());
}

}  // namespace qSerializer
}  // namespace qorva
