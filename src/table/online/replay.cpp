/*
 * Brings the table from the last node shown to the one just read, and tells the caller how many
 * seconds the showing still takes. A node that follows on is played out move by move, a new hand
 * is dealt in timed steps, and anything else is laid out at once. The delayed steps read node_ and
 * the shared table state when they run, so show settles or cancels them before it replaces either.
 */
#include "table/online/replay.h"

#include <algorithm>

#include "table/online/log.h"

namespace qorva::table {

namespace {

// From reading a new hand: the gathering, the deal, the first bid.
constexpr double newRoundSocialTime = 0.1;
constexpr double kDealAfter = newRoundSocialTime + 0.8;
// The deal starts at 0.1 + 0.8 = 0.9 seconds, so the first bid may come at 1.9.
constexpr double kFirstBidAfter = kDealAfter + 1;

// A complete trick lies for so long before it is collected, and so long after that its end is written.
constexpr double wincardSocialTime = 0.5;
constexpr double newPlaySocialTime = 0.1;

}  // namespace

double Replay::show(const GameNode& node) {
    // The same node read again leaves the running steps alone and only gets the time that remains.
    if (node_ != node) {
        // Another device was quicker: what this one still had to show gives way.
        if (scope_.isInvoking("wincardsocial")) wincardsocial();
        // Asked before the cancelling below, which would erase the answer. A deal that never ran
        // means the cards are not in the hands yet, so the next move cannot simply be played on.
        const bool dealPending = scope_.isInvoking("startthenewround");
        scope_.cancelAllInvokes();
        readyIn(0);

        // A collection cut short had to finish before this point, since it works on the old node
        // and the old hand.
        const std::optional<GameNode> before = std::exchange(node_, node);
        if (node.kind == ActionKind::StartGame) kOnlineLog.info("actionstartgame");
        state_.shot = node.shot;
        state_.fakeshot = node.shot - node.scoreingshot;
        state_.totals = node.award ? node.award->totals : node.scoretotal;
        // A node with an award leaves the last hand as it lies and changes only the scores.
        if (!node.award) {
            state_.hand = node.hand;
            showChange(before, dealPending);
        }
        showScores();
    }
    return std::max(0.0, readyAt_ - scope_.clock().time());
}

void Replay::showChange(const std::optional<GameNode>& before, bool dealPending) {
    if (before && node_->continues(*before) && !dealPending) {
        playOn(before->hand);
    } else if (before && node_->kind == ActionKind::NewRound) {
        // Needs an earlier node, whose cards are gathered first; a device that joins at a new hand
        // takes the branches below.
        beginHand();
    } else if (node_->step == 0) {
        deal();
    } else {
        dealing.emit();
        views_.showAtOnce(TableViews::TrickCards::AsPlayed);
    }
    if (state_.hand.trick.complete()) collectSoon();
}

void Replay::showScores() {
    views_.score.showTricks(node_->score);
    views_.score.showTotals(state_.totals);
    if (!node_->award) views_.score.setShotsLbl();
    views_.lastTrick.setlastroundcards(node_->lastroundcards);
    views_.lastTrick.showLastRoundCards(!node_->lastroundcards.empty());
}

void Replay::deal() {
    dealing.emit();
    views_.contract.moveStar(state_.hand.auction.dealer());
    views_.dealing.distributecardssocial(state_.hand.hands);
}

void Replay::beginHand() {
    views_.contract.hideBidderMarker();
    scope_.invoke("actionnewround", newRoundSocialTime, [this] {
        kOnlineLog.info("actionnewround");
        views_.newround(state_.hand.auction.opener);
    });
    // show looks for this name to learn whether the deal is still to come.
    scope_.invoke("startthenewround", kDealAfter, [this] { deal(); });
    readyIn(kFirstBidAfter);
}

void Replay::playOn(const rules::HandState& before) {
    const rules::HandState& now = state_.hand;
    // Until trump is named, only the auction can have changed.
    if (!now.trump) return showCalls(before.auction);
    if (!before.trump) views_.selectcutter(now.contract.value(), *now.trump);
    if (now.round != before.round) sweepMissedCards();
    // Within one trick only the new cards are laid: with 2 before and 3 now, just place 2. In a
    // new trick it starts from 0.
    for (int place = now.round == before.round ? before.trick.size() : 0; place < now.trick.size(); ++place) {
        const rules::Play play = now.trick.plays[place];
        kOnlineLog.info("action play card  - ", play.card.name(), " / action no:- ", node_->actionNo, " / place :- ",
                        placeName(place + 1));
        views_.trick.setcardontable(play, place);
    }
}

// Closing the auction clears its lists, so from then on only the winning bid is known.
void Replay::showCalls(const rules::Auction& before) {
    const rules::HandState& now = state_.hand;
    if (now.contract) return views_.bubbles.showCall(now.contract->bidder, now.contract->tricks);
    for (const Seat seat : kSeats) {
        // The pass is tested first, so a seat that has passed shows that and not a bid.
        if (now.auction.passed[seat] != before.passed[seat]) {
            views_.bubbles.showCall(seat, rules::kPass);
        } else if (now.auction.bids[seat] != before.bids[seat]) {
            views_.bubbles.showCall(seat, now.auction.bids[seat]);
        }
    }
}

// Cards of earlier tricks that this device never saw played, or never saw collected.
void Replay::sweepMissedCards() {
    const rules::HandState& now = state_.hand;
    CardSet missed = views_.cards.tagged(tags::kOnTable);
    for (const Seat seat : kSeats) missed = missed | (views_.cards.tagged(tags::hand(seat)) - now.hands[seat]);
    // The current trick is spared, as playOn has yet to lay those of its cards that are new.
    missed = missed - now.trick.cards();
    for (const Card card : missed) {
        kOnlineLog.info("card from last game removed");
        // The new tag takes the card out of the table and hand groups, so the next sweep does not
        // find it again.
        views_.cards[card].setTag(tags::pile(kLocalSeat));
        views_.cards[card].putAway();
    }
    if (!missed.empty()) views_.hand.rearrangemypaper();
}

void Replay::collectSoon() {
    // With no completed trick lying on the table there is nothing to wait for.
    if (views_.cards.tagged(tags::kTrickComplete).empty()) return;
    scope_.invoke("wincardsocial", wincardSocialTime, [this] { wincardsocial(); });
    // Ready after 0.5 + 0.1 = 0.6 seconds when the trick's end must be written, otherwise after
    // 0.5.
    readyIn(wincardSocialTime + (node_->due() == Due::TrickEnd ? newPlaySocialTime : 0));
}

// Runs from its timer, or early from show when a newer node arrives. The trick must be complete
// and trump named.
void Replay::wincardsocial() {
    const rules::HandState& hand = state_.hand;
    views_.trick.wincard(hand.trick, hand.trick.winner(hand.trump.value()));
    if (node_->due() == Due::HandEnd) views_.contract.hideBidderMarker();
}

}  // namespace qorva::table
