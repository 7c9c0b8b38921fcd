#pragma once

#include <deque>
#include <string>

#include "table/view/fireworks.h"
#include "table/view/seats.h"
#include "widgets/fades.h"

namespace qorva::table {

// The end of a game, told from the local side: the winners on top, the state's totals and the coins. After a seek,
// fireworks come first and a celebration lies over the results.
class ResultsView {
public:
    ResultsView(Device& device, SceneObject& scene, const TableState& state, const Seats& seats);

    // The results show after `delay`, or when the fireworks are over.
    void playerwinendgame(double coins, double delay) { begin(true, coins, delay); }
    void playerloseendgame(double coins, double delay) { begin(false, coins, delay); }
    void hide() { endgameview_.setActive(false); }

    // The game has ended, and the results are on their way.
    Signal<> began;

private:
    void begin(bool won, double coins, double delay);
    void show(bool won, int points);
    void setGameResultInfo(int points, bool isWinner);
    void showGameKind();
    void showEndSeekView(bool won, int points);
    void closeSeekView();
    void animateSeekSignature();
    void setPlayerAtResultPlace(const Player& player, SceneObject& place);
    void setPlayerAtResultSeekPlace(const Player& player, SceneObject& place, int points, bool win);
    void showPlayer(const Player& player, SceneObject& place);
    // Swells the object and slams it down.
    void stamp(SceneObject& object, double from, double peak, double rest);
    void write(const char* label, const std::string& text) { endgameview_.child(label).setText(text); }

    Device& device_;
    const TableState& state_;
    const Seats& seats_;
    SceneObject& endgameview_;
    SceneObject& endSeekView_;
    Fireworks fireworks_;
    Fades fades_;
    std::deque<Portrait> portraits_;
    Scope scope_;
};

}  // namespace qorva::table
