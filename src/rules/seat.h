#pragma once

#include <array>

namespace qorva::rules {

// Four seats, 0 to 3 in play order. Seats opposite each other are partners: team 0 is seats 0 and 2.
using Seat = int;
using Team = int;

inline constexpr int kSeatCount = 4;
inline constexpr std::array<Seat, kSeatCount> kSeats{0, 1, 2, 3};

template <class T>
using PerSeat = std::array<T, kSeatCount>;
using PerTeam = std::array<int, 2>;

constexpr Seat seatAfter(Seat seat, int steps = 1) {
    return (seat + steps) % kSeatCount;
}

constexpr Seat seatBefore(Seat seat) {
    return seatAfter(seat, kSeatCount - 1);
}

constexpr Seat partnerOf(Seat seat) {
    return seatAfter(seat, 2);
}

constexpr Team teamOf(Seat seat) {
    return seat % 2;
}

constexpr Team otherTeam(Team team) {
    return 1 - team;
}

}  // namespace qorva::rules
