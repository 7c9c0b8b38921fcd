/*
 * Runs the settings dialogue: the background, the sound switch, clearing the picture cache, and
 * the mail and page buttons. Background and sound live in the preferences; a tap writes there
 * first, and then setSettingBkgBtnSelected or setSoundStatus reads the value back to update the
 * view. The dialogue is made lazily, with setup wiring its buttons once, while openSettingDialogue
 * refreshes what may have changed since.
 */
#include "lobby/menu/settings_dialogue.h"

#include <QUrl>
#include <utility>

#include "lobby/shell/display_text.h"
#include "records/consts.h"

namespace qorva::lobby {
namespace {

struct MailButton {
    const char* name;
    const char* addressSetting;
    const char* subject;
};

constexpr MailButton kMailButtons[] = {
    {"kavrinEmailBtn", "maker_email", ""},
    {"reportEmailBtn", "contact_email", "ابلاغ عن مشكلة"},
    {"suggestEmailBtn", "contact_email", "اقتراح"},
    {"conatctEmailBtn", "contact_email", ""},
};

// Each button is named after the setting that holds its page.
constexpr std::pair<const char*, void (ShareApp::*)()> kPageButtons[] = {
    {"facebook_game", &ShareApp::facebookGame},
    {"instagram_game", &ShareApp::instaGame},
    {"twitter_game", &ShareApp::twittergame},
    {"studio_website", &ShareApp::kavrinWebsite},
};

std::string MyEscapeURL(const std::string& url) {
    return QUrl::toPercentEncoding(QString::fromStdString(url)).toStdString();
}

// One a background, in the order of their numbers.
std::vector<SceneObject*> settingBkgButtons(SceneObject& view) {
    // The number of buttons found so far is also the next number to look for, starting with
    // "settingBkg0". The search ends at the first number missing, so a gap would hide the buttons
    // after it.
    std::vector<SceneObject*> buttons;
    while (SceneObject* button = view.find("settingBkg" + std::to_string(buttons.size()))) buttons.push_back(button);
    return buttons;
}

}  // namespace

SettingsDialogue::SettingsDialogue(Shell& shell)
    : shell_(shell),
      preferences_(shell.device.preferences()),
      share_(shell.device),
      SettingDialogue_(shell.popups, "lobby/menu/SettingDialogue.qml", [this](SceneObject& view) { setup(view); }),
      scope_(shell.device.clock()) {
    setSoundStatus();
}

void SettingsDialogue::setup(SceneObject& view) {
    view.child("versionNo").setText(appVersionText());
    for (SceneObject* button : settingBkgButtons(view)) {
        // The button's own text is what gets stored, so changing that text changes the saved
        // background.
        button->onTap(scope_, [this, button] { setBackgroundBtnClicked(button->text()); });
    }
    view.child("settingSoundButton").onTap(scope_, [this] { toggleSoundBtnClicked(); });
    view.child("ClearCache").onTap(scope_, [this, &view] {
        shell_.playClicksound();
        shell_.device.pictures().clear();
        // Stays off until openSettingDialogue turns it on again.
        view.child("ClearCache").setInteractable(false);
    });
    view.child("closeSettingDialogue").onTap(scope_, [this] { closeSettingDialogue(); });
    setupContacts(view);
}

void SettingsDialogue::setupContacts(SceneObject& view) {
    const Settings& settings = shell_.device.settings();
    // The address is looked up at the tap, while the page buttons below are shown or hidden once,
    // when the dialogue is made.
    for (const MailButton& mail : kMailButtons) {
        view.child(mail.name).onTap(
            scope_, [this, &settings, mail] { SendEmail(settings.text(mail.addressSetting), mail.subject); });
    }
    for (const auto& [setting, open] : kPageButtons) {
        SceneObject& button = view.child(setting);
        button.setActive(!settings.text(setting).empty());
        button.onTap(scope_, std::bind_front(open, &share_));
    }
}

void SettingsDialogue::openSettingDialogue() {
    shell_.playClicksound();
    shell_.fades.show(*SettingDialogue_);
    SettingDialogue_->child("ClearCache").setInteractable(true);
    setSettingBkgBtnSelected();
    // The constructor's call came before the dialogue existed and could not set the button, so the
    // state is shown here.
    setSoundStatus();
}

void SettingsDialogue::closeSettingDialogue() {
    shell_.playClicksound();
    shell_.fades.hide(*SettingDialogue_);
}

void SettingsDialogue::setBackgroundBtnClicked(const std::string& bkgName) {
    preferences_.setString(Consts::PLAY_BACKGROUND, bkgName);
    setSettingBkgBtnSelected();
}

// The chosen background is read as a whole number, so that "03" marks the fourth; one that is no whole number marks
// none.
void SettingsDialogue::setSettingBkgBtnSelected() {
    bool whole = false;
    const int chosen =
        QString::fromStdString(preferences_.getString(Consts::PLAY_BACKGROUND, Consts::DEFAULT_PLAY_BACKGROUND))
            .trimmed()
            .toInt(&whole);
    const std::vector<SceneObject*> buttons = settingBkgButtons(*SettingDialogue_);
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        // The chosen button is the one that cannot be tapped. toInt gives 0 for text that is no
        // number, so without `whole` the first button would be marked. The comparison is by value
        // across signed and unsigned, so a stored "-1" matches no button.
        buttons[index]->setInteractable(!whole || std::cmp_not_equal(index, chosen));
    }
}

// The preference is 0 while the sound is on.
void SettingsDialogue::setSoundStatus() {
    const bool muted = preferences_.getInt("soundEnabled") != 0;
    shell_.device.audio().setPaused(muted);
    // Asks made() first, so that applying the sound at start does not build the dialogue.
    if (SettingDialogue_.made()) SettingDialogue_->child("settingSoundButton").set("muted", muted);
}

void SettingsDialogue::toggleSoundBtnClicked() {
    // Any value other than 0 counts as muted and goes back to 0.
    preferences_.setInt("soundEnabled", preferences_.getInt("soundEnabled") == 0 ? 1 : 0);
    setSoundStatus();
}

void SettingsDialogue::SendEmail(const std::string& email, const std::string& subject) {
    // The subject can hold spaces and Arabic letters, which have to be percent-encoded in a mailto
    // address; a bare "&" would start another field.
    shell_.device.host().openUrl("mailto:" + email + "?subject=" + MyEscapeURL(subject) + "&body=");
}

}  // namespace qorva::lobby
