/*
 * Applies one move to the stored node in place. `applyMove` hands the node to a `Transaction`,
 * whose `run` stamps it and then opens a game, refuses the move or goes on to `store`, which picks
 * the steps by the move's kind. The steps pass results on through the node's own fields: a hand's
 * last card raises the count of hands that `score` reads once the hand's end is written. A refusal
 * or an `UnreadableNode` can leave the node partly changed.
 */
#include "moves/move_transaction.h"

#include "moves/action_type.h"
#include "rules/card.h"
#include "rules/points.h"
#include "rules/scoring.h"
#include "tree/value.h"

namespace qorva::moves {

namespace json = boost::json;
using namespace rules;

namespace {

// Tricks are numbered from 0, so the last one's number is one below the hand's size.
constexpr int kLastTrick = kHandSize - 1;

// One attempt to store one move.
class Transaction {
public:
    Transaction(json::object& node, const Action& action, const Writer& writer, const Remarks& remarks)
        : node_(node),
          action_(action),
          writer_(writer),
          remarks_(remarks),
          type_(action.type.str()),
          kind_(actionKind(type_)) {}

    // The stamps go in before any check, so a refused move has already changed the node. The order
    // of the checks matters too: opening a game skips `refusal`, and with it the comparison of
    // steps.
    std::optional<std::string> run() {
        node_["actionId"] = node_.contains("actionId") ? number("actionId") + 1 : 0;
        node_["writter"] = writer_.ids[0];
        const auto next = findSeat(writer_.ids, action_.turn.str());
        // A turn that names no seat gets the full time, like that of a seat that is online. `deal`
        // replaces this value when a new hand begins.
        node_["duration"] = (!next || writer_.online[*next]) && !writer_.speedTestPlayingMode
                                ? PlayerPlaySocialTimeOnline
                                : kAwayTurnTime;
        node_["timestamp"] = tree::serverTimestamp();

        // An award removes "gamestarted" too, but that is no invitation to start again.
        if (node_.contains("earnedcoinslist")) return "w abort game ended";
        if (!node_.contains("type") || (kind_ == ActionKind::StartGame && !node_.contains("gamestarted"))) {
            open();
            return std::nullopt;
        }
        if (auto reason = refusal()) return reason;
        store();
        return std::nullopt;
    }

private:
    void open() {
        node_["type"] = type_;
        node_["player"] = node_["turn"] = action_.turn.str();
        // `copy` skips an absent text, so without this an order from before would stay in the
        // opened game.
        node_.erase("order");
        copy("order", action_.order);
        node_["gamestarted"] = "true";
    }

    // The number behind the slash in a numbered type. A type without a slash, such as the plain
    // "newround" that `endHand` looks for, has none and is held back by its step alone.
    std::optional<int> actionNo() const {
        const auto slash = type_.find('/');
        const bool numbered =
            kind_ == ActionKind::PlayCard || kind_ == ActionKind::NewPlay || kind_ == ActionKind::NewRound;
        if (!numbered || slash == std::string::npos) return std::nullopt;
        return parseInt(std::string_view(type_).substr(slash + 1));
    }

    std::optional<std::string> refusal() const {
        const int step = number("step");
        if (node_.contains("computer") && number("computer") < step && getText(node_, "type") == type_) {
            return "w abort computer vs computer";
        }
        // With 7 stored, a move numbered 7 is refused and 8 goes on. A missing "ActionNo" reads as
        // 0, so the number 0 is refused as well.
        if (const auto no = actionNo(); no && *no <= number("ActionNo")) {
            return "w abort ActionNo (" + std::to_string(*no) + ") < ActionNoServer0 (" +
                   std::to_string(number("ActionNo")) + ")";
        }
        if (kind_ == ActionKind::StartGame) return "w abort write gamestarted";
        // Two devices that both read step 4 send 5. The first to land makes the stored step 5, and
        // the second then fails on 5 <= 5.
        if (action_.step <= step) return "abort setp minus " + type_;
        return std::nullopt;
    }

    void store() {
        // The new step is counted from the node, not taken from the move: a move with step 9 on a
        // stored 4 gives 5.
        const int step = number("step") + 1;
        node_["step"] = step;
        node_.erase("computer");
        if (action_.computer.present()) node_["computer"] = std::to_string(step);
        if (const auto no = actionNo()) node_["ActionNo"] = std::to_string(*no);
        node_["round"] = number("round");

        // The order of these steps matters. `closeAuction` erases "order", so it comes before the
        // copies, which may set it anew. `endHand` comes last because it reads the contract that
        // the copies bring, and its deal erases what they wrote for the finished hand.
        if (kind_ == ActionKind::PlayOrder) bid();
        if (kind_ == ActionKind::SelectCutter) closeAuction();
        copy("type", action_.type);
        copy("player", action_.player);
        copy("turn", action_.turn);
        copy("order", action_.order);
        copy("orderselected", action_.orderselected);
        copy("orderselectedplayer", action_.orderselectedplayer);
        copy("cutter", action_.cutter);
        if (kind_ == ActionKind::PlayCard && action_.card.present()) playCard();
        copy("cardwin", action_.cardwin);
        if (action_.cardwinplayer.present()) countTrick(action_.cardwinplayer);
        if (kind_ == ActionKind::NewPlay) endTrick();
        if (kind_ == ActionKind::NewRound) endHand();
    }

    // In qorva a seat has one turn, so the passed list takes every seat that has spoken.
    void bid() {
        const std::string& order = action_.order.str();
        if (order == "pass" || writer_.rules.gameName == GameName::QORVA)
            editMap(node_, "passedlist")[player()] = order;
        if (order != "pass") editMap(node_, "orderslist")[player()] = order;
    }

    void closeAuction() {
        copy("orderplayer", action_.orderselectedplayer);
        node_["gamebegin"] = "true";
        erase({"passedlist", "orderslist", "order"});
    }

    void playCard() {
        const std::string& place = action_.cardplace.str();
        node_["card"] = action_.card.str();
        node_["cardplace"] = place;
        // The trick's last card raises "waitinground" at once, while "round" stays behind until
        // `endTrick`. On the last trick the count of finished hands goes up too, ahead of the
        // scoring.
        if (place == placeName(kSeatCount)) {
            const int finished = number("waitinground");
            node_["lastcardsround"] = action_.lastcardsround;
            node_["lastcardsshot"] = action_.lastcardsshot;
            node_["waitinground"] = finished + 1;
            if (finished == kLastTrick) node_["waitingshot"] = number("waitingshot") + 1;
        }
        // `emplace` does not overwrite, so a second card for the same place ends the move here.
        // The map is made anew for a trick's first card, since `endTrick` erased the old one.
        if (!editMap(node_, "landcards").emplace(place, action_.card.str() + '/' + player()).second) {
            throw UnreadableNode(place + " is taken");
        }
        if (editMap(editMap(node_, "handcards"), player()).erase(action_.card.str()) == 0) {
            throw UnreadableNode(player() + " does not hold " + action_.card.str());
        }
    }

    // Both partners carry their team's count, so each trick raises two entries, for example from
    // "3" to "4". `getTeams` relies on this when it reads one seat of each team.
    void countTrick(const std::string& winner) {
        node_["cardwinplayer"] = winner;
        json::object& scorelist = editMap(node_, "scorelist");
        const Seat seat = seatOf(writer_.ids, winner);
        for (const Seat partner : {seat, partnerOf(seat)}) {
            const std::string key = "score" + writer_.ids[partner];
            const int tricks = getIntValue(scorelist, key) + 1;
            scorelist[key] = std::to_string(tricks);
        }
    }

    void endTrick() {
        node_.erase("landcards");
        node_["lastroundcards"] = action_.lastroundcardcards;
        // After the first trick this takes "round" from 0 to 1, the number of the trick now to be
        // played.
        node_["round"] = number("waitinground");
    }

    void endHand() {
        remark("writenewround");
        // "round" still names the last trick here only if no `endTrick` ran after it: that step
        // would have moved it one further, and the hand would be neither scored nor dealt anew by
        // this test.
        const bool playedOut = number("round") == kLastTrick;
        const bool thrownIn = type_ == "newround" && !node_.contains("orderselected");
        // Scoring must come before the deal, which erases the contract it reads.
        if (playedOut) score();
        if (playedOut || thrownIn) deal();
    }

    void score() {
        // A bidder who is not among the seats counts as seat 1 instead of ending the move.
        const Contract contract{findSeat(writer_.ids, getText(node_, "orderselectedplayer")).value_or(1),
                                number("orderselected")};
        const PerTeam tricks = getTeams(getMap(node_, "scorelist"), "score", writer_.ids);
        const PerTeam totals =
            scoreHand(getTeams(getMap(node_, "scorelist"), "scoretotal", writer_.ids), contract, tricks);
        const int hands = number("waitingshot");
        // "scoreingshot" holds the count of hands at the last game's end, so 14 hands now and 9
        // then make 5 in this game.
        const auto end =
            gameEnd(writer_.rules, tricks, totals, hands - number("scoreingshot"), onlineTieWinner(tricks, contract));

        node_["shot"] = hands;
        // The trick counts start again at zero for the next hand. The totals do so only when the
        // game has ended, and "lastShotScore" then keeps the final ones.
        setTeams("scorelist", "score", {});
        setTeams("scorelist", "scoretotal", end ? PerTeam{} : totals);
        if (!end) return;
        award(*end);
        setTeams("lastShotScore", "scoretotal", totals);
        node_["scoreingshot"] = hands;
        node_.erase("gamestarted");
    }

    void award(GameEnd end) {
        json::object& coins = editMap(node_, "earnedcoinslist");
        const bool seeked = end.ending == Ending::AllTricks;
        // Each winner is paid by their own stake level, so two partners can earn different sums.
        for (const Seat seat : {end.winner, partnerOf(end.winner)}) {
            coins[writer_.ids[seat]] = (seeked ? kSeekIncreaseScoreFactor : 1) *
                                       getEarnedPoints(writer_.selectedGrade[seat], writer_.rules.TOTALSHOTS);
        }
        if (seeked) {
            coins["seeked"] = true;
            remark(end.winner == 1 ? "seeeeeeeeeeeeeked" : "seeeeeeeeeeeeeeeked");
        }
    }

    void deal() {
        erase({"gamebegin", "landcards", "cutter", "cardplace", "card", "cardwin", "cardwinplayer", "order",
               "orderplayer", "orderselected", "orderselectedplayer", "orderslist", "passedlist"});
        // The opening seat moves on by one with each deal. It is worked out before
        // "lastroundstartplayer" is overwritten, and a stored id that is no seat ends the move.
        const Seat opener = seatAfter(seatOf(writer_.ids, getText(node_, "lastroundstartplayer")));
        node_["handcards"] = action_.handcards;
        node_["lastroundstartplayer"] = writer_.ids[opener];
        node_["duration"] = writer_.online[opener] ? PlayerPlaySocialTimeOnline + kFirstBidExtraTime : kAwayTurnTime;
        // Both trick counters go back to 0 for the new hand, while "waitingshot" runs on across
        // hands and games.
        node_["waitinground"] = 0;
        node_["round"] = 0;
    }

    void remark(std::string_view words) const {
        if (remarks_) remarks_(words);
    }

    int number(std::string_view key) const { return getIntValue(node_, key); }
    const std::string& player() const { return action_.player.str(); }

    // An absent text leaves the stored value as it is, so a field lasts over later moves until a
    // step erases it.
    void copy(std::string_view key, const Text& text) {
        if (text.present()) node_[key] = text.str();
    }

    void erase(std::initializer_list<std::string_view> keys) {
        for (const std::string_view key : keys) node_.erase(key);
    }

    void setTeams(std::string_view list, const std::string& prefix, PerTeam figures) {
        json::object& map = editMap(node_, list);
        for (const Seat seat : kSeats) map[prefix + writer_.ids[seat]] = figures[teamOf(seat)];
    }

    json::object& node_;
    const Action& action_;
    const Writer& writer_;
    const Remarks& remarks_;
    // Must stay declared before `kind_`, which is initialised from it.
    std::string type_;
    ActionKind kind_;
};

}  // namespace

std::optional<std::string> applyMove(json::value& node, const Action& action, const Writer& writer,
                                     const Remarks& remarks) {
    // Usually a first attempt without the node at hand: an empty map writes nothing and brings the stored value.
    if (!node.is_object()) {
        node.emplace_object();
        return std::nullopt;
    }
    try {
        return Transaction(node.get_object(), action, writer, remarks).run();
    } catch (const UnreadableNode& fault) {
        // Covers faults found halfway through a step as well, such as a card that the player does
        // not hold.
        return std::string("w abort unreadable node: ") + fault.what();
    }
}

std::int64_t getEarnedPoints(const std::string& selectedGrade, int shots) {
    // A level of 10 and 5 hands give 102 × 5 = 510. A level that yields no integer counts as 2.
    return static_cast<int>(tree::asInteger(json::value(selectedGrade + '2')).value_or(2)) * std::int64_t{shots};
}

}  // namespace qorva::moves
