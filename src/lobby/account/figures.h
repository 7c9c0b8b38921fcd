#pragma once

#include "platform/cloud/snapshot.h"
#include "platform/device/preferences.h"
#include "platform/engine/scene_object.h"

namespace qorva::lobby {

// What the server keeps count of for a user. The device caches it, to have something to show at the next start.
struct Figures {
    int grade = 0;
    int level = 0;
    int levelPercent = 0;
    int coins = 0;
    int wins = 0;
    int loses = 0;

    // Those of an account that has not played yet.
    static Figures ofNewAccount();
    static Figures load(const Preferences& preferences);
    void save(Preferences& preferences) const;
    static void forget(Preferences& preferences);

    // Takes over the record's figures. One that is not a number stays as it was.
    void follow(const cloud::Snapshot& record);
    // Four grades make a class: bronze, silver, then gold.
    int gradeClass() const { return grade / 4; }

    // Fills in whichever of gradeMeter, LevelMeter, coinsLbl, winsLbl and losesLbl the view has.
    void showIn(SceneObject& view) const;

    bool operator==(const Figures&) const = default;
};

// A whole number that fits 32 bits.
std::optional<int> getIntValue(const cloud::Snapshot& node);

}  // namespace qorva::lobby
