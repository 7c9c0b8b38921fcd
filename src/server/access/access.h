// A tree as one identity may use it: every read, query and write goes through here, and so through the access table.
#pragma once

#include <cstddef>
#include <span>

#include "server/access/access_table.h"
#include "server/access/identity.h"
#include "server/data/record_tree.h"
#include "server/referee/referee.h"
#include "tree/query.h"

namespace qorva::server {

class Access {
public:
    Access(const RecordTree& tree, const Identity& who) : tree_(tree), who_(who) {}

    // Whether nothing at or below `path` is hidden.
    bool seesAll(const tree::Path& path) const;
    // What may be seen of the query's result; a null pointer when the node may not be read at all.
    // Throws a Refusal when an ordinary user would have to go through more than `maxBytes`.
    SharedValue read(const tree::Path& path, const tree::Query& query, std::size_t maxBytes) const;

    // Whether a write may aim at `path`, and so learn what is there. What it changes is judged afterwards.
    bool mayAimAt(const tree::Path& path) const;
    bool mayChange(const RecordChange& change) const;
    // Has the game's referee judge a change that mayChange let through; it may amend what lands.
    std::vector<Referee::Effect> referee(Referee& referee, RecordChange& change, std::int64_t now) const;
    // Has the game's referee hear a write that leaves a record as it stands, from a user who may read it.
    std::vector<Referee::Effect> hear(Referee& referee, const RecordChange& said) const;

    bool isGuess(const tree::Path& path) const;

private:
    Asking asking(const Rule& rule, const tree::Path& path) const;
    SharedValue visible(const tree::Path& path, ReadBudget& budget) const;
    SharedValue select(const tree::Path& path, const tree::Query& query, ReadBudget& budget) const;

    const RecordTree& tree_;
    const Identity& who_;
};

}  // namespace qorva::server
