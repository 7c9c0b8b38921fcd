/*
 * Plays one seeded game on a single phone by stepping a simulated world until the results view is
 * active. The game's own signals feed the log, so a broken rule surfaces at the deal or move that
 * caused it.
 */
#include "sim/offline.h"

#include <stdexcept>

#include "harness/person.h"

namespace qorva::sim {
namespace {

// Only the trump waits for a person without limit, and a few naps in a row are over by then.
constexpr double kStalledSeconds = 300;

}  // namespace

double playOfflineGame(std::uint64_t seed, const rules::GameRules& rules, GameLog& log) {
    World world(seed);
    Phone& phone = world.addPhone();
    table::qorvaplay& table = openOfflineTable(world, phone, rules);
    const Person person(world, phone);

    const rules::HandState& hand = table.state().hand;
    double lastMove = 0;
    const Scope watching(world.clock());
    table.offlineGame()->dealt.connect(watching, [&] { log.deal(hand.auction.opener, hand.hands); });
    table.offlineGame()->moved.connect(watching, [&](const table::Move& move) {
        log.move(move);
        checkCardsShown(table);
        lastMove = world.now();
    });

    for (const SceneObject& results = phone.object("endgameview"); !results.active(); world.step()) {
        // Measured in world time from the last move, not the last deal. lastMove starts at 0, so
        // the first move has the same 300 s.
        if (world.now() - lastMove > kStalledSeconds) throw std::runtime_error("the game stalled");
    }
    log.results(table::kLocalSeat, readResults(phone));
    return world.now();
}

bool playOffline(const Options& options) {
    return playGames(options, playOfflineGame);
}

}  // namespace qorva::sim
