/*
 * Runs the offline game as a chain of delayed steps. manageturn reads the stage of the hand and
 * starts a new hand, collects a full trick or serves a seat. The turn loop reports the decided
 * move, apply() enters it in the hand, and the next step is scheduled, which leads back to
 * manageturn. calculatetable and scoreHand close the trick and the hand; newround and
 * startthenewround deal the next. Steps are scheduled by name in one scope, which lets resume()
 * and newround() drop those still pending.
 */
#include "table/offline_game.h"

#include "platform/engine/log.h"
#include "table/deal_log.h"

namespace qorva::table {
namespace {

using rules::Stage;

const Log kLog("qorva.table");

constexpr double playtime = 16;
constexpr double kComputerTrumpTime = 1.5;
// From the start of a deal, or of the table, to the first bid.
constexpr double kDealTime = 1.5;

const char* computerStep(Stage stage) {
    if (stage == Stage::Bidding) return "playorderforplayer";
    return stage == Stage::TrumpChoice ? "playtarneebforplayer" : "playcardforplayer";
}

void logTrick(Card winner, Suit trump) {
    const std::string suit = rules::suitLetter(winner.suit);
    if (winner.suit == trump) {
        kLog.info("issue2- CUTTER CASE ----- card is:- ", winner.name(), " / cutter is:-  ", suit);
    } else {
        kLog.info("issue2- NORMAL CASE ----- card is:- ", winner.name(), " / firstcolor is:-  ", suit);
    }
}

// A win starts from 4 and a loss from 2. A win by all tricks with a score factor of 3 gives 12; a
// game that ends with its last hand is multiplied by TOTALSHOTS instead. The loser's amount is not
// negated: endGame() tells the two apart by the view it calls.
double coinsFor(rules::GameEnd end, const TableState& state) {
    const double coins = end.winner == kUs ? 4 : 2;
    if (end.ending == rules::Ending::AllTricks) return coins * state.seekIncreaseScoreFactor;
    return end.ending == rules::Ending::LastHand ? coins * state.rules.TOTALSHOTS : coins;
}

}  // namespace

OfflineGame::OfflineGame(Device& device, TableState& state, TableViews& views, TurnLoop& turns)
    : device_(device),
      state_(state),
      hand_(state.hand),
      views_(views),
      turns_(turns),
      fixedOrder_(rules::groupedDeck(device.random())),
      scope_(device.clock()) {
    // The type of the choice selects the overload of apply(): a call, a trump suit or a card.
    // `moved` goes out afterwards, so its listeners find the move already in the hand.
    turns_.decided.connect(scope_, [this](const Move& move) {
        std::visit([&](auto choice) { apply(move.seat, choice); }, move.choice);
        moved.emit(move);
    });

    const Seat opener = device_.random().below(rules::kSeatCount);
    beginHand(rules::randomizeallcardslist(device_.random(), logShuffle), opener);
    state_.shot = 1;
    views_.score.setShotsLbl();
    views_.dealing.stackDeck(hand_.auction.dealer());
    views_.contract.setStartOnPlayerOrdered(hand_.auction.dealer());
    // The state already holds the dealt hands. This step shows them, and the first bid waits for
    // kDealTime so that the dealing has time to be seen.
    after("distributecards", 0.1, &OfflineGame::distributecards);
    after("manageturn", kDealTime, &OfflineGame::manageturn);
}

void OfflineGame::resume() {
    // Pending steps and the open turn go first; left alone, they could add a move or a second
    // manageturn to the one started below.
    scope_.cancelAllInvokes();
    turns_.close();
    views_.showAtOnce();
    manageturn();
}

void OfflineGame::after(const char* name, double delay, void (OfflineGame::*step)()) {
    scope_.invoke(name, delay, [this, step] { (this->*step)(); });
}

void OfflineGame::beginHand(const rules::Deck& deck, Seat opener) {
    allcardsarray_ = deck;
    // `hand_` refers to the hand inside the table's state, so this assignment replaces it for
    // everyone who reads that state.
    hand_ = rules::HandState::dealt(state_.rules.gameName, rules::dealHands(deck, opener), opener);
    state_.gametoplay.lastroundstartplayer = views_.seats.player(opener).id;
}

void OfflineGame::distributecards() {
    views_.dealing.distributecardssingle(allcardsarray_, hand_.auction.opener);
    dealt.emit();
}

void OfflineGame::manageturn() {
    if (hand_.stage() == Stage::ThrownIn) return newround();
    // A trick normally goes from apply() straight to calculatetable. This branch picks it up when
    // resume() has cancelled that step.
    if (hand_.stage() == Stage::TrickComplete) return calculatetable();
    const auto seat = hand_.turn();
    if (!seat) return;

    views_.sleep.sleepenable = true;
    turns_.serve(*seat);
    if (seat == kLocalSeat) return views_.rings.run(kLocalSeat, localCountdown());

    const bool namesTrump = hand_.stage() == Stage::TrumpChoice;
    scope_.invoke(computerStep(hand_.stage()), namesTrump ? kComputerTrumpTime : computerPlayTime,
                  [this] { turns_.decideByComputer(); });
    // The computer's choice of trump runs without a countdown ring.
    if (namesTrump) return;
    views_.rings.run(*seat, {.seconds = computerPlayTime, .onTick = [this, seat](double left) { tick(*seat, left); }});
}

// Time running out passes for the player or plays their card. The trump waits for them.
Countdown OfflineGame::localCountdown() {
    // While the sleep view is shown the local player gets 0.25 seconds instead of 16. The max
    // keeps the delay that is taken off from making the time negative.
    Countdown countdown{
        .seconds = std::max(0.0, (views_.sleep.shown() ? computerPlayTime : playtime) - delayprogressfill),
        .onTick = [this](double left) { tick(kLocalSeat, left); }};
    if (hand_.stage() == Stage::Bidding) countdown.onTimeout = [this] { turns_.passorderplayer1(); };
    if (hand_.stage() == Stage::Play) countdown.onTimeout = [this] { turns_.decideByComputer(); };
    return countdown;
}

void OfflineGame::tick(Seat seat, double left) {
    // `left` is used as a fraction of the turn: 0.5 puts 8 on the timer, also for a computer seat
    // whose turn lasts only 0.25 seconds.
    views_.rings.manageTimers(seat, static_cast<int>(playtime * left));
    if (seat == kLocalSeat && left < 0.1) views_.sleep.showSleepView();
}

void OfflineGame::apply(Seat seat, Call call) {
    hand_.call(seat, call);
    views_.bubbles.showCall(seat, call);
    // Once enough seats are out, all four in the QORVA game or three in others, the pause is a
    // full second instead of half.
    const bool decisive = hand_.auction.seatsOut() >= (state_.rules.gameName == GameName::QORVA ? 4 : 3);
    after("manageturn", decisive ? 1 : 0.5, &OfflineGame::manageturn);
}

void OfflineGame::apply(Seat /*seat*/, Suit trump) {
    hand_.nameTrump(trump);
    views_.selectcutter(*hand_.contract, trump);
    after("manageturn", 0, &OfflineGame::manageturn);
}

void OfflineGame::apply(Seat seat, Card card) {
    // The size is read before play() adds the card, so the first card of a trick gets 0 and the
    // fourth gets 3.
    views_.trick.setcardontable({seat, card}, hand_.trick.size());
    hand_.play(seat, card);
    if (hand_.trick.complete()) {
        after("calculatetable", 0.7, &OfflineGame::calculatetable);
    } else {
        after("manageturn", 0.1, &OfflineGame::manageturn);
    }
}

void OfflineGame::calculatetable() {
    // Copied first, because collect() closes the trick in the hand while the views below still
    // need its cards.
    const rules::Trick trick = hand_.trick;
    const rules::Play winner = hand_.collect();
    logTrick(winner.card, *hand_.trump);
    views_.trick.wincard(trick, winner);
    std::vector<Card> cards;
    cards.reserve(rules::kSeatCount);
    for (const rules::Play& play : trick.plays) cards.push_back(play.card);
    views_.lastTrick.setlastroundcards(cards);
    views_.score.showTricks(hand_.tricks);
    if (hand_.stage() == Stage::Over) return scoreHand();
    after("newplay", 0.75, &OfflineGame::manageturn);
}

void OfflineGame::scoreHand() {
    // `shot` starts at 1, so after the first hand `handsPlayed` is 1 and `shot` is already 2.
    const int handsPlayed = state_.shot++;
    state_.totals = rules::scoreHand(state_.totals, *hand_.contract, hand_.tricks);
    views_.score.showTotals(state_.totals);
    handScored.emit();

    const auto end = rules::gameEnd(state_.rules, hand_.tricks, state_.totals, handsPlayed, kUs);
    state_.gametoplay.IsSeeked = end && end->ending == rules::Ending::AllTricks;
    if (state_.gametoplay.IsSeeked) {
        kLog.info(end->winner == kUs ? "seeeeeeeeeeeked" : "seeeeeeeeeeked");
    } else {
        // The trick counts are cleared for the next hand, but stay on view when one side has taken
        // all the tricks.
        views_.score.showTricks({});
    }
    // The end of the game schedules no further hand; playOn() makes up for the steps skipped
    // below.
    if (end) return endGame(*end);
    after("newround", 1.5, &OfflineGame::newround);
    views_.score.setShotsLbl();
    views_.contract.hideBidderMarker();
}

void OfflineGame::endGame(rules::GameEnd end) {
    if (end.winner == kUs) {
        views_.results.playerwinendgame(coinsFor(end, state_), 1.5);
    } else {
        views_.results.playerloseendgame(coinsFor(end, state_), 1.5);
    }
}

// A second start of the next hand, such as a call still pending when the player asks for another hand, drops the
// first: the cycle runs once.
void OfflineGame::newround() {
    for (const char* pending : {"newround", "rebackcards", "startthenewround", "newplay"}) scope_.cancelInvoke(pending);
    // The opener in the state moves on only in startthenewround, so calling newround() again
    // before then arrives at the same seat.
    views_.newround(rules::seatAfter(hand_.auction.opener));
    after("startthenewround", 0.8, &OfflineGame::startthenewround);
}

void OfflineGame::playOn() {
    views_.score.setShotsLbl();
    views_.contract.hideBidderMarker();
    newround();
}

void OfflineGame::startthenewround() {
    // Only the log text depends on this; the deck is cut from `fixedOrder_` in both cases.
    const bool thrownIn = hand_.round == 0;
    if (thrownIn) kLog.info("randomize");
    const rules::Deck deck = rules::randomizeallcardslistdivide(fixedOrder_, device_.random(), logCuts);
    if (!thrownIn) kLog.info("divide");
    kLog.info("END Randomizing and continue start the new round");
    beginHand(deck, rules::seatAfter(hand_.auction.opener));
    // The dealer is read from the new hand, so this has to follow beginHand().
    views_.contract.moveStar(hand_.auction.dealer());
    distributecards();
    after("newplay", kDealTime, &OfflineGame::manageturn);
}

}  // namespace qorva::table
