/*
 * Constructors that move their arguments into the records and leave the remaining fields at their
 * declared defaults, and a conversion of a leaderboard entry to text values.
 */
#include "records/records.h"

namespace qorva {

Game::Game(int grade, Text id, Map accepted, std::vector<Player> players, Map playersnames, Map playersimages,
           Map handcards)
    : id(std::move(id)),
      grade(grade),
      players(std::move(players)),
      playersnames(std::move(playersnames)),
      playersimages(std::move(playersimages)),
      accepted(std::move(accepted)),
      handcards(std::move(handcards)) {}

User::User(Text username, Text email, Text id, int coins)
    : username(std::move(username)), email(std::move(email)), id(std::move(id)), coins(coins) {}

// The number serves twice: 3 gives the id "Computer 3" and the photo "3".
WaitingPlayer::WaitingPlayer(int ComputerId)
    : id("Computer " + std::to_string(ComputerId)),
      username("AI"),
      playerPhoto(std::to_string(ComputerId)),
      isComputer(true) {}

std::map<std::string, std::string> LeaderboardEntry::ToDictionary() const {
    return {{"uid", uid}, {"score", std::to_string(score)}};
}

}  // namespace qorva
