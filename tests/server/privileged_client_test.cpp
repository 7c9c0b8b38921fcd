/*
 * Records what a privileged client's child listener hears from an in-process core. Callbacks come
 * only with flush(), so the checks stand before and after each flush.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "server/client/instances.h"
#include "server/rig.h"

namespace qorva::server {
namespace {

TEST(PrivilegedClient, ReportsEachChildThatComesChangesOrGoes) {
    Rig rig;
    Instances instances(*rig.core);
    PrivilegedClient& client = instances.defaultInstance();
    std::vector<std::string> seen;
    client.set("QorvaGame/Games", json(R"({"a":{"id":1},"b":{"id":2}})"));
    auto listening = client.listenToChildren(
        "QorvaGame/Games", [&](const auto& key, const auto& value) { seen.push_back(key + tree::serialise(value)); },
        [&] { seen.emplace_back("loaded"); });
    // The slash paths reach below the child, yet a is reported whole, its old id included; null
    // removes b.
    client.update("QorvaGame/Games", {{"a/type", 3}, {"b", nullptr}, {"c/id", 4}});
    EXPECT_TRUE(seen.empty());
    rig.core->flush();
    EXPECT_THAT(seen, testing::ElementsAre(R"(a{"id":1})", R"(b{"id":2})", "loaded", R"(a{"id":1,"type":3})", "bnull",
                                           R"(c{"id":4})"));

    // The listener goes before the flush, so the queued removal must reach no one.
    seen.clear();
    client.set("QorvaGame/Games", nullptr);
    listening.reset();
    rig.core->flush();
    EXPECT_TRUE(seen.empty());
}

}  // namespace
}  // namespace qorva::server
