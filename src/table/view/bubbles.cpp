/*
 * Puts each seat's words into its bubble and plays the matching clip. showCall and showTrump
 * speak, while showAtOnce redraws a whole auction silently; all of them go through showdialog,
 * which reports whether the bubble's text has changed. Hiding is a named, delayed call on the
 * scope, so a later redraw can cancel it by that name.
 */
#include "table/view/bubbles.h"

namespace qorva::table {
namespace {

// Indexed by the Suit value, so the order must match the enum.
constexpr std::array kSuitNames{"أسود", "هارت", "دينارى", "شيريا"};

std::string textOf(Call call) {
    return call ? std::to_string(*call) : "باص";
}

}  // namespace

Bubbles::Bubbles(Device& device, SceneObject& scene)
    : audio_(device.audio()), dialogs_(scene, "dialog"), scope_(device.clock()) {}

void Bubbles::showCall(Seat seat, Call call) {
    if (showdialog(seat, textOf(call))) playOrderSound(call ? textOf(call) : "Pass");
}

void Bubbles::showTrump(Seat seat, Suit trump) {
    playOrderSound(rules::suitLetter(trump));
    hidealldialogs();
    showdialog(seat, kSuitNames[static_cast<int>(trump)]);
    hideAfter(5);
}

void Bubbles::showAtOnce(const rules::Auction& auction) {
    // A hide still due from showTrump would otherwise take these bubbles away.
    scope_.cancelInvoke("hidealldialogs");
    for (const Seat seat : kSeats) {
        if (auction.passed[seat] || auction.bids[seat]) {
            showdialog(seat, textOf(auction.passed[seat] ? rules::kPass : auction.bids[seat]));
        } else {
            dialogs_[seat].setActive(false);
        }
    }
}

void Bubbles::hideAfter(double delay) {
    scope_.invoke("hidealldialogs", delay, [this] { hidealldialogs(); });
}

bool Bubbles::showdialog(Seat seat, const std::string& text) {
    const bool changed = dialogs_[seat].text() != text;
    dialogs_[seat].setText(text);
    dialogs_[seat].setActive(true);
    return changed;
}

}  // namespace qorva::table
