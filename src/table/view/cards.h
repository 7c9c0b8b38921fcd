#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/device.h"
#include "platform/engine/tween.h"
#include "table/table_state.h"

namespace qorva::table {

// A card's tag tells where it is.
namespace tags {
inline const std::string kDeck = "allcards";
inline const std::string kGathered = "Untagged";
inline const std::string kOnTable = "tablecards";
inline const std::string kTrickComplete = "tablecardsdead";
inline const std::string kOutOfPlay = "killedcardstable";
std::string hand(Seat seat);
std::string pile(Seat seat);
}  // namespace tags

// Cards of a higher layer cover those of a lower one; within a layer, later cards cover earlier ones.
enum class Layer { Deck, OtherHand, Trick, LocalHand, Collected };

// How a card takes a place's position, size and angle.
struct Flight {
    tween::Options move;
    // Without one, the size is left to the caller.
    std::optional<tween::Options> scale;
    tween::Options rotate;

    static Flight all(const tween::Options& options) { return {options, options, options}; }
};

// One card object of the scene.
class cardinfo {
public:
    cardinfo(Card card, SceneObject& object, Scope& scope) : card_(card), object_(object), scope_(scope) {}

    Card card() const { return card_; }
    SceneObject& object() const { return object_; }
    bool is(const std::string& tag) const { return object_.tag() == tag; }
    // A card is white and takes no taps wherever it arrives.
    void setTag(const std::string& tag);
    void setDepth(Layer layer, int order);

    void setcardimage() { object_.setSprite("cards/" + card_.name()); }
    void flipcard() { object_.setSprite("cards/cardback"); }

    // These end whatever the card was doing.
    void flyTo(SceneObject& place, const Flight& flight);
    void putAt(SceneObject& place);
    void putAway();

    void moveBy(Vec2 way, tween::Options options);
    // Its place has just moved that way: the card goes along, keeping where it lies on the place.
    void followPlace(Vec2 way);
    // The place the card rests on or is on its way to, if any.
    SceneObject* place() const { return place_; }
    // From here on the card belongs to no place.
    void leavePlace() { place_ = nullptr; }

private:
    void settleOn(SceneObject* place);

    Card card_;
    SceneObject& object_;
    Scope& scope_;
    SceneObject* place_ = nullptr;
};

// The 52 cards, which live as long as the scene.
class Cards {
public:
    Cards(Device& device, SceneObject& scene);

    cardinfo& operator[](Card card) { return all54cards_[card.index()]; }
    const cardinfo& operator[](Card card) const { return all54cards_[card.index()]; }
    std::vector<cardinfo>& all() { return all54cards_; }
    CardSet tagged(const std::string& tag) const;

    // Puts every card on its place at once, as is needed when the places have moved.
    void snapToPlaces();
    // The places inside `holder` have just moved that way: the cards on them go along, as they lie.
    void carry(const SceneObject& holder, Vec2 way);

private:
    Scope scope_;
    std::vector<cardinfo> all54cards_;
};

}  // namespace qorva::table
