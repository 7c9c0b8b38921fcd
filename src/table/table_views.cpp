/*
 * Joins the single views into the steps that concern several of them: trump named, hand over, and
 * the whole table redrawn from the state. The views share one const TableState, so the driver must
 * update it before calling showAtOnce, which reads everything from there.
 */
#include "table/table_views.h"

#include "platform/engine/log.h"

namespace qorva::table {
namespace {

const Log kLog("qorva.table");

}  // namespace

// Members are built in the order of their declaration, and later ones take references to earlier
// ones: `hand` needs `cards`, and `trick` needs both.
TableViews::TableViews(Device& device, SceneObject& scene, const TableState& state)
    : state(state),
      seats(device, scene, state),
      cards(device, scene),
      hand(device, scene, state, cards),
      dealing(device, scene, cards, hand),
      trick(device, scene, state, cards, hand),
      lastTrick(device, scene),
      bids(device, scene),
      trump(device, scene),
      bubbles(device, scene),
      contract(scene),
      rings(device, scene),
      sleep(device, scene),
      score(device, scene, state),
      results(device, scene, state, seats) {}

void TableViews::selectcutter(rules::Contract winningBid, Suit trumpSuit) {
    bubbles.showTrump(winningBid.bidder, trumpSuit);
    score.show();
    contract.show(winningBid, trumpSuit);
    hand.hidecounters();
    trump.hidetarneebview();
}

void TableViews::newround(Seat nextOpener) {
    score.checkScoreWarning();
    kLog.info("newround");
    bids.hideorderview();
    bubbles.hideAfter(1);
    rings.stoploadingcircles();
    dealing.rebackcards(nextOpener);
}

void TableViews::showAtOnce(TrickCards trickCards) {
    const rules::HandState& now = state.hand;
    // A card to be seen played is first where its seat held it.
    rules::Hands held = now.hands;
    CardSet atOnce;
    // Splits the trick in two. If seats 1 and 2 have played and only seat 1's card lies on the
    // table, that card goes into `atOnce`, while seat 2's goes back into the copied hand, from
    // where it can be seen played. The state itself keeps both in the trick.
    for (const rules::Play& play : now.trick.plays) {
        if (trickCards == TrickCards::AtOnce || trick.lies(play)) {
            atOnce.add(play.card);
        } else {
            held[play.seat].add(play.card);
        }
    }
    dealing.putInHands(held);
    trick.putOnTable(now.trick, atOnce);
    score.showTricks(now.tricks);
    score.showTotals(state.totals);
    score.setShotsLbl();
    // Both are needed: with the bidding won but no trump named yet, the table still shows the
    // auction.
    if (now.contract && now.trump) {
        bubbles.hidealldialogs();
        score.show();
        contract.show(*now.contract, *now.trump);
    } else {
        bubbles.showAtOnce(now.auction);
        contract.hideBidderMarker();
        contract.moveStar(now.auction.dealer());
    }
}

}  // namespace qorva::table
