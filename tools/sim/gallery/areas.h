#pragma once

#include <utility>

#include "sim/gallery/gallery.h"

// Each area walks the real scenes through all their screens, dialogs and states.
namespace qorva::sim {

void drawStartup(const Gallery& gallery);
void drawLobby(const Gallery& gallery);
void drawRooms(const Gallery& gallery);
void drawTable(const Gallery& gallery);
void drawOnline(const Gallery& gallery);
void drawChat(const Gallery& gallery);
void drawHub(const Gallery& gallery);
void drawOlderRooms(const Gallery& gallery);

inline constexpr std::pair<const char*, void (*)(const Gallery&)> kAreas[] = {
    {"startup", drawStartup}, {"lobby", drawLobby}, {"rooms", drawRooms}, {"table", drawTable},
    {"online", drawOnline},   {"chat", drawChat},   {"hub", drawHub},     {"older-rooms", drawOlderRooms},
};

}  // namespace qorva::sim
