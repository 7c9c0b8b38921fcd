/*
 * Turns taps and computer choices into moves. `serve` opens a seat's turn and shows the controls
 * for the hand's stage; taps and decideByComputer then meet in `decide`, which checks the choice,
 * closes the turn and emits `decided`. The open turn is held in currenturn_, and the hand is only
 * read here, so the driver has to apply the move before it serves the next turn.
 */
#include "table/turn_loop.h"

#include "platform/engine/log.h"
#include "rules/computer_bid.h"
#include "rules/computer_play.h"
#include "widgets/click_sound.h"

namespace qorva::table {
namespace {

using rules::Stage;

const Log kLog("qorva.table");

void logCardChoice(rules::CardRemark remark) {
    if (remark == rules::CardRemark::Ruffs) return kLog.info("returned cardcase1");
    kLog.info("CARDDDDDDDDDDDDDDDDDD NULLLLLLLLLLLLLLLLLLLLLLLLLLLLL NULLLLLLLLLLLLLLLLLLLLLLLLLLLLL");
}

std::string describe(Call call) {
    return call ? "bids " + std::to_string(*call) : "passes";
}

std::string describe(Suit trump) {
    return "names " + rules::suitLetter(trump);
}

std::string describe(Card card) {
    return "plays " + card.name();
}

}  // namespace

TurnLoop::TurnLoop(Device& device, const TableState& state, TableViews& views)
    : device_(device), hand_(state.hand), views_(views), scope_(device.clock()) {
    views_.bids.tapped.connect(scope_, [this](Call call) {
        playClicksound(device_);
        tap(call);
    });
    views_.trump.tapped.connect(scope_, [this](Suit suit) {
        playClicksound(device_);
        tap(suit);
    });
    views_.hand.tapped.connect(scope_, [this](Card card) {
        if (!cardsCovered()) tap(card);
    });
}

void TurnLoop::serve(Seat seat) {
    currenturn_ = seat;
    const bool local = seat == kLocalSeat;
    // Controls left from an earlier turn are hidden unless this very turn needs them, so the bids
    // stay up only for the local player during bidding.
    if (!local || hand_.stage() != Stage::Bidding) views_.bids.hideorderview();
    if (!local || hand_.stage() != Stage::TrumpChoice) views_.trump.hidetarneebview();
    if (local) {
        serveLocalPlayer();
    } else {
        views_.hand.disablemycards();
    }
}

void TurnLoop::serveLocalPlayer() {
    // In play only the legal cards are enabled; the other stages open the bids or the suits as
    // well.
    if (hand_.stage() == Stage::Play) return views_.hand.enablemycards(hand_.playable(kLocalSeat));
    views_.hand.forceenablemycards();
    if (hand_.stage() == Stage::Bidding) views_.bids.showorderview(hand_.auction);
    if (hand_.stage() == Stage::TrumpChoice) views_.trump.showtarneebview(hand_.trumpChoice());
}

void TurnLoop::close() {
    currenturn_.reset();
    views_.bids.hideorderview();
    views_.trump.hidetarneebview();
    // Before trump is named the cards are left as they are.
    if (hand_.trump) views_.hand.disablemycards();
    views_.rings.stoploadingcircles();
}

void TurnLoop::decideByComputer() {
    // Does nothing without an open turn, or when the hand has moved on to another seat since it
    // was served.
    if (!currenturn_ || hand_.turn() != currenturn_) return;
    const Seat seat = *currenturn_;
    if (hand_.stage() == Stage::Bidding) {
        const rules::BidChoice choice = rules::chooseorderforplayer(hand_, seat);
        // The wish behind the bid is noted before the move goes out, because trumpFor draws on it
        // if the trump choice comes to the computer.
        trumpWishes_.note(seat, choice);
        decide(choice.call, true);
    } else if (hand_.stage() == Stage::TrumpChoice) {
        decide(trumpWishes_.trumpFor(hand_), true);
    } else if (hand_.hands[seat].empty()) {
        kLog.info("CARDDDDDDDDDDDDDDDDDD EMPPPPPPPPPPTTTTTTTTy NULLLLLLLLLLLLLLLLLLLLLLLLLLLLL");
    } else {
        decide(rules::choosecardforplayer(hand_, seat, device_.random(), logCardChoice), true);
    }
}

void TurnLoop::tap(Choice choice) {
    // An empty currenturn_ equals no seat, so late taps and taps during other seats' turns are
    // dropped here.
    if (currenturn_ == kLocalSeat) decide(choice, false);
}

void TurnLoop::decide(Choice choice, bool computer) {
    // An illegal choice leaves the turn open, so the player can choose again.
    if (!currenturn_ || hand_.turn() != currenturn_ || !allows(choice, computer)) return;
    // The seat is copied into the move first, since close() empties currenturn_.
    const Move move{*currenturn_, choice, computer};
    kLog.info(computer ? "the computer at seat " : "the person at seat ", seatNumber(move.seat), " ",
              std::visit([](auto each) { return describe(each); }, choice));
    close();
    // Emitted last: a listener may serve the next turn from within the signal, and closing after
    // that would shut the new turn.
    decided.emit(move);
}

bool TurnLoop::allows(const Choice& choice, bool computer) const {
    // Cards need no check of the stage here; being among the seat's playable cards decides.
    if (const auto* card = std::get_if<Card>(&choice)) return hand_.playable(*currenturn_).contains(*card);
    if (const auto* call = std::get_if<Call>(&choice))
        return hand_.stage() == Stage::Bidding && hand_.auction.allows(*call);
    if (hand_.stage() != Stage::TrumpChoice) return false;
    // The computer's correction of its wish may end on a suit that a person could not name.
    return computer || hand_.trumpChoice().mayName(std::get<Suit>(choice));
}

}  // namespace qorva::table
