/*
 * Sends cards from a deck to the hands and back, with flights or at once. Each way of dealing uses
 * give(), which tags a card, sets its face and depth and returns its place; the flight or
 * placement then aims there. The local hand arrives in dealt order and is sorted by HandLayout
 * afterwards. Cards outside the hands get their own tag and lose their place, so later layout
 * passes skip them.
 */
#include "table/view/dealing.h"

#include "table/deal_log.h"

namespace qorva::table {
namespace {

constexpr double kCardInterval = 0.01;
constexpr Seat kLeftSeat = 3;

// The cards of the seat on the left arrive with a bounce.
Flight dealFlight(Seat seat, double time, double delay) {
    Flight flight = Flight::all({.time = time, .delay = delay, .ease = QEasingCurve::OutBack});
    // Replaces the movement alone; size and angle keep the given time, so with a time of 1 s the
    // card is in place after 0.5 s while any scaling goes on.
    if (seat == kLeftSeat) flight.move = {.time = 0.5, .delay = delay, .ease = QEasingCurve::OutBounce};
    return flight;
}

// Each card of a deck lies a little beside the one beneath.
Vec2 inDeck(const SceneObject& deck, int index) {
    // Index 0 lies 0.005 off the holder on both axes, index 51 lies 0.26 off.
    return deck.worldPosition() + Vec2{0.005, 0.005} * (index + 1);
}

}  // namespace

Dealing::Dealing(Device& device, SceneObject& scene, Cards& cards, HandLayout& hand)
    : cards_(cards),
      hand_(hand),
      arrangeholders_(scene, "player", "arrangeholder"),
      arrangeSoundHolder_{device.audio(), "sounds/deal"},
      scope_(device.clock()) {
    for (const Seat seat : kSeats) {
        // The local entry stays empty, because give() takes that seat's places from the hand's
        // slots.
        if (seat != kLocalSeat) cardsholders_[seat] = scene.child(tags::hand(seat) + "holder").childObjects();
    }
}

void Dealing::stackDeck(Seat dealer) {
    for (int i = 0; cardinfo & card : cards_.all()) {
        card.flipcard();
        card.putAt(arrangeholders_[dealer]);
        // Must follow putAt, which puts the card squarely on the holder.
        card.object().setWorldPosition(inDeck(arrangeholders_[dealer], i));
        card.setDepth(Layer::Deck, i++);
    }
}

void Dealing::distributecardssingle(const rules::Deck& deck, Seat opener) {
    playDistributeSound();
    hand_.recalculateCardHoldersPositions(rules::kHandSize);
    double delay = 0;
    for (int block = 0; block < rules::kSeatCount; ++block) {
        const Seat seat = rules::seatAfter(opener, block);
        for (int i = 0; i < rules::kHandSize; ++i) {
            const Card card = deck[block * rules::kHandSize + i];
            delay += kCardInterval;
            Flight flight = dealFlight(seat, 1, delay);
            if (seat == kLocalSeat) flight.scale->time = 1.2;
            cards_[card].flyTo(give(card, seat, i), flight);
        }
        // The seat after the local one waits for the local cards; the others start at once.
        if (seat == kLocalSeat) {
            // The local cards have delays from 0.01 to 0.13 s, so the sort starts at 1.13 s, when
            // the last 1 s movement ends. The delay is not reset here, so the next seat's first
            // card starts at 0.14 s.
            hand_.rearrangeAfter(delay + 1);
        } else {
            delay = 0;
        }
    }
    logOfflineDeal(rules::dealHands(deck, opener));
}

void Dealing::distributecardssocial(const rules::Hands& hands) {
    playDistributeSound();
    putOutOfPlay(hands);
    hand_.recalculateCardHoldersPositions(hands[kLocalSeat].size());
    for (const Seat seat : kSeats) {
        for (int i = 0; const Card card : hands[seat]) {
            cards_[card].flyTo(give(card, seat, i), dealFlight(seat, 0.5, kCardInterval * (i + 1)));
            ++i;
        }
    }
    hand_.rearrangeAfter(kCardInterval * hands[kLocalSeat].size() + 1);
    logOnlineDeal(hands);
}

void Dealing::rebackcards(Seat seat) {
    playDistributeSound();
    hand_.clear();
    const SceneObject& deck = arrangeholders_[seat];
    for (int i = 0; cardinfo & card : cards_.all()) {
        card.putAway();
        card.setTag(tags::kGathered);
        card.flipcard();
        SceneObject& object = card.object();
        // putAway() hid the card and cleared its place. Undoing just the hiding lets the card be
        // seen, while a later resize does not snap it back to a hand.
        object.setActive(true);
        tween::moveTo(scope_, object, inDeck(deck, i), {.time = 0.5, .delay = 0.02, .ease = QEasingCurve::OutBack});
        tween::scaleTo(scope_, object, deck.scale(), {.time = 0.4, .delay = 0.02, .ease = QEasingCurve::OutBack});
        card.setDepth(Layer::Deck, i++);
    }
}

void Dealing::putInHands(const rules::Hands& hands) {
    putOutOfPlay(hands);
    for (const Seat seat : kSeats) {
        for (int i = 0; const Card card : hands[seat]) cards_[card].putAt(give(card, seat, i++));
    }
    // Works from the tags that give() has just set, so it has to come last.
    hand_.arrangeAtOnce();
}

SceneObject& Dealing::give(Card card, Seat seat, int index) {
    cardinfo& given = cards_[card];
    given.setTag(tags::hand(seat));
    if (seat == kLocalSeat) {
        given.setcardimage();
        given.setDepth(Layer::LocalHand, index);
        return hand_.slot(index);
    }
    given.flipcard();
    given.setDepth(Layer::OtherHand, index);
    return *cardsholders_[seat].at(index);
}

void Dealing::putOutOfPlay(const rules::Hands& hands) {
    for (const Card card : CardSet::fullDeck() - (hands[0] | hands[1] | hands[2] | hands[3])) {
        cards_[card].setTag(tags::kOutOfPlay);
        cards_[card].putAway();
    }
}

}  // namespace qorva::table
