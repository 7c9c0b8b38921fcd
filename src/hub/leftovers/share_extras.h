// What ShareApp offers beyond sharing: a best score for a leaderboard, a blinking button and a few log lines.
#pragma once

#include <optional>
#include <string>

#include "lobby/shell/alert.h"
#include "platform/device.h"

namespace qorva::leftovers {

// Reports the preference "bestscore". A desktop has no game services, so the player is the device's account and a
// leaderboard keeps that account's best score on the device.
class GameServices {
public:
    GameServices(Device& device, std::string LeaderbordId);

    // Signs in, as a guest if need be, and then reports.
    void LogIn();
    void Post();
    void ProcessAuthenticationios(bool success);
    void ReportScorefunc();

    std::optional<int> bestScore(const std::string& leaderboard) const;

private:
    void ProcessAuthentication(bool success);
    static void HighScoreCheck(bool result);
    bool reportScore(const std::string& leaderboard);
    std::string keyOf(const std::string& leaderboard) const;

    Device& device_;
    std::string LeaderbordId_;
    Scope scope_;
};

// A desktop has no toast, so the scene's banner shows the text.
void showToast(lobby::Alert& banner, const std::string& toastString);
void MyShowToastMethod(lobby::Alert& banner);

// Clicks and blinks the leaderboard button.
void topplayers(Device& device, Scope& scope, SceneObject& leaderbtn);

// Ends the wait for a video: `view` holds "loadingobject", "continuebtn" and "continuebtnmoney".
void hideloadingadmob(SceneObject& view, int videoresumedonce);

void startGameAnalytics();
void endGameAnalytics();

namespace qshare {

void wholefunc(const std::string& type);

}  // namespace qshare
}  // namespace qorva::leftovers
