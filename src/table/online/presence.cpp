#include "table/online/presence.h"

#include <algorithm>

#include "records/consts.h"
#include "table/online/log.h"

namespace qorva::table {

Presence::Presence(Clock& clock, const cloud::Reference& game, SeatIds ids, TableViews& views)
    : onlinestatus_(game.child("onlinestatus/players")),
      exitedPlayers_(game.child(Consts::EXITEDPLAYERS_TAG)),
      ids_(std::move(ids)),
      views_(views),
      scope_(clock) {
    for (const Seat seat : kSeats) views_.seats.getactiveplayersicon(seat).setInteractable(false);
    views_.sleep.changed.connect(scope_, [this](bool asleep) { setPLayerOnline(kLocalSeat, !asleep); });
}

void Presence::listenToExitedPlayersNode() {
    kOnlineLog.info("readExitedPlayers ()");
    scope_.keep(exitedPlayers_.onValue([this](const auto& report) {
        if (reported(report)) HandlereadExitedPlayers(*report);
    }));
}

void Presence::syncOnlineStatusNode() {
    kOnlineLog.info("syncOnlineStatusNode ");
    scope_.keep(onlinestatus_.onValue([this](const auto& report) {
        if (reported(report)) changeOnlineSystem(*report);
    }));
}

void Presence::setPLayerOnline(Seat seat, bool isOnline) {
    const bool pointless = isOnline ? views_.sleep.shown() : !player(seat).online;
    if (pointless || ended_ || player(kLocalSeat).isComputer) return;
    const bool ownPresent = seat == kLocalSeat && isOnline;
    onlinestatus_.update(scope_, {{ids_[seat], isOnline}}, [this, ownPresent](const cloud::Status& status) {
        logFailure(status);
        // A word that was lost on a broken link, not refused, leaves the player away for good: the map does not change,
        // so nothing else would say it again. It is said again a second later, while it still holds.
        const bool lost = status.failedWith(cloud::ErrorCode::Disconnected) ||
                          status.failedWith(cloud::ErrorCode::NetworkError) ||
                          status.failedWith(cloud::ErrorCode::OperationFailed);
        if (lost && ownPresent) scope_.invoke("sayPresentAgain", 1, [this] { setPLayerOnline(kLocalSeat, true); });
    });
}

PerSeat<bool> Presence::present() const {
    PerSeat<bool> seats{};
    for (const Seat seat : kSeats) {
        // Another device marks this seat away when it made the seat's move, and for a moment the mark stands: this
        // device knows better while its player is awake. Asleep, the seat is away once the map says so: the server
        // judges by the map, and the sleep view's word of it may not have been said, or not have landed yet.
        const bool awake = seat == kLocalSeat ? !views_.sleep.shown() || player(seat).online : player(seat).online;
        seats[seat] = awake && !player(seat).isComputer;
    }
    return seats;
}

bool Presence::checkifallplayerReadyToStart() const {
    return std::ranges::all_of(kSeats, [this](Seat seat) { return player(seat).isComputer || player(seat).online; });
}

void Presence::changeOnlineSystem(const cloud::Snapshot& players) {
    for (const Seat seat : kSeats) {
        player(seat).online = players.child(ids_[seat]).isTrue();
        views_.seats.getactiveplayersicon(seat).setInteractable(player(seat).online);
    }
    // The map says again only that the player is here: away is written as the sleep view comes up, and nowhere else.
    if (!player(kLocalSeat).online) setPLayerOnline(kLocalSeat, true);
    changed.emit();
}

void Presence::HandlereadExitedPlayers(const cloud::Snapshot& exited) {
    for (const Seat seat : kSeats) {
        const cloud::Snapshot count = exited.child(ids_[seat]);
        if (!count.exists()) continue;
        ExitedPlayers_Dict_[seat] = static_cast<int>(std::clamp<std::int64_t>(count.integer().value_or(0), 0, 3));
        views_.seats.setPlayerIsComputerData(seat, false);
    }
}

}  // namespace qorva::table
