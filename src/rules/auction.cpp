/*
 * Derives the state of an auction from the bids and passes stored per seat, with no turn counter
 * to keep in step. Speaker, highest bid and ceiling are computed anew when asked for, and allows()
 * combines them; record() checks nothing itself.
 */
#include "rules/auction.h"

#include <algorithm>

namespace qorva::rules {

bool Auction::isOut(Seat seat) const {
    return passed[seat] || (gameName == GameName::QORVA && bids[seat]);
}

int Auction::seatsOut() const {
    return static_cast<int>(std::ranges::count_if(kSeats, [this](Seat seat) { return isOut(seat); }));
}

std::optional<Contract> Auction::highest() const {
    std::optional<Contract> best;
    // Follows the speaking order from the opener, so the dealer's equal bid is compared after the
    // bid it may take over.
    for (int step = 0; step < kSeatCount; ++step) {
        const Seat seat = seatAfter(opener, step);
        if (!bids[seat]) continue;
        if (!best || *bids[seat] > best->tricks || (*bids[seat] == best->tricks && mayEqual(seat))) {
            best = Contract{seat, *bids[seat]};
        }
    }
    return best;
}

int Auction::ceiling() const {
    // In Qorva the ceiling is 11 with nobody out, 12 with one seat out and 13 from two on.
    return gameName == GameName::QORVA ? std::min(11 + seatsOut(), kHighestBid) : kHighestBid;
}

std::optional<Seat> Auction::speaker() const {
    const auto best = gameName == GameName::TARNEEB ? highest() : std::nullopt;
    // Without a bid the fourth seat still gets its turn after three passes.
    if (best && seatsOut() >= kSeatCount - 1) return std::nullopt;
    // In an open auction, whoever has spoken since the highest bid has passed.
    const Seat first = best ? seatAfter(best->bidder) : opener;
    for (int step = 0; step < kSeatCount; ++step) {
        if (!isOut(seatAfter(first, step))) return seatAfter(first, step);
    }
    return std::nullopt;
}

bool Auction::allows(Call call) const {
    const auto seat = speaker();
    if (!seat) return false;
    if (!call) return true;
    if (*call < kLowestBid || *call > ceiling()) return false;
    const auto best = highest();
    return !best || *call > best->tricks || (*call == best->tricks && mayEqual(*seat));
}

void Auction::record(Seat seat, Call call) {
    if (call) {
        bids[seat] = call;
    } else {
        passed[seat] = true;
    }
}

}  // namespace qorva::rules
