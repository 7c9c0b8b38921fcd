/*
 * Chooses the card a seat plays, looking into the other seats' hands as well as its own. A
 * CardChoice is built for the one decision, and choose() branches on whether the seat opens the
 * hand, leads a later trick, follows suit, or lacks the led suit and must ruff or discard. The
 * state needs its trump and contract set, and the seat must still hold a card.
 */
#include "rules/computer_play.h"

#include <algorithm>
#include <vector>

namespace qorva::rules {
namespace {

// Keeps references to the caller's state, dice and remarks, so it must not outlive the call that
// made it.
class CardChoice {
public:
    CardChoice(const HandState& state, Seat seat, const Dice& dice, const CardRemarks& remarks)
        : state_(state),
          trick_(state.trick),
          dice_(dice),
          remarks_(remarks),
          seat_(seat),
          trump_(*state.trump),
          hand_(state.hands[seat]),
          trumps_(hand_.ofSuit(trump_)),
          opposing_(state.hands[seatAfter(seat)] | state.hands[seatBefore(seat)]) {}

    Card choose() const {
        if (opensHand(hand_, trick_)) {
            if (!trumps_.empty()) return handleplaysinglearrayfirstcardontable(trumps_);
            remark(CardRemark::NoCard);
            return hand_.lowest();
        }
        return trick_.empty() ? handleplaysfirstcardontable() : handleplaymiddlecardontable();
    }

private:
    // Among cards of one suit: one of a strong run of honours, else an honour that cannot be beaten, else the lowest.
    Card handleplaysinglearrayfirstcardontable(CardSet cards) const {
        const Card top = cards.highest();
        const auto holds = [&](int value) { return cards.contains({top.suit, value}); };
        // The booleans add up as integers, so two of ace, king and queen are enough; a jack then
        // joins the draw.
        if (holds(kAce) + holds(kKing) + holds(kQueen) >= 2) {
            std::vector<Card> honours;
            for (int value = kAce; value >= kJack; --value) {
                if (holds(value)) honours.push_back({top.suit, value});
            }
            return honours[dice_.below(static_cast<int>(honours.size()))];
        }
        // King and jack get this far only without ace and queen. The jack is played only if no
        // other hand holds a higher card of the suit.
        const Card candidate = holds(kKing) && holds(kJack) ? Card{top.suit, kJack} : top;
        return candidate.isHonour() && isitstrongestcard(candidate) ? candidate : cards.lowest();
    }

    Card handleplaysfirstcardontable() const {
        std::vector<Suit> held;
        for (const Suit suit : {Suit::Spades, Suit::Diamonds, Suit::Hearts, Suit::Clubs}) {
            if (!hand_.ofSuit(suit).empty()) held.push_back(suit);
        }
        // Drawn even when trumps are led instead; moving it into the condition would change the
        // sequence of dice draws.
        const Suit drawn = held[dice_.below(static_cast<int>(held.size()))];
        return handleplaysinglearrayfirstcardontable(otherteamhavecutter() && !trumps_.empty() ? trumps_
                                                                                               : hand_.ofSuit(drawn));
    }

    Card handleplaymiddlecardontable() const {
        const CardSet following = hand_.ofSuit(trick_.ledSuit());
        return following.empty() ? ruffOrDiscard() : follow(following);
    }

    Card follow(CardSet cards) const {
        const Card toBeat = getbiggercardonland();
        const CardSet higher = cards.above(toBeat);
        if (playsLast()) {
            // Wins as cheaply as it can: with 9, queen and ace against a jack, it plays the queen.
            return isFriendHaveTheBiggestCardOnTableTillNow() || higher.empty() ? cards.lowest() : higher.lowest();
        }

        const Card picked = handleplaysinglearrayfirstcardontable(cards);
        if (trick_.size() == 2 && !higher.empty()) {
            // Third hand high, but not on top of the partner's honour just below.
            const Card led = trick_.plays.front().card;
            const Card top = cards.highest();
            // If the partner led the queen (12), a king (13) as top card is held back for the
            // lowest, while an ace (14) is played.
            return led.isHonour() && top.value == led.value + 1 ? cards.lowest() : top;
        }
        // Reached by the second seat, and by the third when it holds nothing above the card to
        // beat.
        return isFriendHaveTheBiggestCardInHisHand() || picked.value < toBeat.value ? cards.lowest() : picked;
    }

    Card ruffOrDiscard() const {
        const auto ruff = cutterplaycases();
        const bool leaveToPartner = isFriendHaveTheBiggestCardInHisHand() || isFriendHaveTheBiggestCardOnTableTillNow();
        if (!ruff || leaveToPartner) return getleastcardvalue();
        remark(CardRemark::Ruffs);
        return *ruff;
    }

    void remark(CardRemark what) const {
        if (remarks_) remarks_(what);
    }

    Card getleastcardvalue() const {
        // Trumps are thrown away only when the hand holds nothing else.
        const CardSet plain = hand_ - trumps_;
        return (plain.empty() ? hand_ : plain).lowest();
    }

    // Overruffs when it can. It is first to ruff when it plays last, and otherwise only now and then.
    std::optional<Card> cutterplaycases() const {
        const CardSet laid = trick_.cards().ofSuit(trump_);
        const CardSet useful = laid.empty() ? trumps_ : trumps_.above(laid.highest());
        // Also the way out when trump itself was led, as a seat that cannot follow then has no
        // trumps. Past this line trumps_ has at least one card, so the draw below has a range.
        if (useful.empty()) return std::nullopt;
        // With four trumps, no trump laid and seats still to play, both below(2) and below(4) must
        // give 0, one time in eight if the draws are even.
        const bool ruffs = !laid.empty() || playsLast() || (dice_.below(2) == 0 && dice_.below(trumps_.size()) == 0);
        return ruffs ? std::optional(useful.lowest()) : std::nullopt;
    }

    // The lead itself is of the led suit, so the set is not empty once a card has been laid.
    Card getbiggercardonland() const { return trick_.cards().ofSuit(trick_.ledSuit()).highest(); }

    bool playsLast() const { return trick_.size() == kSeatCount - 1; }

    // A higher card in the seat's own hand does not count against the card.
    bool isitstrongestcard(Card card) const { return (opposing_ | state_.hands[partnerOf(seat_)]).above(card).empty(); }

    // The bidding team draws trumps for as long as the other holds any.
    bool otherteamhavecutter() const {
        return teamOf(state_.contract->bidder) == teamOf(seat_) && !opposing_.ofSuit(trump_).empty();
    }

    bool isFriendHaveTheBiggestCardOnTableTillNow() const { return trick_.winner(trump_).seat == partnerOf(seat_); }

    // Goes by rank alone, whichever suit the partner played.
    bool isFriendHaveTheBiggestCardInHisHand() const {
        // With hearts led and the partner's king laid, this holds once neither opponent has the
        // ace of hearts. Without a card from the partner it is false.
        const auto card = trick_.cardOf(partnerOf(seat_));
        return card && opposing_.above({trick_.ledSuit(), card->value}).empty();
    }

    const HandState& state_;
    const Trick& trick_;
    const Dice& dice_;
    const CardRemarks& remarks_;
    Seat seat_;
    // Must stay declared ahead of trumps_, as must hand_: members are initialised in declaration
    // order, and trumps_ is computed from both.
    Suit trump_;
    CardSet hand_;
    CardSet trumps_;
    CardSet opposing_;
};

}  // namespace

Card choosecardforplayer(const HandState& state, Seat seat, const Dice& dice, const CardRemarks& remarks) {
    return CardChoice(state, seat, dice, remarks).choose();
}

}  // namespace qorva::rules
