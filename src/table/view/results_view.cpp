/*
 * Presents the end of a game: a signal, fireworks if the game was seeked, then the result panel
 * and, for a seeked game, a second panel as well. begin() just schedules; show() fills the panel
 * from the table state and the seats once the timer fires. The winners take the first two places
 * and the first score row, whichever team that is. The seek part runs last because it replaces
 * coin figures written before it.
 */
#include "table/view/results_view.h"

#include "platform/engine/log.h"
#include "platform/engine/tween.h"
#include "records/help_functions.h"
#include "table/view/score_panel.h"
#include "widgets/click_sound.h"
#include "widgets/effects.h"

namespace qorva::table {
namespace {

const Log kLog("qorva.table");

// The last burst goes off at 1.8 s and its particles live up to 2.9 s, until 4.7 s. Results come
// at 4.5 s and hide the fireworks 0.3 s later, at 4.8 s, so a shorter time would cut the particles
// off.
constexpr double kFireworksTime = 4.5;

// Places 1 and 2 are the winners'.
PerSeat<Seat> seatsByPlace(bool won) {
    // After a loss seats 1 and 3 take places 1 and 2, and seats 0 and 2 take places 3 and 4.
    return won ? PerSeat<Seat>{0, 2, 1, 3} : PerSeat<Seat>{1, 3, 0, 2};
}

std::string plus(int figure) {
    return "+ " + std::to_string(figure);
}

}  // namespace

ResultsView::ResultsView(Device& device, SceneObject& scene, const TableState& state, const Seats& seats)
    : device_(device),
      state_(state),
      seats_(seats),
      endgameview_(scene.child("endgameview")),
      endSeekView_(scene.child("endSeekView")),
      fireworks_(device, scene),
      fades_(device.clock()),
      scope_(device.clock()) {
    endSeekView_.child("closeSeekView").onTap(scope_, [this] { closeSeekView(); });
}

void ResultsView::begin(bool won, double coins, double delay) {
    began.emit();
    if (state_.gametoplay.IsSeeked) {
        fireworks_.showSeekParticleSystem();
        // Overrides the caller's delay.
        delay = kFireworksTime;
    }
    // The cast cuts off fractions: 12.9 coins count as 12.
    scope_.invoke("showResults", delay, [this, won, points = static_cast<int>(coins)] { show(won, points); });
}

void ResultsView::show(bool won, int points) {
    kLog.info(won ? "playerwinendgame" : "playerloseendgame");
    device_.audio().play(won ? "sounds/win" : "sounds/lose");
    SceneObject& badge = endgameview_.child("ResultPointsHolder");
    badge.setInteractable(won);
    badge.child("text").setText(std::to_string(state_.social() ? points : 0));
    for (int place = 1; const Seat seat : seatsByPlace(won)) {
        setPlayerAtResultPlace(seats_.player(seat), endgameview_.child("Resultplace" + std::to_string(place++)));
    }
    setGameResultInfo(points, won);
    fades_.show(endgameview_);
    if (state_.gametoplay.IsSeeked) showEndSeekView(won, points);
}

void ResultsView::setGameResultInfo(int points, bool isWinner) {
    const rules::Team winners = isWinner ? kUs : kThem;
    write("GameResultteam1Score", plus(state_.totals[winners]));
    write("GameResultteam2Score", std::to_string(state_.totals[rules::otherTeam(winners)]));
    // For 10 points a win gives + 40 here and -5 below, a loss + 80 and -10. The halving is an
    // integer division, so 5 points give -2.
    write("GameResultteam1Coins", plus((isWinner ? 4 : 8) * points));
    write("GameResultteam2Coins", std::to_string(isWinner ? -points / 2 : -points));
    showGameKind();
}

void ResultsView::showGameKind() {
    constexpr std::array kBadges{"table/type_single", "table/type_social", "table/type_private"};
    constexpr std::array kLogos{"lobby/mode_computer", "lobby/mode_social", "lobby/mode_private"};
    // Indexes both arrays, so they must follow the order of the game types and cover each one.
    const auto type = static_cast<int>(state_.currentGameType);
    endgameview_.child("GameResultShotsno").setSprite(lengthBadge(state_.rules.scoringSystem()));
    endgameview_.child("GameResultType").setSprite(kBadges[type]);
    endgameview_.child("GameResultRestartGame").setActive(!state_.social());
    SceneObject& logo = endgameview_.child("GameResultLogo");
    logo.setSprite(kLogos[type]);
    stamp(logo, 2, 2.5, 0.9);
}

void ResultsView::showEndSeekView(bool won, int points) {
    fireworks_.stopSeekExplodeSoundEffect();
    for (SceneObject* component : endgameview_.findWithTag("seekComponents")) {
        component->setActive(true);
        effects::animategoldendgame(scope_, *component);
    }
    // Replaces the figures from setGameResultInfo(): here the factor is 4 after a loss too, and
    // the other side's figure is fixed.
    write("GameResultteam1Coins", plus(4 * points));
    write("GameResultteam2Coins", "-2");

    for (int number = 1; const Seat seat : seatsByPlace(won)) {
        SceneObject& place = endSeekView_.child("seek_Resultplace" + std::to_string(number++));
        // True for the winning team's seats either way: after a loss, a seat of the other team
        // gives false == false, which is true.
        setPlayerAtResultSeekPlace(seats_.player(seat), place, points, (rules::teamOf(seat) == kUs) == won);
    }
    fades_.show(endSeekView_);
    animateSeekSignature();
}

void ResultsView::closeSeekView() {
    playClicksound(device_);
    endSeekView_.setActive(false);
}

void ResultsView::animateSeekSignature() {
    stamp(endSeekView_.child("signature"), 0.45, 0.57, 0.338);
    device_.audio().play("sounds/signature");
}

// The VIP look is two switches, the frame and the name's plate; a place that lacks either keeps its look.
void ResultsView::setPlayerAtResultPlace(const Player& player, SceneObject& place) {
    showPlayer(player, place);
    SceneObject* stroke = place.find("stroke");
    SceneObject* namebkg = place.find("namebkg");
    if (!stroke || !namebkg) return;
    stroke->setInteractable(player.isVip);
    namebkg->setInteractable(player.isVip);
}

void ResultsView::setPlayerAtResultSeekPlace(const Player& player, SceneObject& place, int points, bool win) {
    showPlayer(player, place);
    place.child("userpoints").setText(win ? std::to_string(4 * points) + "+" : "2-");
}

void ResultsView::showPlayer(const Player& player, SceneObject& place) {
    place.child("username").setText(HelpFunctions::shortStr(player.name));
    // The portrait is kept because its scope and download have to live while the picture is being
    // fetched.
    portraits_.emplace_back(device_, place.child<Sprite>("userimage")).show(player);
}

void ResultsView::stamp(SceneObject& object, double from, double peak, double rest) {
    object.setScale(from);
    // The two tweens must not overlap: the first runs from 0.3 to 0.4 s, the second from 0.5 to
    // 0.84 s. The logo thus swells from 2 to 2.5 and comes to rest at 0.9.
    tween::scaleTo(scope_, object, peak, {.time = 0.1, .delay = 0.3, .ease = QEasingCurve::InBack});
    tween::scaleTo(scope_, object, rest, {.time = 0.34, .delay = 0.5, .ease = QEasingCurve::InBack});
}

}  // namespace qorva::table
