/*
 * Translates cards to and from their text names through two tables, and picks a set's lowest and
 * highest card.
 */
#include "rules/card.h"

#include <algorithm>

namespace qorva::rules {
namespace {

// Must keep the order of Suit and kSuits, as positions in this string index both ways.
constexpr std::string_view kSuitLetters = "shdc";
constexpr std::array<std::string_view, kHandSize> kRanks{"2", "3",  "4", "5", "6", "7", "8",
                                                         "9", "10", "j", "q", "k", "a"};

}  // namespace

std::string suitLetter(Suit suit) {
    return {kSuitLetters[static_cast<int>(suit)]};
}

std::optional<Suit> parseSuit(std::string_view letter) {
    const auto found = letter.size() == 1 ? kSuitLetters.find(letter) : std::string_view::npos;
    if (found == std::string_view::npos) return std::nullopt;
    return kSuits[found];
}

std::string Card::name() const {
    return suitLetter(suit).append(kRanks[value - 2]);
}

std::optional<Card> parseCard(std::string_view name) {
    // An empty name is refused here, before the substr(1) below could throw.
    const auto suit = parseSuit(name.substr(0, 1));
    if (!suit) return std::nullopt;
    const auto* rank = std::ranges::find(kRanks, name.substr(1));
    if (rank == kRanks.end()) return std::nullopt;
    // For "h10" the rank is found at position 8, which gives the value 10.
    return Card{*suit, static_cast<int>(rank - kRanks.begin()) + 2};
}

Card CardSet::lowest() const {
    // Equal ranks are settled by suit: the two of spades counts 8, the two of clubs 11.
    return std::ranges::min(*this, {}, &Card::totalvalue);
}

Card CardSet::highest() const {
    return std::ranges::max(*this, {}, &Card::totalvalue);
}

std::vector<std::string> CardSet::names() const {
    std::vector<std::string> names;
    for (const Card card : *this) names.push_back(card.name());
    return names;
}

}  // namespace qorva::rules
