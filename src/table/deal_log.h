#pragma once

#include "rules/deal.h"

// What the developer log says about shuffles and deals. The rules themselves log nothing.
namespace qorva::table {

// Each is a `rules::Verdicts`: for a shuffled deck, and for one that was cut.
void logShuffle(rules::DealFault verdict);
void logCuts(rules::DealFault verdict);

void logOfflineDeal(const rules::Hands& hands);
void logOnlineDeal(const rules::Hands& hands);

}  // namespace qorva::table
