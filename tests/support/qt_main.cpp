#include <gtest/gtest.h>

#include "harness/headless.h"

namespace {

// A broken QML binding is only a warning to Qt; here it fails the test that met it.
class NoWarnings : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override { before_ = qorva::sim::Headless::warnings(); }
    void OnTestEnd(const testing::TestInfo&) override {
        EXPECT_EQ(qorva::sim::Headless::warnings(), before_) << "Qt printed a warning";
    }

    int before_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    const qorva::sim::Headless headless(argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new NoWarnings);
    return RUN_ALL_TESTS();
}
