// The server component: it seats those who ask for a game, opens and announces the games, credits them, and clears
// away what is over. It runs beside the default instance, as a privileged client of every instance, and keeps nothing
// that it cannot read back from them: made anew on the same data, it carries on where it was stopped.
#pragma once

#include <optional>

#include "server/component/matchmaker.h"
#include "server/component/name_store.h"
#include "server/component/older_rooms.h"
#include "server/component/scoring_audit.h"

namespace qorva::server {

class Component {
public:
    // `instances` must end right after the component, before it delivers anything more.
    Component(Instances& instances, Environment environment, ComponentSettings settings = {});
    Component(const Component&) = delete;

    // About once a second.
    void tick();

private:
    void publishPeriodStarts();

    // Each part hears its first values after those above it, and relies on that.
    Context context_;
    PrivilegedClient::Listening maintenance_;
    RunningGames games_{context_};
    Matchmaker matchmaker_{context_, games_};
    OlderRooms olderRooms_{context_, games_, matchmaker_.rooms()};
    ScoringAudit scoringAudit_{context_, games_};
    NameStore nameStore_{context_.database};
    std::optional<PeriodStarts> published_;
};

}  // namespace qorva::server
