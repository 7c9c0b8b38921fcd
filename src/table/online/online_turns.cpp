#include "table/online/online_turns.h"

#include <algorithm>

#include "rules/deal.h"
#include "table/deal_log.h"
#include "table/online/log.h"

namespace qorva::table {

namespace {

// What a turn gets that is already over when its node is read.
constexpr double kOverdueTurn = 0.1;
// The ring of a seat that is away after a card was played toward it: its computer card follows at once.
constexpr double PlayerPlaySocialTimeOffline = 0.001;

// The cards as they lie, pile by pile, and cut until the deal rule holds.
rules::Deck distributecardsnewround(const Cards& cards, Random& random) {
    rules::Deck deck;
    std::ranges::copy(CardSet::fullDeck(), deck.begin());
    std::ranges::shuffle(deck, random);
    std::ranges::stable_sort(deck, {}, [&cards](Card card) -> auto& { return cards[card].object().tag(); });
    return rules::randomizeallcardslistdivide(deck, random, logCuts);
}

}  // namespace

OnlineTurns::OnlineTurns(Device& device, SeatIds ids, TableViews& views, TurnLoop& turns, const ServerClock& clock,
                         MoveWriter& writer, Presence& presence)
    : device_(device),
      ids_(std::move(ids)),
      views_(views),
      turns_(turns),
      clock_(clock),
      writer_(writer),
      presence_(presence),
      scope_(device.clock()) {
    turns_.decided.connect(scope_, [this](const Move& move) { write(move); });
    presence_.changed.connect(scope_, [this] { presenceChanged(); });
    views_.sleep.changed.connect(scope_, [this](bool) { presenceChanged(); });
}

void OnlineTurns::follow(const GameNode& node, double delay) {
    stop();
    node_ = node;
    // A card that was lifted for a move that did not land goes back into line.
    if (const auto sent = std::exchange(sentCard_, std::nullopt); sent && node.hand.hands[kLocalSeat].contains(*sent)) {
        views_.hand.rearrangemypaper();
    }
    if (delay <= 0) return act();
    scope_.invoke("act", delay, [this] { act(); });
}

void OnlineTurns::stop() {
    scope_.cancelInvoke("act");
    countdown_.stop();
    turns_.close();
}

double OnlineTurns::secondsLeft(const GameNode& node) const {
    const auto seat = node.hand.turn();
    const int turnTime = node.turnTime(!seat || !presence_.present()[*seat]);
    const double passed = std::max(0.0, static_cast<double>(clock_.qtimestampnow()) - node.timestamp) / 1000;
    return passed <= turnTime ? turnTime - passed : kOverdueTurn;
}

void OnlineTurns::startsocialgame() {
    startDue_ = true;
    if (node_ && node_->due() == Due::Start) act();
}

void OnlineTurns::act() {
    switch (node_->due()) {
        case Due::Start:
            if (startDue_) startgamesocial();
            break;
        case Due::Bid:
        case Due::Trump:
        case Due::Card: setturn(node_->hand.turn().value()); break;
        case Due::CloseAuction: write(actions().closeAuction()); break;
        case Due::TrickEnd: write(actions().endTrick()); break;
        case Due::Redeal:
        case Due::HandEnd: newroundsocial(); break;
        case Due::Nothing: break;
    }
}

void OnlineTurns::startgamesocial() {
    kOnlineLog.info(" startgamesocial ");
    write(actions().startGame());
}

void OnlineTurns::setturn(Seat seat) {
    views_.sleep.sleepenable = true;
    // A short turn for an awake player: somebody takes them to be away, maybe from a word of theirs that was lost on
    // the way. Saying so again gives them the whole turn, as the server will judge it.
    if (seat == kLocalSeat && node_->duration <= kAwayTurnTime) presence_.setPLayerOnline(kLocalSeat, true);
    turns_.serve(seat);
    runTurn(seat);
}

void OnlineTurns::runTurn(Seat seat) {
    servedShort_ = !presence_.present()[seat];
    const double left = secondsLeft(*node_);
    // The ring ends half a second before the countdown, and at once after a card toward a seat that is away: the
    // server takes the computer's move at once for a seat that is away, and a second before a present seat's whole
    // turn is up.
    const bool afterCardToAway =
        servedShort_ && node_->kind == ActionKind::PlayCard && node_->duration <= kAwayTurnTime;
    const double ring = afterCardToAway ? PlayerPlaySocialTimeOffline : left;
    views_.rings.run(
        seat, {.seconds = std::max(0.0, ring - delayprogressfill), .onTimeout = [this] { turns_.decideByComputer(); }});
    countdown_.stop();
    runCountdown(seat, left);
}

// A seat that wrote itself present in the middle of a short turn has the game's time again, and one that went away
// in the middle of it has its short time: the ring and the countdown follow, as the server judges.
void OnlineTurns::presenceChanged() {
    const auto seat = turns_.currenturn();
    if (!node_ || !seat || servedShort_ == !presence_.present()[*seat]) return;
    if (node_->turnTime(true) == node_->turnTime(false)) return;
    runTurn(*seat);
    turnResized.emit(secondsLeft(*node_));
}

void OnlineTurns::runCountdown(Seat seat, double seconds) {
    const double end = device_.clock().time() + seconds;
    countdown_ = scope_.everyFrame([this, seat, end, shown = -1]() mutable {
        const int left = static_cast<int>(std::max(0.0, end - device_.clock().time()));
        if (std::exchange(shown, left) == left) return;
        views_.rings.showCountdown(left);
        views_.rings.manageTimers(seat, left);
        if (seat == kLocalSeat && left <= 1) views_.sleep.showSleepView();
    });
}

void OnlineTurns::write(const Move& move) {
    countdown_.stop();
    if (const auto* call = std::get_if<Call>(&move.choice)) return write(actions().bid(*call, move.computer));
    if (const auto* suit = std::get_if<Suit>(&move.choice)) return write(actions().trump(*suit, move.computer));
    const Card card = std::get<Card>(move.choice);
    if (!move.computer) {
        views_.hand.showAsSent(card);
        sentCard_ = card;
    }
    write(actions().card(card, move.computer));
}

void OnlineTurns::newroundsocial() {
    Random& random = device_.random();
    const rules::Hands deal = rules::dealHands(distributecardsnewround(views_.cards, random));
    write(actions().newRound(deal, random.below(rules::kSeatCount)));
}

}  // namespace qorva::table
