/*
 * Turns a stored node into a GameNode and throws UnreadableNode at the first fault that would keep
 * a game from being played. readGameNode takes the fields of the last move and the scores first,
 * then either the award or the hand. A hand is put together from cards, auction, trick and
 * contract, in that order, and then checked as a whole. due(), turnTime() and continues() work
 * from the finished GameNode and do not go back to the stored map.
 */
#include "moves/game_node.h"

#include <algorithm>

namespace qorva::moves {

namespace json = boost::json;
using namespace rules;

namespace {

void require(bool holds, const char* fault) {
    if (!holds) throw UnreadableNode(fault);
}

Card readCard(std::string_view name) {
    const auto card = parseCard(name);
    require(card.has_value(), "unknown card");
    return *card;
}

int readBid(const json::object& map, std::string_view key) {
    const int bid = getIntValue(map, key);
    require(bid >= kLowestBid && bid <= kHighestBid, "impossible bid");
    return bid;
}

Hands readHands(const json::object& handcards, const SeatIds& ids) {
    Hands hands;
    for (const Seat seat : kSeats) {
        for (const auto& entry : getMap(handcards, ids[seat])) hands[seat].add(readCard(entry.key()));
    }
    return hands;
}

// In qorva the passed list names every seat that has spoken, with what it said.
Auction readAuction(const json::object& node, const SeatIds& ids, GameName gameName) {
    Auction auction{.gameName = gameName, .opener = seatOf(ids, getText(node, "lastroundstartplayer"))};
    const json::object& orderslist = getMap(node, "orderslist");
    for (const auto& entry : orderslist) auction.bids[seatOf(ids, entry.key())] = readBid(orderslist, entry.key());
    for (const auto& entry : getMap(node, "passedlist")) {
        const Seat seat = seatOf(ids, entry.key());
        // The bids must be in place by now: a seat listed with its bid stays in the auction, while
        // "pass", or an entry for a seat that never bid, puts it out.
        auction.passed[seat] = entry.value() == "pass" || !auction.bids[seat];
    }
    return auction;
}

// An entry is the card's name, "/" and the id of the seat that played it.
Trick readTrick(const json::object& landcards, const SeatIds& ids) {
    require(landcards.size() <= kSeatCount, "too many cards on the table");
    Trick trick;
    // Places are asked for by number, not in map order, so a gap is caught: entries for place1 and
    // place3 fail at place2.
    for (int place = 1; place <= static_cast<int>(landcards.size()); ++place) {
        const std::string_view entry = getText(landcards, placeName(place));
        const auto slash = entry.find('/');
        require(slash != std::string_view::npos, "a place without its card");
        const Play play{seatOf(ids, entry.substr(slash + 1)), readCard(entry.substr(0, slash))};
        // With at most four cards, each from the seat after the last, no seat can appear twice.
        require(trick.empty() || play.seat == seatAfter(trick.plays.back().seat), "a card out of turn");
        trick.plays.push_back(play);
    }
    return trick;
}

void checkCards(const HandState& hand) {
    require(hand.round >= 0 && hand.round < kHandSize, "impossible trick index");
    require(hand.trump || (hand.round == 0 && hand.trick.empty()), "cards played without a trump");
    CardSet all = hand.trick.cards();
    for (const Seat seat : kSeats) {
        // At trick index 3, a seat that has played to the trick holds 13 - 3 - 1 = 9 cards, and
        // one that has not holds 10.
        const int held = kHandSize - hand.round - (hand.trick.cardOf(seat) ? 1 : 0);
        require(hand.hands[seat].size() == held, "a hand is missing or of the wrong size");
        all = all | hand.hands[seat];
    }
    // A set keeps a repeated card once, so a card held twice makes the union too small: trick
    // index 3 needs 4 * 10 = 40 different cards, those on the table included.
    require(all.size() == kSeatCount * (kHandSize - hand.round), "a card is in two places");
}

// Moves the leader on from the opener set by readHand: to the bidder once the auction is closed,
// and with a trump to whoever led the trick. On an empty table that is the seat whose turn it is.
// The trick must have been read before.
void readContract(const json::object& node, const SeatIds& ids, HandState& hand) {
    if (node.contains("orderselected")) {
        hand.contract = Contract{seatOf(ids, getText(node, "orderselectedplayer")), readBid(node, "orderselected")};
        hand.leader = hand.contract->bidder;
    }
    if (node.contains("cutter")) {
        hand.trump = parseSuit(getText(node, "cutter"));
        require(hand.trump && hand.contract, "an unknown trump, or one without a bid");
        hand.leader = hand.trick.empty() ? seatOf(ids, getText(node, "turn")) : hand.trick.plays.front().seat;
    }
}

HandState readHand(const json::object& node, const SeatIds& ids, GameName gameName, PerTeam score) {
    HandState hand;
    hand.hands = readHands(getMap(node, "handcards"), ids);
    hand.auction = readAuction(node, ids, gameName);
    hand.leader = hand.auction.opener;
    hand.trick = readTrick(getMap(node, "landcards"), ids);
    hand.round = getIntValue(node, "round");
    readContract(node, ids, hand);
    checkCards(hand);
    hand.tricks = score;
    // The stored score already counts a complete trick on the table, so it is taken off its
    // winner's team here: 5 becomes 4. checkCards has run by then, and lets no card lie without a
    // trump.
    if (hand.trick.complete()) --hand.tricks[teamOf(hand.trick.winner(*hand.trump).seat)];
    return hand;
}

// What only the move transaction reads must be sound as well, or no move could ever land on the node.
void checkWritable(const json::object& node, const GameNode& read) {
    // The values are dropped; they are read only so that a spoilt one throws here.
    for (const char* counter : {"actionId", "computer", "waitinground", "waitingshot"}) getIntValue(node, counter);
    const json::object& scorelist = getMap(node, "scorelist");
    for (const auto& entry : scorelist) getIntValue(scorelist, entry.key());
    getMap(node, "lastShotScore");
    // The number that the next move would carry: two cards on the table at trick index 3 of the
    // first hand give "0033", or 33. After four cards the place is 5, which is kTrickEndPlace.
    const int next = parseInt(getActionNo(read.shot, read.hand.round, read.hand.trick.size() + 1));
    require(read.actionNo < next, "an action number ahead of the game");
}

// A figure that the server left out, or spoilt, must not keep a game from ending.
template <class Read>
auto figureOr(decltype(std::declval<Read>()()) fallback, Read read) {
    // Only an unreadable figure is replaced; any other exception passes through. The fallback
    // takes the type that the read returns, so a plain 0 also serves for a double.
    try {
        return read();
    } catch (const UnreadableNode&) {
        return fallback;
    }
}

Award readAward(const json::object& node, const SeatIds& ids) {
    const json::object& coins = getMap(node, "earnedcoinslist");
    Award award{.seeked = coins.contains("seeked"),
                .totals = getTeams(getMap(node, "lastShotScore"), "scoretotal", ids)};
    award.loseFactor = figureOr(0, [&] { return getFloatValue(getMap(node, "earningPoints"), "loseFactor"); });
    for (const Seat seat : kSeats) {
        // Being listed makes a seat a winner, whatever the value says.
        award.winners[seat] = coins.contains(ids[seat]);
        // At least 1, or the winner would be shown the losing view.
        award.earningPoints[seat] =
            std::max(1, figureOr(0, [&] { return getIntValue(getMap(node, "earningPoints"), ids[seat]); }));
    }
    return award;
}

}  // namespace

int GameNode::turnTime(bool mayBeShort) const {
    if (mayBeShort) return duration;
    // The kind is that of the last move, so NewRound means that a hand's first bid comes next. A
    // stored 1 s becomes 16 s after a card and 18 s after a new deal.
    const int full = PlayerPlaySocialTimeOnline + (kind == ActionKind::NewRound ? kFirstBidExtraTime : 0);
    return std::max(duration, full);
}

// The order of the tests matters, as a later stage keeps the marks of the earlier ones: a complete
// trick also has a trump, and a trump also has a contract. The last trick has index 12, and its
// end is the hand's end.
Due GameNode::due() const {
    if (award) return Due::Nothing;
    if (type.empty()) return Due::Start;
    if (hand.trick.complete()) return hand.round < kHandSize - 1 ? Due::TrickEnd : Due::HandEnd;
    if (hand.trump) return Due::Card;
    if (hand.contract) return Due::Trump;
    if (hand.auction.speaker()) return Due::Bid;
    // Nobody is left to speak: either all have passed, or a bid stands and the auction can be
    // closed.
    return hand.auction.thrownIn() ? Due::Redeal : Due::CloseAuction;
}

bool GameNode::continues(const GameNode& earlier) const {
    // Hands only shrink within a deal, so a card held now that was not held earlier means new
    // cards.
    const auto heldBefore = [&](Seat seat) { return (hand.hands[seat] - earlier.hand.hands[seat]).empty(); };
    const HandState& before = earlier.hand;
    const bool sameDeal =
        shot == earlier.shot && hand.auction.opener == before.auction.opener && std::ranges::all_of(kSeats, heldBefore);
    // A contract or trump not yet set in the earlier node may have been added since; one already
    // set must be unchanged.
    const bool sameContract =
        (!before.contract || hand.contract == before.contract) && (!before.trump || hand.trump == before.trump);
    // The earlier trick must be the beginning of this one: two cards may have become three, but
    // not two others. A later trick index needs no such match.
    const bool sameTrick = std::ranges::mismatch(before.trick.plays, hand.trick.plays).in1 == before.trick.plays.end();
    return sameDeal && sameContract && (sameTrick || hand.round > before.round);
}

GameNode readGameNode(const json::value& stored, const SeatIds& ids, GameName gameName) {
    require(stored.is_object(), "not a map");
    const json::object& node = stored.get_object();

    GameNode read;
    read.type = getText(node, "type");
    read.kind = actionKind(read.type);
    if (node.contains("player")) read.player = seatOf(ids, getText(node, "player"));
    read.writter = getText(node, "writter");
    read.step = getIntValue(node, "step");
    read.actionNo = getIntValue(node, "ActionNo");
    read.timestamp = getLongValue(node, "timestamp");
    // Kept within 0 to 18 s, so a stored 40 counts as 18.
    read.duration = std::clamp(getIntValue(node, "duration"), 0, PlayerPlaySocialTimeOnline + kFirstBidExtraTime);
    read.shot = getIntValue(node, "shot");
    read.scoreingshot = getIntValue(node, "scoreingshot");
    read.score = getTeams(getMap(node, "scorelist"), "score", ids);
    read.scoretotal = getTeams(getMap(node, "scorelist"), "scoretotal", ids);

    const json::object& lastTrick = getMap(node, "lastroundcards");
    require(lastTrick.size() <= kSeatCount, "too many cards in the last trick");
    for (std::size_t index = 0; index < lastTrick.size(); ++index) {
        read.lastroundcards.push_back(readCard(getText(lastTrick, "card" + std::to_string(index))));
    }

    if (node.contains("earnedcoinslist")) {
        read.award = readAward(node, ids);
    } else {
        // The score must be read before this, since readHand works out the hand's tricks from it,
        // and checkWritable needs the finished hand.
        read.hand = readHand(node, ids, gameName, read.score);
        checkWritable(node, read);
    }
    return read;
}

}  // namespace qorva::moves
