/*
 * Keeps best scores per leaderboard and account in the device's preferences, and adds a few small
 * effects and log lines for the scene. LogIn leads through ProcessAuthentication to Post, while
 * ProcessAuthenticationios leads to ReportScorefunc; both paths end in reportScore, which needs an
 * account. The free functions share no state with the class and work on the objects passed in.
 */
#include "hub/leftovers/share_extras.h"

#include <algorithm>

#include "hub/leftovers/log.h"
#include "platform/engine/tween.h"
#include "widgets/click_sound.h"

namespace qorva::leftovers {

GameServices::GameServices(Device& device, std::string LeaderbordId)
    : device_(device), LeaderbordId_(std::move(LeaderbordId)), scope_(device.clock()) {}

void GameServices::LogIn() {
    cloud::Auth& auth = device_.cloud().auth();
    // With an account present the score is reported before LogIn returns; otherwise that happens
    // later, in the sign-in callback.
    if (auth.currentAccount()) return ProcessAuthentication(true);
    auth.signInAsGuest(scope_, [this](const auto& account) { ProcessAuthentication(account.ok()); });
}

void GameServices::ProcessAuthentication(bool success) {
    kLog.info(success ? "AUTHENTICATED!" : "Failed to authenticate");
    if (success) Post();
}

void GameServices::Post() {
    if (!reportScore(LeaderbordId_)) kLog.info("Add Score Fail");
}

// Signs nobody in: the caller brings the outcome, and a true without an account still ends in a
// logged failure.
void GameServices::ProcessAuthenticationios(bool success) {
    kLog.info(success ? "Authenticated, checking achievements" : "Failed to authenticate");
    if (success) ReportScorefunc();
}

void GameServices::ReportScorefunc() {
    // Uses a fixed leaderboard, not the one given to the constructor.
    HighScoreCheck(reportScore("lumo_leader"));
}

void GameServices::HighScoreCheck(bool result) {
    kLog.info(result ? "score submission successful" : "score submission failed");
}

bool GameServices::reportScore(const std::string& leaderboard) {
    if (!device_.cloud().auth().currentAccount()) return false;
    const int score = device_.preferences().getInt("bestscore");
    // The stored value never falls: with 40 stored, a "bestscore" of 25 leaves 40 and one of 55
    // makes it 55. With nothing stored, value_or supplies the score itself. True means that an
    // account was there, not that the best rose.
    device_.preferences().setInt(keyOf(leaderboard), std::max(score, bestScore(leaderboard).value_or(score)));
    return true;
}

std::optional<int> GameServices::bestScore(const std::string& leaderboard) const {
    const std::string key = keyOf(leaderboard);
    // Asking for the key first tells a leaderboard without a score from one whose best is 0.
    return device_.preferences().hasKey(key) ? std::optional(device_.preferences().getInt(key)) : std::nullopt;
}

std::string GameServices::keyOf(const std::string& leaderboard) const {
    const auto& account = device_.cloud().auth().currentAccount();
    // The account's id keeps players on one device apart. Signed out, the key ends in the slash;
    // bestScore may look there, but reportScore returns before it writes.
    return "leaderboard/" + leaderboard + "/" + (account ? account->id : "");
}

void showToast(lobby::Alert& banner, const std::string& toastString) {
    kLog.info("Running on UI thread");
    banner.showAlert(toastString);
}

void MyShowToastMethod(lobby::Alert& banner) {
    showToast(banner, "It Worked!");
}

void topplayers(Device& device, Scope& scope, SceneObject& leaderbtn) {
    playClicksound(device);
    const auto setOpacity = [&leaderbtn](double value) { leaderbtn.setOpacity(value); };
    // Both tweens are started at once, and the second waits 0.075 seconds, exactly as long as the
    // first runs. Change the two numbers together, or the fades overlap or leave a gap.
    tween::value(scope, leaderbtn, 1, 0.35, setOpacity, {.time = 0.075, .ease = QEasingCurve::OutBack});
    tween::value(scope, leaderbtn, 0.35, 1, setOpacity, {.time = 0.3, .delay = 0.075, .ease = QEasingCurve::OutBack});
}

void hideloadingadmob(SceneObject& view, int videoresumedonce) {
    const auto show = [](SceneObject& button) {
        button.setActive(true);
        button.setOpacity(1);
    };
    show(view.child("continuebtn"));
    // For any value but 1 the second button is left as it is, not hidden.
    if (videoresumedonce == 1) show(view.child("continuebtnmoney"));
    view.child("loadingobject").setActive(false);
}

void startGameAnalytics() {
    kLog.info("start agame analytics");
}

void endGameAnalytics() {
    kLog.info("end agame analytics");
}

void qshare::wholefunc(const std::string& type) {
    kLog.info("share type ", type);
}

}  // namespace qorva::leftovers
