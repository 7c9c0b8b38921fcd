// Measures the real app's frame rate during a deal and its memory over many restarts, on a virtual screen of
// 1280 x 720 with the software renderer. It takes about four minutes and prints one JSON line.

#include <iostream>

#include "harness/headless.h"
#include "harness/real_app.h"
#include "records/consts.h"
#include "tree/json_text.h"

namespace qorva::sim {
namespace {

constexpr int kRestarts = 50;
const std::string kDealt = "CARDS Distributed";
// Until the local hand is laid out, and every frame of it moves cards.
constexpr double kDealSeconds = 1.13;

std::vector<double> framesPerSecondOfEachDeal(const std::vector<RealApp::Line>& log) {
    std::vector<double> rates;
    double dealEnd = 0;
    double lastFrame = 0;
    for (const auto& [seconds, text] : log) {
        if (text.find(kDealt) != std::string::npos) {
            rates.push_back(0);
            dealEnd = seconds + kDealSeconds;
        } else if (seconds < dealEnd && text.find("Frame rendered") != std::string::npos) {
            // Now and then a frame is followed at once by one that draws nothing new.
            if (seconds - std::exchange(lastFrame, seconds) < 0.002) continue;
            rates.back() += 1 / kDealSeconds;
        }
    }
    return rates;
}

boost::json::object measure() {
    boost::json::array memory;
    RealApp app(true);
    app.startOneHandGame();
    for (int restarts = 0; restarts <= kRestarts; ++restarts) {
        if (restarts > 0) app.pressKey("r");
        app.awaitLog("opened scene " + scenes::kTable, restarts + 1);
        app.wait(2);
        if (restarts % 10 == 0) memory.emplace_back(std::round(app.residentMegabytes()));
    }
    auto rates = framesPerSecondOfEachDeal(app.log());
    const double first = rates.front();
    std::ranges::sort(rates);
    return {{"deal_fps_first", first},
            {"deal_fps_median", rates[rates.size() / 2]},
            {"deal_fps_worst", rates.front()},
            {"memory_mb", memory}};
}

}  // namespace
}  // namespace qorva::sim

int main(int argc, char** argv) {
    try {
        const qorva::sim::Headless headless(argc, argv);
        std::cout << qorva::tree::serialise(qorva::sim::measure()) << '\n';
    } catch (const std::exception& error) {
        std::cerr << "qorva-table-bench: " << error.what() << '\n';
        return 1;
    }
}
