#pragma once

#include <string>

#include "platform/device.h"
#include "table/view/seat_objects.h"

namespace qorva::table {

// What the seats say, in a speech bubble and aloud: their bids and passes, and the trump.
class Bubbles {
public:
    Bubbles(Device& device, SceneObject& scene);

    // A bubble speaks only when its text changes.
    void showCall(Seat seat, Call call);
    // Replaces the auction's bubbles, and goes away by itself.
    void showTrump(Seat seat, Suit trump);
    // Each seat's last word, in silence.
    void showAtOnce(const rules::Auction& auction);

    void hidealldialogs() { dialogs_.showOnly(std::nullopt); }
    void hideAfter(double delay);

private:
    // Whether the text is a new one.
    bool showdialog(Seat seat, const std::string& text);
    void playOrderSound(const std::string& clip) { audio_.play("orderSounds/" + clip); }

    Audio& audio_;
    SeatObjects<> dialogs_;
    Scope scope_;
};

}  // namespace qorva::table
