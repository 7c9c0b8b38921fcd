// Measures the card table: the simulator's speed, and the real app's frame rate during a deal and its memory over
// many restarts, on a virtual screen of 1280 x 720 with the software renderer. It takes about four minutes.

#include <QElapsedTimer>
#include <iomanip>
#include <iostream>

#include "harness/headless.h"
#include "harness/real_app.h"
#include "records/consts.h"
#include "sim/offline.h"

namespace qorva::sim {
namespace {

constexpr int kGames = 200;
constexpr int kRestarts = 50;
const std::string kDealt = "CARDS Distributed";
// Until the local hand is laid out, and every frame of it moves cards.
constexpr double kDealSeconds = 1.13;

void measureSimulator() {
    const rules::GameRules rules{rules::GameName::QORVA, 5};
    double played = 0;
    QElapsedTimer timer;
    timer.start();
    for (int seed = 1; seed <= kGames; ++seed) {
        GameLog log(rules);
        played += playOfflineGame(seed, rules, log);
    }
    std::cout << "simulator: " << played * 1000 / static_cast<double>(timer.elapsed()) << " times real time\n";
}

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

void measureApp() {
    RealApp app(true);
    app.startOneHandGame();
    for (int restarts = 0; restarts <= kRestarts; ++restarts) {
        if (restarts > 0) app.pressKey("r");
        app.awaitLog("opened scene " + scenes::kTable, restarts + 1);
        app.wait(2);
        if (restarts % 10 == 0) {
            std::cout << "memory after " << restarts << " restarts: " << app.residentMegabytes() << " MB" << std::endl;
        }
    }
    auto rates = framesPerSecondOfEachDeal(app.log());
    std::cout << "frames a second in the first deal: " << rates.front();
    std::ranges::sort(rates);
    std::cout << ", median of " << rates.size() << " deals: " << rates[rates.size() / 2] << ", worst: " << rates.front()
              << '\n';
}

}  // namespace
}  // namespace qorva::sim

int main(int argc, char** argv) {
    try {
        const qorva::sim::Headless headless(argc, argv);
        std::cout << std::fixed << std::setprecision(1);
        qorva::sim::measureSimulator();
        qorva::sim::measureApp();
    } catch (const std::exception& error) {
        std::cerr << "qorva-table-bench: " << error.what() << '\n';
        return 1;
    }
}
