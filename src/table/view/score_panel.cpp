/*
 * Puts the teams' figures, the hand's number and the badge into the score view, and plays the
 * sound for a new hand. Tricks and totals to show are passed in, while the hand's number and the
 * choice of sound are read from the shared table state at the time of the call, so that state must
 * be up to date first.
 */
#include "table/view/score_panel.h"

#include <cstdlib>

#include "platform/engine/log.h"

namespace qorva::table {
namespace {

const Log kLog("qorva.table");

}  // namespace

std::string lengthBadge(ScoringSystem system) {
    // Indexed by the enum's value, so the order here must follow ScoringSystem.
    constexpr std::array kBadges{"table/mode_one", "table/mode_five", "table/mode_total"};
    return kBadges[static_cast<int>(system)];
}

ScorePanel::ScorePanel(Device& device, SceneObject& scene, const TableState& state)
    : state_(state),
      scoreview_(scene.child("scoreview")),
      shotsLbl_(scoreview_.child("shotsLbl")),
      tricks_{&scoreview_.child("scoreus"), &scoreview_.child("scoreteam2")},
      totals_{&scoreview_.child("scoretotalus"), &scoreview_.child("scoretotalteam2")},
      scoreSoundHolder_{device.audio(), "sounds/score"},
      scoreAlarmSoundHolder_{device.audio(), "sounds/score_alarm"} {
    scoreview_.set("tarneeb", state.rules.gameName == GameName::TARNEEB);
    scoreview_.child("shotTypeImage").setSprite(lengthBadge(state.rules.scoringSystem()));
}

void ScorePanel::setShotsLbl() {
    shotsLbl_.setText(handNumber());
}

void ScorePanel::checkScoreWarning() const {
    const auto sound = [this](bool alarm) { (alarm ? scoreAlarmSoundHolder_ : scoreSoundHolder_).play(); };
    const ScoringSystem system = state_.rules.scoringSystem();
    if (system == ScoringSystem::FIVE) {
        kLog.info("checkScoreWarning shot = ", state_.shot);
        sound(state_.shot == 5);
    }
    // A total of 14 still gives the chime; 15 or -15, on either side, gives the alarm.
    if (system != ScoringSystem::ONE) sound(std::abs(state_.totals[kUs]) > 14 || std::abs(state_.totals[kThem]) > 14);
}

void ScorePanel::write(const Labels& labels, PerTeam figures) {
    for (const rules::Team team : {kUs, kThem}) labels[team]->setText(std::to_string(figures[team]));
}

std::string ScorePanel::handNumber() const {
    if (state_.rules.gameName != GameName::QORVA) return "";
    const ScoringSystem system = state_.rules.scoringSystem();
    if (system == ScoringSystem::ONE) return "1";
    // A fakeshot of 0 shows as 1.
    if (system == ScoringSystem::TWENTY_FIVE || state_.social()) return std::to_string(state_.fakeshot + 1);
    // Runs round from 1 to 5: shot 1 shows 1, shot 5 shows 5, shot 6 shows 1 again, and shot 0
    // shows 5.
    return std::to_string((state_.shot + 4) % 5 + 1);
}

}  // namespace qorva::table
