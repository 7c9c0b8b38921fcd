/*
 * Moves a user's figures between three places: the server's record, the device's preferences and
 * the scene. follow merges a record into the present figures, save and load go through one table
 * of keys, and showIn finds its targets by object name. A figure added to the struct needs its own
 * entry in each of these steps.
 */
#include "lobby/account/figures.h"

#include <utility>

#include "lobby/account/user_record.h"
#include "lobby/shell/display_text.h"
#include "records/consts.h"

namespace qorva::lobby {
namespace {

// These are the cache's keys, not the record's: the cache has "levelpercent" where the record has
// "levelPercent".
constexpr std::pair<const char*, int Figures::*> kCached[] = {
    {"grade", &Figures::grade}, {"level", &Figures::level}, {"levelpercent", &Figures::levelPercent},
    {"coins", &Figures::coins}, {"wins", &Figures::wins},   {"loses", &Figures::loses},
};

void handleGradeGraphic(SceneObject& gradeMeter, const Figures& figures) {
    // Grade 6 gives class 1 and step 2. Grade 13 would give class 3, which has no look of its own
    // and is shown as 2.
    const int gradeClass = figures.gradeClass() == 0 || figures.gradeClass() == 1 ? figures.gradeClass() : 2;
    // In C++ the remainder of a negative grade can be negative, and the sprite's number must stay
    // within 0 to 3.
    const int step = figures.grade % 4 >= 0 ? figures.grade % 4 : 3;
    gradeMeter.setSprite("lobby/level_" + std::to_string(gradeClass));
    gradeMeter.child("text").setText(petgrades[gradeClass]);
    gradeMeter.child("image").setSprite("lobby/grade_" + std::to_string(step));
}

void handleLevelGraphic(SceneObject& LevelMeter, const Figures& figures) {
    LevelMeter.child("level").setText(std::to_string(figures.level));
    LevelMeter.child("percent").setText(std::to_string(figures.levelPercent) + "/100");
    // Only the bar is clamped: 130 reads "130/100" and fills it to 1.0.
    LevelMeter.set("share", std::clamp(figures.levelPercent, 0, 100) / 100.0);
}

}  // namespace

std::optional<int> getIntValue(const cloud::Snapshot& node) {
    const auto number = node.integer();
    // 2147483648 gives nothing here, where a bare cast would turn it negative.
    if (!number || !std::in_range<int>(*number)) return std::nullopt;
    return static_cast<int>(*number);
}

Figures Figures::ofNewAccount() {
    return {.level = 1, .coins = DEFAULT_COINS};
}

Figures Figures::load(const Preferences& preferences) {
    Figures figures;
    for (const auto& [key, field] : kCached) figures.*field = preferences.getInt(Consts::gameNameSuffix + key);
    return figures;
}

void Figures::save(Preferences& preferences) const {
    for (const auto& [key, field] : kCached) preferences.setInt(Consts::gameNameSuffix + key, this->*field);
}

void Figures::forget(Preferences& preferences) {
    for (const auto& [key, field] : kCached) preferences.deleteKey(Consts::gameNameSuffix + key);
}

void Figures::follow(const cloud::Snapshot& record) {
    // An empty record stands for a new account, so old figures are replaced and not merged.
    if (record.childrenCount() == 0) {
        *this = ofNewAccount();
        return;
    }
    const auto take = [&](std::string_view key, int& figure) {
        figure = getIntValue(record.child(key)).value_or(figure);
    };
    take("grade", grade);
    // Level and percent are taken only together, or a new level could stand beside the old level's
    // percent. Wins and loses follow the same rule.
    if (record.hasChild("level") && record.hasChild("levelPercent")) {
        take("level", level);
        take("levelPercent", levelPercent);
    }
    // Missing coins mean the starting amount, while coins that are present but unreadable leave
    // the old figure.
    if (!record.hasChild("coins")) coins = DEFAULT_COINS;
    take("coins", coins);
    if (record.hasChild("wins") && record.hasChild("loses")) {
        take("wins", wins);
        take("loses", loses);
    }
}

void Figures::showIn(SceneObject& view) const {
    // Each object is matched by its name alone, so a view may hold several of one kind or none.
    for (SceneObject* object : view.subtree()) {
        const std::string& name = object->name();
        if (name == "gradeMeter") handleGradeGraphic(*object, *this);
        if (name == "LevelMeter") handleLevelGraphic(*object, *this);
        if (name == "coinsLbl") object->setText(std::to_string(coins));
        if (name == "winsLbl") object->setText(std::to_string(wins));
        if (name == "losesLbl") object->setText(std::to_string(loses));
    }
}

}  // namespace qorva::lobby
