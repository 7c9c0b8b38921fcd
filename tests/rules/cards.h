/*
 * Turns short texts and suit lengths into cards, hands and tricks for the rules tests; cards and
 * trickOf both read their text through cardList.
 */
#pragma once

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "rules/trick.h"

namespace qorva::rules {

// GoogleTest finds this through the namespace of Card, so it must stay in qorva::rules.
inline void PrintTo(Card card, std::ostream* out) {
    *out << card.name();
}

// "sa h10 c2"
inline std::vector<Card> cardList(const std::string& names) {
    std::vector<Card> list;
    std::istringstream words(names);
    for (std::string name; words >> name;) list.push_back(parseCard(name).value());
    return list;
}

inline CardSet cards(const std::string& names) {
    return CardSet(cardList(names));
}

inline Trick trickOf(const std::string& names, Seat leader = 0) {
    Trick trick;
    // The trick's size before each push moves the seat on, so the first card is the leader's.
    for (const Card card : cardList(names)) trick.plays.push_back({seatAfter(leader, trick.size()), card});
    return trick;
}

// A hand with this many spades, hearts, diamonds and clubs, from the two upwards.
inline CardSet shaped(std::array<int, 4> lengths) {
    CardSet hand;
    for (const Suit suit : kSuits) {
        for (int i = 0; i < lengths[static_cast<int>(suit)]; ++i) hand.add({suit, 2 + i});
    }
    return hand;
}

}  // namespace qorva::rules
