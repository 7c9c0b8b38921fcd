/*
 * Keeps a four-seat table on the screen in step with a SeatMap and lets its avatars be dragged
 * between places. Two arrays share the seat as their index: places_ stays fixed after
 * construction, while avatars_ is reordered when a drop swaps two entries. show() refills only the
 * seats whose player has changed. A drop changes avatars_ first and then emits orderHasChanged, so
 * a listener that calls order() reads the new arrangement.
 */
#include "lobby/rooms/room_seats.h"

#include <algorithm>

#include "lobby/shell/display_text.h"
#include "platform/engine/log.h"
#include "platform/engine/tween.h"

namespace qorva::lobby {
namespace {

const Log kLog("qorva.rooms");

void setPlayerVipStatus(bool isVip, SceneObject& place) {
    place.child("namebkg").setInteractable(isVip);
}

Sprite& pictureOf(SceneObject& avatar) {
    return avatar.child<Sprite>("userimage");
}

}  // namespace

RoomSeats::RoomSeats(Shell& shell, SceneObject& view, const std::string& kind)
    : shell_(shell), rollsComputers_(kind == "social" || kind == "private"), scope_(shell.device.clock()) {
    for (const int seat : rules::kSeats) {
        // Names count from 1: seat 0 of a "social" table is bound to "place1_social" and
        // "avatar1_social".
        const std::string ending = std::to_string(seat + 1) + "_" + kind;
        places_[seat] = &view.child("place" + ending);
        avatars_[seat].object = &view.child("avatar" + ending);
        makeDraggable(*avatars_[seat].object);
    }
    // Has to follow the loop, since fill() dereferences each avatar's object.
    clear();
}

void RoomSeats::show(const SeatMap& seats) {
    for (const int seat : rules::kSeats) {
        Avatar& avatar = avatars_[seat];
        if (avatar.playerdata != seats[seat]) fill(avatar, seats[seat]);
        // fill() resets a free seat's picture but starts nothing, so the rolling is started here.
        // That is why clear(), which only fills, leaves the seats at rest.
        if (!seats[seat]) shell_.pictures.startLoadingImage(pictureOf(*avatar.object));
    }
    if (!rollsComputers_) return;
    // Once the avatars are in place, which happens in a moment.
    scope_.cancelInvoke("rollComputers");
    scope_.invoke("rollComputers", 0, [this] { rollComputers(); });
}

void RoomSeats::rollComputers() {
    for (Avatar& avatar : avatars_) {
        if (!avatar.playerdata || !avatar.playerdata->isComputer) continue;
        Sprite& picture = pictureOf(*avatar.object);
        shell_.pictures.hasPlayerAttachedToGame ? shell_.pictures.stopLoadingImage(picture)
                                                : shell_.pictures.startLoadingImage(picture);
    }
}

void RoomSeats::clear() {
    for (Avatar& avatar : avatars_) fill(avatar, std::nullopt);
}

void RoomSeats::fill(Avatar& avatar, const std::optional<WaitingPlayer>& player) {
    SceneObject& object = *avatar.object;
    // Must be worked out before the next line overwrites the player it compares with. When the
    // photo is unchanged, the picture is neither reset nor fetched again.
    const bool samePicture = player && avatar.playerdata && player->playerPhoto == avatar.playerdata->playerPhoto;
    avatar.playerdata = player;
    object.set("taken", player.has_value());
    object.set("mine", player && player->id == shell_.userId());
    object.child("username").setText(player ? shortStr(player->username) : "");
    setPlayerVipStatus(player && player->isVip, object);
    if (samePicture) return;

    Sprite& picture = pictureOf(object);
    shell_.pictures.resetImage(picture);
    if (!player) return;
    if (player->isComputer) return shell_.pictures.setComputerAvatarImage(picture, player->playerPhoto);
    shell_.pictures.fetchImage(picture, player->playerPhoto);
}

SeatMap RoomSeats::order() const {
    SeatMap seats;
    std::ranges::transform(avatars_, seats.begin(), &Avatar::playerdata);
    return seats;
}

void RoomSeats::setDragingChangeOrder(bool dragingEnabled) {
    dragingEnabled_ = dragingEnabled;
    for (const Avatar& avatar : avatars_) avatar.object->set("movable", dragingEnabled);
}

// The handlers capture the scene object and not a seat number, because the avatar's seat changes
// with each swap; seatHolding() looks it up when the event comes.
void RoomSeats::makeDraggable(SceneObject& avatar) {
    avatar.dragBegan.connect(scope_, [this, &avatar](Vec2) {
        avatar.tweens().stopAll();
        raise(seatHolding(avatar));
    });
    avatar.dragMoved.connect(scope_, [&avatar](Vec2 point) { avatar.setWorldPosition(point); });
    avatar.dragEnded.connect(scope_, [this, &avatar](Vec2 point) { drop(avatar, point); });
}

void RoomSeats::drop(SceneObject& avatar, Vec2 point) {
    const int from = seatHolding(avatar);
    const auto target = std::ranges::find_if(places_, [&](const SceneObject* place) { return place->covers(point); });
    // The game may have been announced in the middle of the drag.
    if (target == places_.end() || !dragingEnabled_) return avatar.setPosition({0, 0});

    kLog.info("Dropped object was: ", avatar.name(), " on ", (*target)->name());
    const int to = static_cast<int>(target - places_.begin());
    // Object and player move together, so the index still means the seat. Dropping seat 0's avatar
    // on seat 2 puts its entry at index 2, and the two settle() calls then bring each object to
    // its new place. Dropped on its own place, both seats are the same and the signal is emitted
    // all the same.
    std::swap(avatars_[from], avatars_[to]);
    settle(from, 0.2, QEasingCurve::InOutExpo);
    settle(to, 0.1, QEasingCurve::OutExpo);
    orderHasChanged.emit();
}

// Makes the seat's avatar a child of its place, and lets it glide there from where it is.
void RoomSeats::settle(int seat, double seconds, QEasingCurve::Type ease) {
    SceneObject& avatar = *avatars_[seat].object;
    // Read before the parent changes and put back after, as the local position would mean another
    // point under the new parent and the avatar would jump.
    const Vec2 position = avatar.worldPosition();
    avatar.tweens().stopAll();
    avatar.setParentItem(places_[seat]);
    avatar.setWorldPosition(position);
    tween::moveTo(scope_, avatar, *places_[seat], {.time = seconds, .ease = ease});
}

int RoomSeats::seatHolding(const SceneObject& avatar) const {
    // An unknown object would give an index past the last seat. Callers pass only objects wired by
    // makeDraggable(), and these stay in avatars_ through every swap.
    return static_cast<int>(std::ranges::find(avatars_, &avatar, &Avatar::object) - avatars_.begin());
}

void RoomSeats::raise(int seat) {
    // The place is raised rather than the avatar, because a child is stacked within its parent and
    // could not rise above the other places by itself.
    for (const int each : rules::kSeats) places_[each]->setZ(each == seat ? 1 : 0);
}

}  // namespace qorva::lobby
