/*
 * Writes the verdict on a shuffled or cut deck, and the hands dealt from it, to the developer log.
 * logCuts prints two lines of its own and then hands over to logShuffle, so both kinds of verdict
 * end in the same banner and text. The offline deal is logged card by card, the online one only as
 * a count for each player.
 */
#include "table/deal_log.h"

#include <array>
#include <string>

#include "platform/engine/log.h"
#include "table/view/cards.h"

namespace qorva::table {
namespace {

const Log kLog("qorva.table.deal");

// By DealFault.
constexpr std::array kVerdicts{
    "Rule Ok: NO eight cards detected & there are AceOrImages in all players-------------------------",
    "Rule Error: EIGHT CARDS DETECTED-----------------------------------------",
    "Rule Error: No AceOrImages DETCTED-----------------------------------------"};

// Indexed by seat, so seat 0 is headed player1.
constexpr std::array kSeatHeaders{"******* player1 *******", "****** player2 ***********", "****** player3 ***********",
                                  "****** player4 ***********"};

void logBannerEdge() {
    for (int line = 0; line < 3; ++line) kLog.info(std::string(42, '_'));
}

}  // namespace

void logShuffle(rules::DealFault verdict) {
    logBannerEdge();
    kLog.info("         checkMaxEightCardsRule           ");
    logBannerEdge();
    // The numeric value of the fault is the index, so the texts must keep the order of DealFault
    // and cover each of its values.
    kLog.info(kVerdicts[static_cast<int>(verdict)]);
}

void logCuts(rules::DealFault verdict) {
    kLog.info("before randomize-------------------------------------------Count ", rules::kDeckSize);
    kLog.info("after------------------------------------------Count ", rules::kDeckSize);
    logShuffle(verdict);
}

void logOfflineDeal(const rules::Hands& hands) {
    kLog.info("*************************** CARDS Distributed ***************************");
    for (const Seat seat : kSeats) kLog.info(tags::hand(seat), "= ", hands[seat].size());
    for (const Seat seat : kSeats) {
        std::string names;
        for (const Card card : hands[seat]) names += card.name() + ", ";
        kLog.info(kSeatHeaders[seat]);
        kLog.info(names);
    }
}

void logOnlineDeal(const rules::Hands& hands) {
    for (const Seat seat : kSeats) kLog.info("Player", seatNumber(seat), " cards count  ", hands[seat].size());
}

}  // namespace qorva::table
