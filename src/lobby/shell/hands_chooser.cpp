#include "lobby/shell/hands_chooser.h"

#include "widgets/effects.h"

namespace qorva::lobby {
namespace {

int shotsOf(const SceneObject& button) {
    return button.property("shots").toInt();
}

}  // namespace

void HandsChooser::attach(SceneObject& dialogue) {
    dialogue.child("handsChooser").set("tarneeb", shell_.gameName == rules::GameName::TARNEEB);
    buttons_ = dialogue.findWithTag("shotsButton");
    for (SceneObject* button : buttons_) {
        button->onTap(scope_, [this, button] {
            shell_.playClicksound();
            setShotNumber(shotsOf(*button));
        });
    }
    setShotNumber(selectedShotsNumber_);
}

void HandsChooser::setShotNumber(int shots) {
    selectedShotsNumber_ = shots;
    for (SceneObject* button : buttons_) {
        const bool chosen = shotsOf(*button) == shots;
        button->set("chosen", chosen);
        button->tweens().stop("scaling");
        if (chosen) animateShotsButton(*button);
    }
}

int HandsChooser::shotsToPlay() const {
    return shell_.gameName == rules::GameName::QORVA ? selectedShotsNumber_ : rules::kTarneebHands;
}

// A stopped pulse leaves its button where it had reached; the next one starts again from the resting scale, so that
// choosing back and forth never grows a button past 3 %.
void HandsChooser::animateShotsButton(SceneObject& btn) {
    btn.setScale(1);
    effects::pulse(scope_, btn, 1.03, 1);
}

}  // namespace qorva::lobby
