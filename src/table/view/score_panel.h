#pragma once

#include <array>

#include "platform/device.h"
#include "table/table_state.h"

namespace qorva::table {

// The badge of a scoring setting.
std::string lengthBadge(ScoringSystem system);

// The two teams' tricks and totals, the number of the hand, and the sounds that mark a new hand.
class ScorePanel {
public:
    ScorePanel(Device& device, SceneObject& scene, const TableState& state);

    void show() { scoreview_.setActive(true); }
    void showTricks(PerTeam tricks) { write(tricks_, tricks); }
    void showTotals(PerTeam totals) { write(totals_, totals); }
    void setShotsLbl();

    // Before a new hand: an alarm when the game may soon end, else a chime.
    void checkScoreWarning() const;

private:
    using Labels = std::array<SceneObject*, 2>;

    static void write(const Labels& labels, PerTeam figures);
    std::string handNumber() const;

    const TableState& state_;
    SceneObject& scoreview_;
    SceneObject& shotsLbl_;
    Labels tricks_;
    Labels totals_;
    SoundSource scoreSoundHolder_;
    SoundSource scoreAlarmSoundHolder_;
};

}  // namespace qorva::table
