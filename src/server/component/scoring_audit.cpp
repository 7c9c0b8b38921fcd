/*
 * Compares each scoring record with the game it names, and removes it when the game is unknown,
 * unfinished or gives other points. The points are worked out anew from the game on its own
 * instance.
 */
#include "server/component/scoring_audit.h"

#include "server/component/nodes.h"
#include "server/log.h"

namespace qorva::server {

ScoringAudit::ScoringAudit(Context& context, const RunningGames& games)
    : context_(context),
      games_(games),
      listening_(
          context.database.listenToChildren(nodes::kScoring, [this](const std::string& id, const tree::Value& record) {
              if (!record.is_null()) check(id, record);
          })) {}

void ScoringAudit::check(const std::string& id, const tree::Value& record) {
    const GameEntry* entry = games_.find(id);
    PrivilegedClient* home = entry ? context_.instances.find(entry->server) : nullptr;
    if (!home) return drop(id, record, "there is no such game");
    home->get(nodes::kGames / id, [this, id, record](const Reply& game) {
        // A failed read proves nothing against the record, so it stays.
        if (!game) return;
        const std::optional<Credits> credits = finalCredits(game.value);
        if (!credits) return drop(id, record, "the game is not finished");
        tree::Object points;
        for (const auto& [uid, credit] : *credits) points[uid] = credit.points;
        // The whole object is compared, so a missing or additional user counts as much as a wrong
        // number.
        if (tree::child(record, "Points") != points) drop(id, record, "its points are not the game's");
    });
}

void ScoringAudit::drop(const std::string& id, const tree::Value& record, const std::string& reason) {
    log(LogLevel::Warning, "the scoring record of game " + id + " is dropped: " + reason);
    Decision decision;
    // Only the record that was judged is removed; one rewritten in the meantime no longer meets
    // this expectation.
    decision.expect(nodes::kScoring / id, record);
    decision.remove(nodes::kScoring / id);
    decision.commit(context_.database);
}

}  // namespace qorva::server
