/*
 * Moves the scene's card objects between places and keeps the record of where each belongs. The
 * object's tag names the group a card is in, and tagged() rebuilds a set from it; place_ names the
 * spot it rests on or flies to. Flights, placements and putting away pass through settleOn, which
 * ends running tweens first, so an old movement does not pull against the new one. When places
 * move, snapToPlaces resets the cards, while carry shifts them along.
 */
#include "table/view/cards.h"

namespace qorva::table {

std::string tags::hand(Seat seat) {
    return seat == kLocalSeat ? "mycards" : "player" + seatNumber(seat) + "cards";
}

std::string tags::pile(Seat seat) {
    return "killedcards" + seatNumber(seat);
}

void cardinfo::setTag(const std::string& tag) {
    using enum SceneObject::PointerRole;
    object_.setTag(tag);
    object_.setTint(Qt::white);
    object_.setInteractable(false);
    object_.setPointerRole(tag == tags::hand(kLocalSeat) ? Slide : None);
}

void cardinfo::setDepth(Layer layer, int order) {
    // Layers are 100 apart, so the order must stay below 100: order 5 in the local hand gives 3 *
    // 100 + 5 = 305.
    object_.setZ(static_cast<int>(layer) * 100 + order);
}

void cardinfo::flyTo(SceneObject& place, const Flight& flight) {
    settleOn(&place);
    tween::moveTo(scope_, object_, place, flight.move);
    if (flight.scale && object_.scale() != place.scale()) tween::scaleTo(scope_, object_, place.scale(), *flight.scale);
    if (object_.rotation() != place.rotation()) tween::rotateTo(scope_, object_, place.rotation(), flight.rotate);
}

void cardinfo::putAt(SceneObject& place) {
    settleOn(&place);
    object_.pinTo(place);
    object_.setScale(place.scale());
    object_.setRotation(place.rotation());
}

void cardinfo::putAway() {
    settleOn(nullptr);
}

void cardinfo::moveBy(Vec2 way, tween::Options options) {
    // Each step adds the share gained since the last one, so the nudge builds on wherever the card
    // is: shares 0.25 and then 1 move it by 0.25 and 0.75 of the way. The shared pointer keeps one
    // running share even if the callback is copied.
    const auto step = [&object = object_, way, done = std::make_shared<double>()](double share) {
        object.setWorldPosition(object.worldPosition() + way * (share - std::exchange(*done, share)));
    };
    tween::value(scope_, object_, 0, 1, step, std::move(options));
}

// A card at rest is pinned to its place and is put on it again. One that was nudged aside keeps its distance from it;
// so does one in flight, until its flight, which aims at the place as it stands, sets it again.
void cardinfo::followPlace(Vec2 way) {
    if (SceneObject* pin = object_.pinnedTo()) return object_.pinTo(*pin);
    object_.setWorldPosition(object_.worldPosition() + way);
}

void cardinfo::settleOn(SceneObject* place) {
    object_.tweens().stopAll();
    object_.setActive(place != nullptr);
    place_ = place;
}

Cards::Cards(Device& device, SceneObject& scene) : scope_(device.clock()) {
    const auto objects = scene.findWithTag(tags::kDeck);
    all54cards_.reserve(rules::kDeckSize);
    for (const Card card : CardSet::fullDeck()) {
        // operator[] looks cards up by index(), so the full deck must come in index order.
        SceneObject& object = *objects.at(card.index());
        object.setName(card.name());
        all54cards_.emplace_back(card, object, scope_);
    }
}

CardSet Cards::tagged(const std::string& tag) const {
    CardSet found;
    for (const cardinfo& card : all54cards_) {
        if (card.is(tag)) found.add(card.card());
    }
    return found;
}

void Cards::snapToPlaces() {
    for (cardinfo& card : all54cards_) {
        if (card.place()) card.putAt(*card.place());
    }
}

void Cards::carry(const SceneObject& holder, Vec2 way) {
    for (cardinfo& card : all54cards_) {
        SceneObject* place = card.place();
        if (place && (place == &holder || holder.isAncestorOf(place))) card.followPlace(way);
    }
}

}  // namespace qorva::table
