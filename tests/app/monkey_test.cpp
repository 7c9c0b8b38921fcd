// QORVA_MONKEY_RUNS=N asks for a longer test, and QORVA_MONKEY_SEED=S for other seeds: S, S + 1, …
#include "monkey.h"

#include <gtest/gtest.h>

#include <iostream>

#include "harness/headless.h"

namespace qorva::sim {
namespace {

// Goes to `world.run`, so these are the world's own seconds: fifteen minutes for each seed.
constexpr double kSecondsOfARun = 900;

// A variable that is set but holds no integer yields Qt's 0 and not `absent`. For
// QORVA_MONKEY_RUNS that means no run at all, and then the final check on the results fails.
int fromEnvironment(const char* name, int absent) {
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : absent;
}

// What an operator might do meanwhile.
Routine operate(World* world) {
    Server& server = world->server();
    while (true) {
        co_await seconds(world->random().real(0, 400));
        // Draws 2 and 3 both end in the last branch, so a restart comes up twice as often as
        // either of the other two.
        const int draw = world->random().below(4);
        if (draw == 0) {
            server.set("Maintance/active", true);
            co_await seconds(10);
            server.set("Maintance/active", false);
        } else if (draw == 1) {
            server.push({{"notification", {{"title", "بطولة"}}}, {"data", {{"btn_action", "register"}}}});
        } else {
            server.restart();
        }
    }
}

// Tells how many online games were seen to their results.
int letLoose(int seed) {
    // First, so that a crash leaves its seed behind.
    std::cout << "seed " << seed << std::endl;
    // The count goes on from seed to seed, so only its growth during this run is held against this
    // seed.
    const int warnings = Headless::warnings();
    World world(seed, 0.05);
    std::vector<std::string> gossip;
    // The monkeys keep references to `world` and `gossip`, which are therefore declared before
    // them. A deque builds each one in place and does not move the earlier ones as it grows.
    std::deque<Monkey> monkeys;
    for (const Edition edition :
         {Edition::Standard, Edition::Standard, Edition::Standard, Edition::Hub, Edition::Hub}) {
        monkeys.emplace_back(world, edition, gossip);
    }
    // Declared after `world`, so it is destroyed first and the operator's routine does not outlive
    // the world it points to.
    Scope scope(world.clock());
    scope.start(operate(&world));
    world.run(kSecondsOfARun);

    EXPECT_EQ(Headless::warnings(), warnings) << "seed " << seed;
    int results = 0;
    for (const Monkey& monkey : monkeys) {
        if (!monkey.complaint().empty()) ADD_FAILURE() << "seed " << seed << ": " << monkey.complaint();
        results += monkey.onlineResultsSeen();
    }
    return results;
}

TEST(Monkeys, FindNoCrashNoWarningAndNoDeadEnd) {
    const int first = fromEnvironment("QORVA_MONKEY_SEED", 1);
    const int runs = fromEnvironment("QORVA_MONKEY_RUNS", 2);
    int results = 0;
    for (int seed = first; seed < first + runs; ++seed) results += letLoose(seed);
    std::cout << results << " online games were played to their results\n";
    EXPECT_GT(results, 0) << "the monkeys never got far";
}

}  // namespace
}  // namespace qorva::sim
