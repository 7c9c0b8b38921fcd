#pragma once

#include <string>
#include <string_view>

#include "tree/text.h"

namespace qorva {
class Host;
class SceneObject;
class Settings;
}  // namespace qorva

// What every scene needs without owning it.
namespace qorva::HelpFunctions {

inline constexpr float AppVersion = 1.41F;
inline constexpr int playerCardsNo = 13;

enum class Environment { Test = 0, Production = 1 };
Environment environment(const Settings& settings);

// The address of the database instance named `server`. The name comes from a game record, so whatever in it could
// not be part of one host label is dropped: the address never leaves the configured server or domain.
std::string getPlayingServerLink(const Settings& settings, std::string_view server);

// The last object with that name among `parent` and all below it, or null.
SceneObject* getchildwithname(SceneObject& parent, std::string_view name);

// 0 for an absent text and for one that is not a decimal number.
float getFloatValue(const Text& str);

bool isConnectedToInternet(const Host& host);

// The first `length` characters, as a reader counts them: a letter keeps its marks and an emoji stays whole.
std::string cutText(const std::string& text, int length);
int textLength(const std::string& text);

// How many characters of a player's name are shown.
inline constexpr int len1 = 10;
// A longer text is cut and ends in a dot.
std::string shortStr(const std::string& str0, int characters = len1);

}  // namespace qorva::HelpFunctions
