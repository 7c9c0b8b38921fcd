/*
 * Moves the cards of a trick from the hands to the table and on to the winner's pile. The tags on
 * the shared cards carry the state: a card is tagged as on the table, then as part of a complete
 * trick, then as belonging to a pile. A card's position in the trick sets its depth, its pace and
 * the moment the trick counts as complete, so plays must come in order.
 */
#include "table/view/trick_view.h"

namespace qorva::table {
namespace {

constexpr double soundPitchslow = 1.0;
constexpr double soundPitchspeed = 1.3;

// World units a second, by the winner's seat.
constexpr PerSeat<double> kCollectSpeed{40, 20, 30, 20};
// Seconds before a collected card starts to shrink. The move starts after 0.5, so only at seat 2
// does the shrinking lag behind it, by 0.1.
constexpr PerSeat<double> kShrinkDelay{0.5, 0.5, 0.6, 0.5};

}  // namespace

TrickView::TrickView(Device& device, SceneObject& scene, const TableState& state, Cards& cards, HandLayout& hand)
    : device_(device),
      state_(state),
      cards_(cards),
      hand_(hand),
      tablecardpos_(scene, "tablecardpos"),
      collectholders_(scene, "player", "collectholder"),
      scope_(device.clock()) {}

// The nudge must come before takeFromHand, which tags the new card as on the table: the other way
// round, the arriving card would be nudged too, and after a fourth card no card would still carry
// the tag.
void TrickView::setcardontable(rules::Play play, int place) {
    nudgeTableCards();
    cardinfo& card = takeFromHand(play, place);
    if (play.seat == kLocalSeat) {
        hand_.cardLeft(play.card);
        hand_.rearrangeAfter(0.5);
    }

    // The second and the fourth card are snapped down at twice the pace.
    const bool slow = place % 2 == 0;
    SceneObject& spot = tablecardpos_[play.seat];
    SceneObject& object = card.object();
    // Offline, the card grows out of nothing on its way. This has to be set before the scale
    // tweens below start.
    if (!state_.social()) object.setScale(0);
    const auto turning = state_.social() ? QEasingCurve::Linear : QEasingCurve::OutBack;
    card.flyTo(spot, {.move = {.time = slow ? 0.4 : 0.2, .delay = 0.01},
                      .rotate = {.time = slow ? 0.6 : 0.3, .delay = 0.1, .ease = turning}});
    // Swells to 1.3 times the spot's size, then settles. The second tween's delay equals the first
    // one's time, so they follow each other without overlapping.
    tween::scaleTo(scope_, object, spot.scale() * 1.3, {.time = 0.4});
    tween::scaleTo(scope_, object, spot.scale(), {.time = 0.4, .delay = 0.4});
    device_.audio().play("sounds/card", {.pitch = slow ? soundPitchslow : soundPitchspeed});
}

void TrickView::wincard(const rules::Trick& trick, rules::Play winner) {
    cards_[winner.card].moveBy({0, 1}, {.time = 0.2, .ease = QEasingCurve::InBounce});
    SceneObject& pile = collectholders_[winner.seat];
    const double speed = kCollectSpeed[winner.seat];
    for (int place = 0; const rules::Play& play : trick.plays) {
        cardinfo& card = cards_[play.card];
        // With the pile's tag the card no longer counts as lying on the table, so lies() turns
        // false at once, before the card has moved.
        card.setTag(tags::pile(winner.seat));
        card.setDepth(Layer::Collected, place++);
        card.leavePlace();
        tween::scaleTo(scope_, card.object(), pile.scale(),
                       {.speed = speed / 10, .delay = kShrinkDelay[winner.seat], .name = "leavingLandPlace"});
        // A pile lies beneath its seat's picture, so a card that has arrived need not be drawn.
        tween::moveTo(scope_, card.object(), pile,
                      {.speed = speed, .delay = 0.5, .name = "leavingLandPlace", .onComplete = [&card, &pile] {
                           card.putAt(pile);
                           card.putAway();
                       }});
    }
    device_.audio().play("sounds/collect", {.pitch = soundPitchslow});
}

// The place advances for both kinds of card, so a card played after some that were laid at once
// still gets its proper depth and pace.
void TrickView::putOnTable(const rules::Trick& trick, CardSet atOnce) {
    for (int place = 0; const rules::Play& play : trick.plays) {
        if (atOnce.contains(play.card)) {
            takeFromHand(play, place).putAt(tablecardpos_[play.seat]);
        } else {
            setcardontable(play, place);
        }
        ++place;
    }
}

// Both tags count, because the fourth card changes the tag of all the cards on the table.
bool TrickView::lies(rules::Play play) const {
    const cardinfo& card = cards_[play.card];
    return (card.is(tags::kOnTable) || card.is(tags::kTrickComplete)) && card.place() == &tablecardpos_[play.seat];
}

cardinfo& TrickView::takeFromHand(rules::Play play, int place) {
    cardinfo& card = cards_[play.card];
    card.setTag(tags::kOnTable);
    card.setcardimage();
    card.setDepth(Layer::Trick, place);
    // Place 3 completes the trick. The new card already has the table tag, so it is retagged along
    // with the others.
    if (place == rules::kSeatCount - 1) {
        for (const Card each : cards_.tagged(tags::kOnTable)) cards_[each].setTag(tags::kTrickComplete);
    }
    return card;
}

void TrickView::nudgeTableCards() {
    Random& random = device_.random();
    // Each shift lies between about -0.11 and 0.2 on either axis, so the cards drift slightly
    // towards the positive side.
    for (const Card card : cards_.tagged(tags::kOnTable)) {
        cards_[card].moveBy({random.between(-5, 9) / 45.0, random.between(-5, 9) / 45.0},
                            {.time = 0.3, .delay = 0.2, .ease = QEasingCurve::OutBack});
    }
}

}  // namespace qorva::table
