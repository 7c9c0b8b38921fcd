/*
 * Keeps a game as encoded text in the preferences, names the files of stored records and makes ids
 * from the clock.
 */
#include "hub/leftovers/local_stores.h"

#include <algorithm>

#include "records/random_id_generator.h"
#include "tree/path.h"

namespace qorva::leftovers {

void savegameplay(Preferences& preferences, const Game& game) {
    preferences.setString(qSerializer::kGameToPlay, qSerializer::encode(game));
}

void loadgameplay(const Preferences& preferences, Game& game) {
    // If decoding throws, the assignment never happens and `game` keeps its old value.
    game = qSerializer::decode<Game>(preferences.getString(qSerializer::kGameToPlay));
}

std::filesystem::path Serializer::fileOf(const Device& device, std::string_view name) {
    return device.folders().data / (tree::safeKey(name) + ".dat");
}

std::string IdGenerator::next() {
    using RandomIdGenerator::_base62chars;
    // Ids keep rising when the clock stands still or goes back: after 1000, a clock at 990 gives
    // 1001.
    last_ = std::max(last_ + 1, clock_.unixMillis());
    std::string id;
    // Digits come out lowest first, so each goes in front: 125 is 2 * 62 + 1, giving the
    // characters at 2 and 1.
    for (auto rest = static_cast<std::size_t>(last_); rest > 0; rest /= _base62chars.size()) {
        id.insert(id.begin(), _base62chars[rest % _base62chars.size()]);
    }
    return id;
}

}  // namespace qorva::leftovers
