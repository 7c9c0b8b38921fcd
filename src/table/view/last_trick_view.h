#pragma once

#include <vector>

#include "platform/device.h"
#include "platform/engine/tween.h"
#include "table/table_state.h"

namespace qorva::table {

// The small panel with the last completed trick, which grows while it is held.
class LastTrickView {
public:
    LastTrickView(Device& device, SceneObject& scene);

    void setlastroundcards(const std::vector<Card>& cards);
    void showLastRoundCards(bool isVisiable) { lastroundcardobj_.setActive(isVisiable); }

private:
    void showlastroundcards();
    void hidelastroundcards();
    void resize(double scale, const tween::Options& options);

    SceneObject& lastroundcardobj_;
    SoundSource lastCardsSoundHolder_;
    Scope scope_;
};

}  // namespace qorva::table
