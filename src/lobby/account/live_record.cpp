#include "lobby/account/live_record.h"

#include "lobby/account/user_record.h"
#include "platform/cloud/cloud.h"
#include "records/exit_counter.h"

namespace qorva::lobby {

LiveRecord::LiveRecord(Shell& shell)
    : shell_(shell), figures_(Figures::load(shell.device.preferences())), scope_(shell.device.clock()) {
    shell.mainGradeToCompareSocialPlay = figures_.gradeClass();
    shell.servicesReady.connect(scope_, [this] {
        syncPlayerData();
        syncLastOpenTimestamp();
    });
    shell.userChanged.connect(scope_, [this] {
        if (shell_.cloudDependencyChecked) syncPlayerData();
    });
    shell.device.host().paused.connect(scope_, [this](bool paused) {
        if (!paused) syncLastOpenTimestamp();
    });
}

void LiveRecord::showIn(SceneObject& view) {
    views_.push_back(&view);
    figures_.showIn(view);
}

void LiveRecord::syncPlayerData() {
    const std::string id = shell_.userId();
    if (id.empty() || id == followedId_) return;
    // A record holds only the figures that play has changed, so none may be left from another account. The cache
    // is emptied whenever the account changes.
    const Figures cached = Figures::load(shell_.device.preferences());
    setFigures(cached == Figures{} ? Figures::ofNewAccount() : cached);
    shell_.gate.playerBlocked = false;
    if (!followedId_.empty()) ExitCounter(shell_.device).forget();
    followedId_ = id;
    offsetTold_ = false;
    refSyncPlayerData_ =
        userRecord(shell_.device, id).onValue([this](const auto& event) { HandleSyncPlayerDataValueChanged(event); });
}

void LiveRecord::HandleSyncPlayerDataValueChanged(const cloud::Result<cloud::Snapshot>& event) {
    // Once the device has left this account, the record is closed to it; that is no error.
    const auto& account = shell_.device.cloud().auth().currentAccount();
    if (!account || account->id != followedId_) return;
    if (!event) return shell_.alert.showAlert(CONNECTION_ERROR + "getGameSync");

    Figures figures = figures_;
    figures.follow(*event);
    setFigures(figures);
    if (event->childrenCount() == 0) return;
    shell_.gate.playerBlocked = event->hasChild("blocked");
    ExitCounter(shell_.device).follow(event->value());
    tellUtcOffset(*event);
}

// The day by which the server counts leaves is the player's own. It takes a change once a day, and this device tells
// its offset once for each account it follows: a refused change leaves the record's offset, by which this device warns.
void LiveRecord::tellUtcOffset(const cloud::Snapshot& record) {
    const int offset = shell_.device.clock().utcOffsetMinutes();
    if (offsetTold_ || record.child(std::string(moves::Leaves::kOffset)).value() == cloud::Value(offset)) return;
    offsetTold_ = true;
    userRecord(shell_.device, followedId_).child(std::string(moves::Leaves::kOffset)).set(scope_, offset);
}

void LiveRecord::setFigures(const Figures& figures) {
    figures_ = figures;
    figures_.save(shell_.device.preferences());
    shell_.mainGradeToCompareSocialPlay = figures_.gradeClass();
    if (shell_.user) shell_.user->grade = figures_.grade;
    for (SceneObject* view : views_) figures_.showIn(*view);
}

void LiveRecord::syncLastOpenTimestamp() {
    if (shell_.userId().empty()) return;
    userRecord(shell_.device, shell_.userId()).child("lastOpen").set(scope_, cloud::serverTimestamp());
}

}  // namespace qorva::lobby
