#pragma once

#include <boost/json/object.hpp>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "moves/action.h"
#include "tree/text.h"

// The plain records that the scenes, the database's readers and writers and the local object store exchange.
namespace qorva {

class SceneObject;

// Texts, numbers, booleans and nested maps by key, as the database gives them.
using Map = boost::json::object;

// One seat at the table.
struct Player {
    Player() = default;
    explicit Player(bool online2) : online(online2) {}

    bool passed = false;
    int order = 0;
    bool online = false;
    Text playerno;  // "1" to "4", counted from the local player
    Text name;
    Text image;  // a web address, or the number of a packaged avatar
    Text id;
    Text selectedGrade;
    bool isComputer = false;
    bool isVip = false;
    int grade = 0;
    int level = 0;
    int levelPercent = 0;
    int coins = 0;

    bool operator==(const Player&) const = default;
};

// The game that the lobby hands to the table.
struct Game {
    Game() = default;
    Game(int grade, Text id, Map accepted, std::vector<Player> players, Map playersnames, Map playersimages,
         Map handcards);

    Text id;
    Text server;                // the database instance that holds the game
    Text turnid;                // who acts first
    Text lastroundstartplayer;  // who opens the current hand
    Text timestamp;
    Text started;
    Text gamestatus;
    Text gamestarted;  // "true" once play has begun
    Text type;         // "Private" for a private room's game
    Text promotedBkg;
    Text sponsor;
    int petcoins = 0;
    int earnedcoins = 0;
    int grade = 0;  // the stake level
    int shots = 0;  // hands in the game
    int gameNo = 0;
    int actionNo = 0;  // above 0 when the table rejoins a game in progress
    bool IsSeeked = false;
    std::vector<Player> players;
    Map playersnames;
    Map playersimages;
    Map accepted;
    Map handcards;  // player id to a map whose keys and values are both the names of the hand's cards

    bool operator==(const Game&) const = default;
};

// The signed-in account.
struct User {
    User() = default;
    User(Text username, Text email, Text id, int coins);

    Text username;
    Text email;
    Text id;
    Text facebookid;
    Text gmailid;
    Text appleid;
    Text timestamp;
    Text accountType;  // "Facebook", "Gmail", "Apple" or "Guest"
    Text photo;
    Text bigPhoto;
    int grade = 0;
    std::int64_t coins = 0;
    std::int64_t coins_weekly = 0;
    std::int64_t coins_monthly = 0;
    int level = 1;
    int levelPercent = 0;
    int wins = 0;
    int loses = 0;
    bool isVIP = false;

    bool operator==(const User&) const = default;
};

// One seat of a play request or of a private room.
struct WaitingPlayer {
    WaitingPlayer() = default;
    // A computer's seat.
    explicit WaitingPlayer(int ComputerId);

    Text id;
    Text username;
    Text playerPhoto;
    int playerGrade = 0;
    int selectedGrade = 0;
    int selectedShots = 0;
    bool isComputer = false;
    bool isVip = false;
    std::optional<Map> players;  // a private room's seats, sent with its start request
    Text fillRoomId;             // the social room that the request asks to fill with computers

    bool operator==(const WaitingPlayer&) const = default;
};

// A room of the older room flow.
struct Room {
    Room() = default;
    Room(int size, bool full) : size(size), full(full) {}

    int size = 0;
    bool full = false;
    int grade = 0;
    Text full_grade;
    Map players;
    Text id;
    Text roomname;

    bool operator==(const Room&) const = default;
};

// One item of the table's chat.
struct Message {
    Message() = default;
    Message(Text text, Text type) : text(std::move(text)), type(std::move(type)) {}

    Text text;
    Text type;  // "text", "emoji", "voice" or "phrases"
    Text id;
    Text sendername;
    Text senderid;
    Text timestamp;
    std::optional<Map> timestampupload;

    bool operator==(const Message&) const = default;
};

// One notice for the lobby's notice view.
struct Notification {
    Notification() = default;
    Notification(Text text, Text type) : type(std::move(type)), text(std::move(text)) {}

    Text type;
    Text id;
    Text from;
    Text to;
    Text text;
    Text title;
    Text gameid;
    Text btn_text;
    Text btn_action;  // "register" opens the sign-in view
    std::optional<Map> timestampupload;

    bool operator==(const Notification&) const = default;
};

struct LeaderboardEntry {
    Text uid;
    int score = 0;

    std::map<std::string, std::string> ToDictionary() const;
};

}  // namespace qorva
