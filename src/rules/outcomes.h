// Every result that a choice made with dice can have: the choice is run once for each way the dice can fall. The
// server uses it to tell whether a move could be the computer's, without knowing what a device's dice showed.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

#include "rules/dice.h"

namespace qorva::rules {

// Runs `choose` at most `maxRuns` times; a choice that throws more dice than that is cut short.
template <class Result>
std::vector<Result> everyOutcome(const std::function<Result(const Dice&)>& choose, std::size_t maxRuns = 4096) {
    std::vector<Result> results;
    // The faces to show, throw by throw, and how many faces each throw had.
    std::vector<int> faces;
    std::vector<int> counts;
    for (std::size_t run = 0; run < maxRuns; ++run) {
        std::size_t thrown = 0;
        counts.clear();
        const Dice dice([&](int count) {
            counts.push_back(count);
            if (thrown == faces.size()) faces.push_back(0);
            return faces[thrown++];
        });
        const Result result = choose(dice);
        if (std::ranges::find(results, result) == results.end()) results.push_back(result);
        faces.resize(thrown);
        // The next way to fall: the last throw that has a face left shows it, and what came after starts again.
        while (!faces.empty() && faces.back() + 1 >= counts[faces.size() - 1]) faces.pop_back();
        if (faces.empty()) break;
        ++faces.back();
    }
    return results;
}

}  // namespace qorva::rules
