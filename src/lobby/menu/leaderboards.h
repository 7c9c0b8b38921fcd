#pragma once

#include <vector>

#include "lobby/menu/ranking.h"
#include "lobby/shell/shell.h"
#include "platform/cloud/reference.h"

namespace qorva::lobby {

// The cup view: the twenty best players of all time, of this week or of this month.
class Leaderboards {
public:
    explicit Leaderboards(Shell& shell);

    void openCupView(CupMode mode = CupMode::General);

private:
    void setup(SceneObject& view);
    void closeCupView();
    void selectCupMode(CupMode mode);
    void getTopUsers(CupMode mode, cloud::Query query);
    void handleCupPlayers(const cloud::Snapshot& answer, CupMode mode);
    void showUsers(const std::vector<User>& users);
    void showUser(SceneObject& cell, const std::string& prefix, const User& user, int place);
    void errorLoadingCupView();
    void setCupStatusText(std::string_view text);

    Shell& shell_;
    LazyView cupView_;
    // The cells of the second place and below, which are used again for every board.
    std::vector<SceneObject*> cells_;
    // The reads for the chosen mode. Choosing another drops their answers.
    Scope reads_;
    Scope scope_;
};

}  // namespace qorva::lobby
