/*
 * Fills the cup view with the best players for the chosen mode. selectCupMode clears the view and
 * starts the reads, which end in handleCupPlayers or errorLoadingCupView; the weekly and monthly
 * boards first read when their period began. These reads hang on `reads_`, which is reset on a new
 * choice and on closing, so a late answer cannot overwrite a newer board. The button handlers hang
 * on `scope_` and outlast those resets.
 */
#include "lobby/menu/leaderboards.h"

#include "lobby/shell/display_text.h"
#include "platform/cloud/cloud.h"
#include "records/consts.h"

namespace qorva::lobby {

Leaderboards::Leaderboards(Shell& shell)
    : shell_(shell),
      cupView_(shell.popups, "lobby/menu/CupView.qml", [this](SceneObject& view) { setup(view); }),
      reads_(shell.device.clock()),
      scope_(shell.device.clock()) {}

void Leaderboards::setup(SceneObject& view) {
    view.child("cupModeGeneral").onTap(scope_, [this] { selectCupMode(CupMode::General); });
    view.child("cupModeWeek").onTap(scope_, [this] { selectCupMode(CupMode::Week); });
    view.child("cupModeMonth").onTap(scope_, [this] { selectCupMode(CupMode::Month); });
    view.child("closeCupView").onTap(scope_, [this] { closeCupView(); });
}

void Leaderboards::openCupView(CupMode mode) {
    cupView_->setActive(true);
    selectCupMode(mode);
    shell_.playClicksound();
}

void Leaderboards::closeCupView() {
    cupView_->setActive(false);
    reads_.reset();
    showUsers({});
    shell_.playClicksound();
}

void Leaderboards::selectCupMode(CupMode mode) {
    // Must come before the new reads are started, or it would drop those too.
    reads_.reset();
    shell_.playClicksound();
    showUsers({});
    setCupStatusText("");
    cupView_->set("mode", static_cast<int>(mode));
    cupView_->child("cup_loading").setActive(true);

    cloud::Database& database = shell_.device.cloud().database();
    const Board& board = boardOf(mode);
    const cloud::Query users = database.reference(Consts::USERS_TAG).orderByChild(board.field);
    if (!board.periodKey) return getTopUsers(mode, users);
    database.reference("consts/top_players").get(reads_, [=, this](const cloud::Result<cloud::Snapshot>& periods) {
        if (!periods) return errorLoadingCupView();
        // A period that began at 5000 gives a query from 5000000000, which leaves out an older
        // 4000000120. A missing start counts as 0. Doubles hold whole numbers exactly up to 2^53,
        // so the product is exact for starts up to about nine billion.
        const auto start = static_cast<double>(periods->child(board.periodKey).integer().value_or(0));
        getTopUsers(mode, users.startAt(start * kPeriodFactor));
    });
}

void Leaderboards::getTopUsers(CupMode mode, cloud::Query query) {
    // The query runs in ascending order, so the last records are the highest. rankedUsers then
    // turns them round.
    query.limitToLast(kBoardSize).get(reads_, [this, mode](const cloud::Result<cloud::Snapshot>& answer) {
        answer ? handleCupPlayers(*answer, mode) : errorLoadingCupView();
    });
}

void Leaderboards::handleCupPlayers(const cloud::Snapshot& answer, CupMode mode) {
    cupView_->child("cup_loading").setActive(false);
    showUsers(rankedUsers(answer, mode));
    if (answer.childrenCount() == 0) setCupStatusText(boardOf(mode).whenEmpty);
    if (answer.childrenCount() == 1) setCupStatusText("جاري  جمع البيانات لاعداد باقى قائمة افضل الاعبين");
}

// The first place has a cell of its own and the rest share `cells_`, so users[place] goes into
// cells_[place - 1]. Cells are added but not removed: five users make four cells, and a later
// board of three hides the last two. Passing an empty list blanks the view.
void Leaderboards::showUsers(const std::vector<User>& users) {
    SceneObject& first = cupView_->child("cup_1st_player");
    first.setActive(!users.empty());
    showUser(first, "cup_1st_", users.empty() ? User() : users.front(), 1);

    SceneObject& rows = cupView_->child("cup_rows");
    while (cells_.size() + 1 < users.size()) {
        cells_.push_back(&shell_.device.stage().instantiate("lobby/menu/CupCell.qml", rows));
        cells_.back()->set("currentIndex", static_cast<int>(cells_.size()) - 1);
    }
    for (std::size_t place = 1; place <= cells_.size(); ++place) {
        const bool taken = place < users.size();
        cells_[place - 1]->setActive(taken);
        showUser(*cells_[place - 1], "", taken ? users[place] : User(), static_cast<int>(place) + 1);
    }
    rows.set("count", std::max(static_cast<int>(users.size()) - 1, 0));
    cupView_->child("cup_listView").set("contentY", 0.0);
}

void Leaderboards::showUser(SceneObject& cell, const std::string& prefix, const User& user, int place) {
    cell.child(prefix + "player_name").setText(shortStr(user.username));
    cell.child(prefix + "player_score").setText(std::to_string(user.coins));
    cell.child(prefix + "player_order").setText(std::to_string(place));
    // Without the check for an empty id, a player with no id would count as the present user
    // whenever shell_.userId() is empty too.
    cell.set("mine", !user.id.empty() && user.id == shell_.userId());
    auto& picture = cell.child<Sprite>(prefix + "player_image");
    // Cells are reused, so the previous player's picture has to go before the new one is fetched,
    // or when none will be.
    shell_.pictures.resetImage(picture);
    if (user.id.present()) shell_.pictures.fetchImage(picture, user.photo);
}

void Leaderboards::errorLoadingCupView() {
    cupView_->child("cup_loading").setActive(false);
    shell_.alert.showAlert("خطا فى التحميل");
}

void Leaderboards::setCupStatusText(std::string_view text) {
    SceneObject& status = cupView_->child("cup_table_status");
    status.setText(text);
    status.setActive(!text.empty());
}

}  // namespace qorva::lobby
