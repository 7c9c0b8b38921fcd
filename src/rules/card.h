#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rules/seat.h"

namespace qorva::rules {

enum class Suit { Spades, Hearts, Diamonds, Clubs };
inline constexpr std::array kSuits{Suit::Spades, Suit::Hearts, Suit::Diamonds, Suit::Clubs};

inline constexpr int kJack = 11;
inline constexpr int kQueen = 12;
inline constexpr int kKing = 13;
inline constexpr int kAce = 14;
inline constexpr int kHandSize = 13;
inline constexpr int kDeckSize = 52;

// "s", "h", "d" or "c".
std::string suitLetter(Suit suit);
std::optional<Suit> parseSuit(std::string_view letter);

struct Card {
    Suit suit = Suit::Spades;
    int value = 2;  // 2 to 14

    // 0 to 51, suit by suit from the two to the ace.
    constexpr int index() const { return static_cast<int>(suit) * kHandSize + value - 2; }
    static constexpr Card fromIndex(int index) { return {static_cast<Suit>(index / kHandSize), index % kHandSize + 2}; }

    // Orders the whole deck by rank first.
    constexpr int totalvalue() const { return value * 4 + static_cast<int>(suit); }
    constexpr bool isHonour() const { return value >= kJack; }

    // The suit letter and the rank: "s2", "h10", "ca".
    std::string name() const;

    bool operator==(const Card&) const = default;
};

std::optional<Card> parseCard(std::string_view name);

// Cards in no order of their own. Walking the set yields them suit by suit, lowest first.
class CardSet {
public:
    class Iterator {
    public:
        using value_type = Card;
        using difference_type = std::ptrdiff_t;

        explicit Iterator(std::uint64_t rest = 0) : rest_(rest) {}
        Card operator*() const { return Card::fromIndex(std::countr_zero(rest_)); }
        Iterator& operator++() {
            rest_ &= rest_ - 1;
            return *this;
        }
        Iterator operator++(int) {
            const Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator&) const = default;

    private:
        std::uint64_t rest_;
    };

    CardSet() = default;
    CardSet(std::initializer_list<Card> cards) : CardSet(std::span(cards.begin(), cards.size())) {}
    explicit CardSet(std::span<const Card> cards) {
        for (const Card card : cards) add(card);
    }
    static CardSet fullDeck() { return fromBits((std::uint64_t{1} << kDeckSize) - 1); }

    void add(Card card) { bits_ |= bit(card); }
    void remove(Card card) { bits_ &= ~bit(card); }

    bool contains(Card card) const { return (bits_ & bit(card)) != 0; }
    bool empty() const { return bits_ == 0; }
    int size() const { return std::popcount(bits_); }

    CardSet ofSuit(Suit suit) const { return fromBits(bits_ & (kSuitBits << Card{suit, 2}.index())); }
    // The cards of the given card's suit that outrank it.
    CardSet above(Card card) const { return fromBits(ofSuit(card.suit).bits_ & ~(2 * bit(card) - 1)); }

    // By rank, whatever the suit. The set must not be empty.
    Card lowest() const;
    Card highest() const;

    std::vector<std::string> names() const;

    Iterator begin() const { return Iterator(bits_); }
    Iterator end() const { return Iterator(); }

    friend CardSet operator|(CardSet a, CardSet b) { return fromBits(a.bits_ | b.bits_); }
    friend CardSet operator&(CardSet a, CardSet b) { return fromBits(a.bits_ & b.bits_); }
    friend CardSet operator-(CardSet a, CardSet b) { return fromBits(a.bits_ & ~b.bits_); }
    bool operator==(const CardSet&) const = default;

private:
    static constexpr std::uint64_t kSuitBits = (1U << kHandSize) - 1;
    static std::uint64_t bit(Card card) { return std::uint64_t{1} << card.index(); }
    static CardSet fromBits(std::uint64_t bits) {
        CardSet set;
        set.bits_ = bits;
        return set;
    }

    std::uint64_t bits_ = 0;
};

using Hands = PerSeat<CardSet>;

}  // namespace qorva::rules
