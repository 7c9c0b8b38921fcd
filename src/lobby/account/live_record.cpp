#include "lobby/account/live_record.h"

#include "lobby/account/user_record.h"
#include "platform/cloud/cloud.h"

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
    followedId_ = id;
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
    if (event->childrenCount() > 0) shell_.gate.playerBlocked = event->hasChild("blocked");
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
