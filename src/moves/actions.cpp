/*
 * Fills a move from the one node it answers: by() sets what the moves share, and the public
 * methods add or replace the rest. The node is only read. Whether a move is due must be settled
 * first, for instance with GameNode::due(), because value() throws where the speaker, the contract
 * or the trump is missing.
 */
#include "moves/actions.h"

namespace qorva::moves {

using namespace rules;

namespace {

// The turn that a bid names goes by the lists as they were before it, so a closing pass may still name a seat. Whether
// the auction is over is read from the lists alone.
std::optional<Seat> getnextorderturn(const Auction& before, Seat speaker) {
    if (before.seatsOut() == kSeatCount - 1 && before.highest()) return std::nullopt;
    Seat next = seatAfter(speaker);
    while (next != speaker && before.isOut(next)) next = seatAfter(next);
    // With every other seat out the loop comes round to the speaker, whose own id then stands as
    // the turn.
    return next;
}

}  // namespace

// The turn starts as the mover's own id; bid() and card() replace it, the other moves keep it.
Action Actions::by(Seat seat, std::string type, bool computer) const {
    Action action;
    action.type = std::move(type);
    action.player = action.turn = ids_[seat];
    action.step = node_.step + 1;
    action.round = node_.hand.round;
    action.shot = node_.shot;
    if (computer) action.computer = "true";
    return action;
}

Action Actions::bid(Call call, bool computer) const {
    const Auction& auction = node_.hand.auction;
    const Seat seat = auction.speaker().value();
    if (!auction.allows(call)) call = kPass;

    Action action = by(seat, "playorder" + ids_[seat], computer);
    action.order = call ? std::to_string(*call) : "pass";
    const auto next = getnextorderturn(auction, seat);
    action.turn = next ? ids_[*next] : std::string(kNoNextTurn);
    return action;
}

Action Actions::trump(Suit suit, bool computer) const {
    Action action = by(node_.hand.contract.value().bidder, "cutter", computer);
    action.cutter = suitLetter(suit);
    return action;
}

// The card is laid on a copy of the trick, so place and winner already count it: the third card of
// trick index 3 in the first hand gets "place3" and "playcard/0033".
Action Actions::card(Card card, bool computer) const {
    const Seat seat = node_.hand.turn().value();
    Trick trick = node_.hand.trick;
    trick.plays.push_back({seat, card});

    Action action = by(seat, "playcard/" + actionNo(trick.size()), computer);
    action.card = card.name();
    action.cardplace = placeName(trick.size());
    action.turn = ids_[seatAfter(seat)];
    // A fourth card hands the turn to the trick's winner instead of the next seat.
    if (trick.complete()) {
        const Play winner = trick.winner(node_.hand.trump.value());
        action.cardwin = winner.card.name();
        action.turn = action.cardwinplayer = ids_[winner.seat];
        action.lastcardsround = node_.hand.round;
        action.lastcardsshot = node_.shot;
    }
    return action;
}

Action Actions::startGame() const {
    return by(node_.hand.auction.opener, "startgame", false);
}

Action Actions::closeAuction() const {
    const Contract contract = node_.hand.auction.contract().value();
    Action action = by(contract.bidder, "selectcutter", false);
    action.order = action.orderselected = std::to_string(contract.tricks);
    action.orderselectedplayer = ids_[contract.bidder];
    return action;
}

Action Actions::endTrick() const {
    const Trick& trick = node_.hand.trick;
    Action action = by(trick.winner(node_.hand.trump.value()).seat, "newplay/" + actionNo(kTrickEndPlace), true);
    for (int index = 0; index < trick.size(); ++index) {
        action.lastroundcardcards["card" + std::to_string(index)] = trick.plays[index].card.name();
    }
    return action;
}

Action Actions::newRound(const Hands& deal, Seat named) const {
    // A trump shows that the hand was played; a thrown-in hand has none, and its type carries no
    // number.
    Action action = by(named, node_.hand.trump ? "newround/" + actionNo(kTrickEndPlace) : "newround", true);
    for (const Seat seat : kSeats) {
        boost::json::object& hand = action.handcards[ids_[seat]].emplace_object();
        // The name is both key and value; readHands looks at the keys alone.
        for (const std::string& card : deal[seat].names()) hand[card] = card;
    }
    return action;
}

}  // namespace qorva::moves
