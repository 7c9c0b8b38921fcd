#include "moves/judge.h"

#include <algorithm>
#include <map>
#include <optional>

#include "moves/actions.h"
#include "moves/move_transaction.h"
#include "rules/computer_bid.h"
#include "rules/computer_play.h"

namespace qorva::moves {

namespace json = boost::json;
using namespace rules;

namespace {

// Enough for a game's node and its changes at one go.
constexpr std::size_t kArenaBytes = 32 * 1024;

// Thrown inside, answered as a Refused.
struct Broken {
    std::string rule;
};

void require(bool holds, const char* rule) {
    if (!holds) throw Broken{rule};
}

// The rule that a field of the written node breaks when it is not what the move gives.
std::string ruleOfField(std::string_view key) {
    static const std::map<std::string_view, std::string_view> rules{
        {"cardwin", "a wrong trick winner"},
        {"cardwinplayer", "a wrong trick winner"},
        {"scorelist", "a changed score or total"},
        {"lastShotScore", "a changed score or total"},
        {"earnedcoinslist", "an award or a seek that the tricks do not show"},
        {"shot", "a hand or game end that the play did not reach"},
        {"scoreingshot", "a hand or game end that the play did not reach"},
        {"waitingshot", "a hand or game end that the play did not reach"},
        {"waitinground", "a hand or game end that the play did not reach"},
        {"round", "a hand or game end that the play did not reach"},
        {"handcards", "cards that the move does not move"},
        {"landcards", "cards that the move does not move"},
        {"turn", "a turn out of order"},
        {"lastroundstartplayer", "a turn out of order"},
    };
    const auto found = rules.find(key);
    return found != rules.end() ? std::string(found->second)
                                : "a field that the move does not give: '" + std::string(key) + "'";
}

Call readCall(std::string_view order) {
    if (order == "pass") return kPass;
    const int bid = parseInt(order);
    require(bid >= kLowestBid && bid <= kHighestBid, "an impossible bid");
    return bid;
}

class Judge {
public:
    Judge(const tree::Value& stored, const tree::Value& written, const Bench& bench)
        : stored_(stored), written_(written), bench_(bench) {
        require(written.is_object(), "a move that is not a map");
        require(stored.is_object(), "a move without a game");
        require(!stored.get_object().contains("earnedcoinslist"), "a move after the game's end");
        const auto seat = findSeat(bench.terms.ids, bench.writer);
        require(seat.has_value(), "a writer without a seat");
        writerSeat_ = *seat;
        ids_ = fromSeat(bench.terms.ids, writerSeat_);
        grades_ = fromSeat(bench.terms.selectedGrade, writerSeat_);
        seen_ = fromSeat(bench.seen, writerSeat_);
        try {
            node_ = readGameNode(stored, ids_, bench.terms.rules.gameName);
        } catch (const UnreadableNode&) {
            throw Broken{"a move on a node that no game can be played from"};
        }
    }

    Judged run() {
        const json::object& written = written_.get_object();
        const std::string type(getText(written, "type"));
        // The mark means something only on a seat's move: the computer plays for that seat.
        const bool computer = written.contains("computer") && isSeatsMove(actionKind(type));
        const Actions actions(node_, ids_);
        const Due due = node_.due();
        Judged judged;

        switch (actionKind(type)) {
            case ActionKind::StartGame:
                require(due == Due::Start, "a start of a game that has started");
                judged.move = actions.startGame();
                break;
            case ActionKind::PlayOrder: {
                require(due == Due::Bid, "a bid when none is due");
                const Seat seat = *node_.hand.turn();
                bySeat(seat, computer);
                if (computer) {
                    const BidChoice bid = chooseorderforplayer(node_.hand, seat);
                    judged.trumpWish = bid.preferredTrump;
                    judged.move = actions.bid(bid.call, computer);
                    break;
                }
                judged.move = actions.bid(allowed(readCall(getText(written, "order"))), computer);
                break;
            }
            case ActionKind::SelectCutter:
                require(due == Due::CloseAuction, "a close of an auction that is not over");
                judged.move = actions.closeAuction();
                break;
            case ActionKind::Cutter: {
                require(due == Due::Trump, "a trump when none is due");
                const auto suit = parseSuit(getText(written, "cutter"));
                require(suit.has_value(), "an unknown trump");
                const Seat seat = node_.hand.contract->bidder;
                bySeat(seat, computer);
                if (computer) {
                    judged.move = actions.trump(computersTrump(), computer);
                    break;
                }
                require(node_.hand.trumpChoice().mayName(*suit), "a trump that the trump rule forbids");
                judged.move = actions.trump(*suit, computer);
                break;
            }
            case ActionKind::PlayCard: {
                require(due == Due::Card, "a card when none is due");
                const auto card = parseCard(getText(written, "card"));
                require(card.has_value(), "an unknown card");
                const Seat seat = *node_.hand.turn();
                bySeat(seat, computer);
                if (computer) {
                    judged.move = actions.card(choosecardforplayer(node_.hand, seat, bench_.dice), computer);
                    break;
                }
                require(node_.hand.hands[seat].contains(*card), "a card that the seat does not hold");
                require(node_.hand.playable(seat).contains(*card), "a card that does not follow suit");
                judged.move = actions.card(*card, computer);
                break;
            }
            case ActionKind::NewPlay:
                require(due == Due::TrickEnd, "a trick's end before the trick is complete");
                judged.collected = trickCards();
                judged.move = actions.endTrick();
                break;
            case ActionKind::NewRound: {
                require(due == Due::HandEnd || due == Due::Redeal, "a hand's end that the play did not reach");
                const auto named = findSeat(ids_, getText(written, "player"));
                require(named.has_value(), "a hand's end that names no seat");
                judged.collected = due == Due::HandEnd ? trickCards() : std::vector<Card>();
                judged.move = actions.newRound(nextDeal(due), *named);
                judged.endsHand = true;
                break;
            }
            default: throw Broken{"a write that is no move of the game"};
        }
        judged.move.step = node_.step + 1;
        tree::Value lands = transact(judged.move);
        judged.asWritten = compare(lands, judged.move, computer);
        if (computer && judged.move.player.str() != ids_[0]) judged.takenOver = judged.move.player.str();
        // Into the ordinary heap, out of the judge's own arena.
        if (!judged.asWritten) judged.lands = lands;
        return judged;
    }

private:
    Call allowed(Call call) const { return node_.hand.auction.allows(call) ? call : kPass; }

    // The writer's own seat may move as it likes on its turn; any other seat only as the computer. The computer plays
    // at once for a seat that is the computer's, has left or is away, and otherwise only once the seat's full turn is
    // nearly up, for the writer's own seat too. The seat's facts are read as they are now.
    void bySeat(Seat seat, bool computer) const {
        require(getText(written_.get_object(), "player") == ids_[seat], "a move out of turn");
        require(seat == 0 || computer, "a move for another seat that is not the computer's");
        if (!computer || seen_[seat].mayHaveShortTurn()) return;
        const std::int64_t turnMs = std::int64_t{node_.turnTime(false)} * 1000;
        const std::int64_t due = node_.timestamp + turnMs - kLateMoveMarginMs;
        require(bench_.now >= due, seat == 0 ? "the computer's move before the writer's own time is up"
                                             : "the computer's move before the seat's time is up");
    }

    // The bidder's trump as the computer names it, from what the server's computer came to wish for at the seat.
    Suit computersTrump() const { return TrumpWishes{fromSeat(bench_.trumpWishes, writerSeat_)}.trumpFor(node_.hand); }

    std::vector<Card> trickCards() const {
        std::vector<Card> cards;
        for (const Play& play : node_.hand.trick.plays) cards.push_back(play.card);
        return cards;
    }

    // The dealer works in the game's seat order; the transaction in the writer's.
    Hands nextDeal(Due due) const {
        if (due != Due::Redeal) return fromSeat(bench_.dealer(trickCards()), writerSeat_);
        std::vector<Card> lying;
        for (const CardSet& hand : fromSeat(node_.hand.hands, (kSeatCount - writerSeat_) % kSeatCount)) {
            lying.insert(lying.end(), hand.begin(), hand.end());
        }
        return fromSeat(bench_.dealer(lying), writerSeat_);
    }

    tree::Value transact(const Action& move) const {
        Writer writer{.ids = ids_, .selectedGrade = grades_, .rules = bench_.terms.rules};
        // The judge's node gives a seat 1 s only where the server saw a door for it: the writer's own seat too.
        for (const Seat seat : kSeats) writer.online[seat] = seat != 0 && !seen_[seat].mayHaveShortTurn();
        // Most moves land as written, and then the judge's node is dropped whole: it is built in an arena.
        tree::Value node(stored_, json::make_shared_resource<json::monotonic_resource>(kArenaBytes));
        if (const auto refusal = applyMove(node, move, writer))
            throw Broken{"a move that the transaction refuses (" + *refusal + ")"};
        tree::resolveTimestamps(node, bench_.now);
        return tree::normalised(std::move(node));
    }

    // Pairs the fields of the two nodes, which are normal, in one walk in key order. What differs must be one of the
    // allowances listed in judge.h; when several fields break a rule, the first key byte by byte names it. Gives
    // whether what lands is exactly what was written.
    bool compare(tree::Value& lands, const Action& move, bool computer) const {
        json::object& expected = lands.get_object();
        const json::object& written = written_.get_object();
        const bool newRound = actionKind(move.type.str()) == ActionKind::NewRound;
        std::optional<std::pair<std::string_view, std::string>> broken;
        const auto breaks = [&](std::string_view key, std::string rule) {
            if (!broken || key < broken->first) broken.emplace(key, std::move(rule));
        };
        bool asWritten = true;
        std::optional<tree::Value> turnTime;
        const tree::Value* writtenTurnTime = &absent();
        auto mine = expected.begin();
        auto theirs = written.begin();
        while (mine != expected.end() || theirs != written.end()) {
            const bool takesMine =
                mine != expected.end() && (theirs == written.end() || !tree::keyLess(theirs->key(), mine->key()));
            const bool takesTheirs =
                theirs != written.end() && (mine == expected.end() || !tree::keyLess(mine->key(), theirs->key()));
            const std::string_view key = takesMine ? std::string_view(mine->key()) : std::string_view(theirs->key());
            const tree::Value& landed = takesMine ? mine->value() : absent();
            const tree::Value& wrote = takesTheirs ? theirs->value() : absent();
            if (takesMine) ++mine;
            if (takesTheirs) ++theirs;

            if (tree::sameNormal(wrote, landed)) continue;
            const Allowance allowance = allowanceFor(key, newRound, computer);
            asWritten = asWritten && allowance == Allowance::TurnTime;
            switch (allowance) {
                case Allowance::ServersValue: break;
                case Allowance::TurnTime:
                    writtenTurnTime = &wrote;
                    if (const auto kept = turnTimeKept(wrote, landed)) {
                        turnTime = *kept;
                    } else {
                        breaks(key, "a turn time of the writer's own");
                    }
                    break;
                case Allowance::None: breaks(key, ruleOfField(key)); break;
            }
        }
        if (broken) throw Broken{std::move(broken->second)};
        if (turnTime) {
            asWritten = asWritten && tree::sameNormal(*turnTime, *writtenTurnTime);
            expected["duration"] = std::move(*turnTime);
        }
        return asWritten;
    }

    enum class Allowance { None, ServersValue, TurnTime };

    // The allowances of judge.h, field by field.
    static Allowance allowanceFor(std::string_view key, bool newRound, bool computer) {
        if (key == "duration") return Allowance::TurnTime;
        if (key == "timestamp" || (key == "handcards" && newRound) || computer) return Allowance::ServersValue;
        return Allowance::None;
    }

    // The turn time that lands where the written one is not the judge's: the game's for a seat that may not have 1 s,
    // and the game's too where the judge gave 1 s; anything else is the writer's own.
    static std::optional<tree::Value> turnTimeKept(const tree::Value& wrote, const tree::Value& landed) {
        if (wrote == kAwayTurnTime) return landed;
        const bool gamesTime =
            wrote == PlayerPlaySocialTimeOnline || wrote == PlayerPlaySocialTimeOnline + kFirstBidExtraTime;
        if (landed == kAwayTurnTime && gamesTime) return wrote;
        return std::nullopt;
    }

    static const tree::Value& absent() {
        static const tree::Value none;
        return none;
    }

    const tree::Value& stored_;
    const tree::Value& written_;
    const Bench& bench_;
    Seat writerSeat_ = 0;
    SeatIds ids_;
    PerSeat<std::string> grades_;
    Attendance seen_{};
    GameNode node_;
};

}  // namespace

GameTerms gameTermsOf(const tree::Value& players, const tree::Value& selectedShots) {
    GameTerms terms;
    for (const Seat seat : kSeats) {
        const tree::Value& record = tree::child(players, std::to_string(seat));
        terms.ids[seat] = tree::asText(tree::child(record, "playerId")).value_or("");
        terms.selectedGrade[seat] = tree::asText(tree::child(record, "selectedGrade")).value_or("");
    }
    // As a device reads the number of hands.
    terms.rules = GameRules::ofHands(static_cast<int>(tree::asInteger(selectedShots).value_or(1)));
    return terms;
}

std::variant<Judged, Refused> judgeMove(const tree::Value& stored, const tree::Value& written, const Bench& bench) {
    try {
        return Judge(stored, written, bench).run();
    } catch (const Broken& broken) {
        return Refused{broken.rule};
    } catch (const UnreadableNode& fault) {
        return Refused{std::string("a move that cannot be read: ") + fault.what()};
    }
}

}  // namespace qorva::moves
