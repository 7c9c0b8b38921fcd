/*
 * Plays the offline game against computer seats on a virtual clock, checking what is shown, heard
 * and logged and how long each step takes. A test sits down, often at a prepared hand position,
 * then taps or drags as the local player and waits for the next move. The fixture records each
 * move and sound as it happens; loading a position clears the moves, so index 0 is then the first
 * move made from it. Several tests load more than one position at the same table to see what
 * carries over between hands.
 */
#include <sstream>

#include "support/log_lines.h"
#include "table/at_the_table.h"

namespace qorva::table {
namespace {

using namespace testing;
using rules::kPass;
using rules::Stage;
using sim::sampleDeal;

using OfflineGameTest = AtTheTable;

TEST_F(OfflineGameTest, DealsThenServesTheOpenerAndStarsTheDealer) {
    sitDown();
    const Seat opener = hand().auction.opener;
    EXPECT_THAT(timeUntil([&] { return !table().views().cards.tagged("mycards").empty(); }), Seconds(0.1));
    // Counted from the moment the cards appear, not from sitting down, so the opener's turn comes
    // about 1.5 seconds after the start.
    EXPECT_THAT(timeUntil([&] { return table().turns().currenturn() == opener; }), Seconds(1.4));
    sim::checkCardsShown(table());
    for (const Seat seat : kSeats) {
        // The dealer sits just before the opener, and the stars are numbered from 1: with seat 2
        // opening, seat 1 deals and Player2Star shows.
        EXPECT_EQ(phone.shows("Player" + seatNumber(seat) + "Star"), seat == rules::seatBefore(opener));
    }
    EXPECT_EQ(text("player1name"), "Guest");
    EXPECT_EQ(phone.object("player1image").sprite(), "ComputerAvatars/1");
    EXPECT_EQ(text("player3name"), "Computer 3");
}

TEST_F(OfflineGameTest, OffersTheOpenBidsAndSpeaksEachCall) {
    sitDownTo(sampleDeal(GameName::QORVA, 0));
    EXPECT_THAT(enabledIn("orderview"), ElementsAre("order7", "order8", "order9", "order10", "order11", "passbtn"));
    // Drops the sounds made while sitting down, so the list below begins with the tap.
    sounds.clear();
    ASSERT_TRUE(phone.tap("order11"));
    // The call has been made, so the pass button must no longer answer.
    EXPECT_FALSE(phone.tap("passbtn"));
    EXPECT_THAT(timeToNextMove(), Seconds(0.75));
    EXPECT_EQ(text("dialog1"), "11");
    EXPECT_EQ(text("dialog2"), "باص");
    EXPECT_THAT(sounds, ElementsAre("sounds/click", "orderSounds/11", "orderSounds/Pass"));
    // Counted from the first computer's pass, so it takes in the passes of the other two seats.
    EXPECT_THAT(timeUntilShown("tarneebview"), Seconds(2.5));
}

TEST_F(OfflineGameTest, TheTrumpWaitsForThePlayerAndThenMustBeLed) {
    sitDownTo(wonAuction(7));
    // Spades are missing although the player holds five of them: after a bid of 7 the trump rule
    // does not offer them here.
    EXPECT_THAT(enabledIn("tarneebview"), ElementsAre("hearticon", "clubsicon", "diamondicon"));
    EXPECT_EQ(text("spadecounter"), "5");
    EXPECT_TRUE(phone.shows("spadecounter"));
    // Far longer than the 15.5 seconds of a turn elsewhere in these tests: naming the trump is not
    // done for the player when time passes.
    world.run(40);
    EXPECT_THAT(moves, IsEmpty());

    // The sleep overlay has come up during the long wait and must be tapped away before the icons
    // can be used.
    ASSERT_TRUE(phone.tap("sleepobj"));
    EXPECT_FALSE(input().drag(phone.object("spadeicon"), {}));
    // As when a press that began in an earlier hand is released only now.
    phone.object("spadeicon").dragEnded.emit({});
    ASSERT_THAT(moves, IsEmpty());
    ASSERT_TRUE(input().drag(phone.object("diamondicon"), {}));
    world.step();
    EXPECT_EQ(text("dialog1"), "دينارى");
    EXPECT_EQ(text("orderselectedlbl"), "7");
    EXPECT_TRUE(phone.shows("scoreview"));
    EXPECT_FALSE(phone.shows("spadecounter"));
    // The opening lead must be a trump, here diamonds, so the ace of spades is refused and tinted
    // while the eight of diamonds can be played.
    EXPECT_FALSE(phone.tap("sa"));
    EXPECT_NE(phone.object("sa").tint(), Qt::white);
    EXPECT_TRUE(phone.tap("d8"));
    // A trump too, but the player has already played to this trick.
    EXPECT_FALSE(phone.tap("dk"));
    EXPECT_THAT(timeUntil([&] { return !phone.shows("dialog1"); }), Seconds(5));
}

// The icons that can be pressed, and the suits that the table takes from the player, are those of the trump rule.
TEST_F(OfflineGameTest, ThePlayerNamesATrumpThatTheRuleAllowsAndIsNeverStuck) {
    const struct {
        // Cards held in spades, hearts, diamonds and clubs, in that order. Each row must add up to
        // 13, as 4 + 3 + 6 + 0 does.
        std::array<int, 4> lengths;
        int bid;
        Seat opener;
    } cases[] = {
        {{4, 3, 6, 0}, 8, kLocalSeat},
        {{4, 3, 6, 0}, 8, rules::seatAfter(kLocalSeat)},  // the player deals and takes the 8 over
        {{0, 7, 0, 6}, 7, kLocalSeat},                    // the rule allows none
    };
    constexpr std::array kIcons{"spadeicon", "hearticon", "diamondicon", "clubsicon"};
    sitDown();
    for (const auto& c : cases) {
        rules::Hands hands{rules::CardSet()};
        for (const Suit suit : rules::kSuits) {
            // The ranks run up from 2, so a length of 4 gives the cards 2 to 5.
            for (int rank = 2; rank < 2 + c.lengths[static_cast<int>(suit)]; ++rank)
                hands[kLocalSeat].add({suit, rank});
        }
        int dealt = 0;
        // The 39 cards left go out in blocks of 13: numbers 0 to 12 to seat 1, 13 to 25 to seat 2,
        // and 26 to 38 to seat 3.
        for (const Card card : rules::CardSet::fullDeck() - hands[kLocalSeat])
            hands[1 + dealt++ / rules::kHandSize].add(card);
        // Passes for the seats that call before the player: none when the player opens, three when
        // the seat after the player does.
        auto position = rules::HandState::dealt(GameName::QORVA, hands, c.opener);
        while (position.turn() != kLocalSeat) position.call(*position.turn(), kPass);
        position.call(kLocalSeat, c.bid);
        while (!position.contract) position.call(*position.turn(), kPass);
        ASSERT_EQ(position.contract, (rules::Contract{kLocalSeat, c.bid}));
        // Also clears the moves of the previous case, which the check for no moves below depends
        // on.
        playFrom(position);
        ASSERT_TRUE(phone.shows("tarneebview"));

        const rules::TrumpChoice choice = position.trumpChoice();
        std::vector<std::string> nameable;
        for (const Suit suit : choice.nameable()) nameable.emplace_back(kIcons[static_cast<int>(suit)]);
        EXPECT_THAT(enabledIn("tarneebview"), UnorderedElementsAreArray(nameable)) << &c - cases;
        for (const Suit suit : rules::kSuits) {
            // Signals the tap directly, past the icons, so that the table itself has to turn the
            // suit down.
            if (!choice.mayName(suit)) table().views().trump.tapped.emit(suit);
        }
        EXPECT_THAT(moves, IsEmpty()) << &c - cases;
        // Needs at least one nameable suit, even in the case where the rule allows none; that is
        // what keeps the player from being stuck.
        table().views().trump.tapped.emit(choice.nameable().back());
        world.step();
        EXPECT_EQ(hand().trump, choice.nameable().back()) << &c - cases;
    }
}

TEST_F(OfflineGameTest, AComputerTakesItsTimeOverTheTrump) {
    auto position = sampleDeal(GameName::QORVA, 0);
    // Seat 0 opens with a pass, so the 7 belongs to seat 1, a computer, which then names the trump
    // and leads.
    for (const Call call : {kPass, Call(7), kPass, kPass}) position.call(*position.turn(), call);
    sitDownTo(position);
    EXPECT_THAT(timeToNextMove(), Seconds(1.5));
    // The lead follows the naming much sooner than the naming followed the auction, and it has to
    // be in the trump suit.
    EXPECT_THAT(timeToNextMove(), Seconds(0.25));
    EXPECT_EQ(hand().trick.ledSuit(), hand().trump);
}

// Seat 1 holds `seat1` and seat 3 `seat3`; the local player and seat 2 share the other cards.
rules::Hands dealtAround(std::string_view seat1, std::string_view seat3) {
    rules::Hands hands{};
    const auto add = [&hands](Seat seat, std::string_view names) {
        std::istringstream in{std::string(names)};
        for (std::string name; in >> name;) hands[seat].add(rules::parseCard(name).value());
    };
    add(1, seat1);
    add(3, seat3);
    int dealt = 0;
    // The first 13 of the remaining cards go to the local player and the rest to seat 2. This
    // comes out even only if both given hands hold 13 different cards.
    for (const Card card : CardSet::fullDeck() - hands[1] - hands[3])
        hands[dealt++ < rules::kHandSize ? 0 : 2].add(card);
    return hands;
}

// A computer names the trump that its bids at the seat left it wishing for, from an earlier hand too, here its
// partner's long suit; without a wish it names hearts. The trump rule has the last word.
TEST_F(OfflineGameTest, AComputerNamesTheTrumpThatItsBidsLeftItWishingFor) {
    // Seat 1 is weak, so it bids on the partnership, whose last long suit is its partner's diamonds.
    const auto bidding = rules::HandState::dealt(
        GameName::QORVA,
        dealtAround("c2 c3 c4 c5 c6 c7 h2 h3 h4 s2 s3 s4 d2", "da dk dq d9 d8 d7 sa sk sq ha hk c8 c9"), 1);
    // A later hand that seat 1 has won with 7: its own long spades would give way to hearts.
    auto naming = rules::HandState::dealt(
        GameName::QORVA,
        dealtAround("s2 s3 s4 s5 s6 s7 s8 d2 d3 h2 h3 h4 c2", "sa sk sq da dk ha hk c8 c9 c10 cj cq ck"), 1);
    for (const Call call : {Call(7), rules::kPass, rules::kPass, rules::kPass}) naming.call(*naming.turn(), call);
    // These three checks keep the outcomes apart: diamonds are allowed, and seat 1's own spades
    // would turn into hearts, so diamonds can come just from the wish.
    ASSERT_EQ(naming.contract, (rules::Contract{1, 7}));
    ASSERT_TRUE(naming.trumpChoice().mayName(Suit::Diamonds));
    ASSERT_EQ(naming.trumpChoice().checktarneeblow(Suit::Spades), Suit::Hearts);

    sitDownTo(naming);
    EXPECT_THAT(timeToNextMove(), Seconds(1.5));
    EXPECT_EQ(hand().trump, Suit::Hearts) << "no wish yet";

    // Seat 1 has a single diamond here and its partner, seat 3, has six. One call by seat 1 is
    // enough to leave the wish behind.
    playFrom(bidding);
    timeToNextMove();
    ASSERT_EQ(moves.at(0).seat, 1);
    // The same position as at first, at the same table. The hand is replaced but the wish stays,
    // so the answer changes from hearts to diamonds.
    playFrom(naming);
    timeToNextMove();
    ASSERT_EQ(moves.at(0).seat, 1);
    EXPECT_EQ(std::get<Suit>(moves[0].choice), Suit::Diamonds);
    EXPECT_EQ(hand().trump, Suit::Diamonds);
}

// What the computer's card choice tells the log: a hand's opening lead without a trump, and a ruff.
TEST_F(OfflineGameTest, TheComputersCardTellsTheLogOfALeadWithoutATrumpAndOfARuff) {
    rules::Hands hands{};
    const std::array<const char*, 4> held{
        "sk sq s9 s8 h6 h7 h8 c10 cj cq c7 c8 c9", "h2 h3 h4 h5 d2 d3 d4 d5 c2 c3 c4 c5 c6",
        "sa sj s10 s7 h9 h10 hj d9 d10 dj d6 d7 d8", "s2 s3 s4 s5 s6 hq hk ha dq dk da ck ca"};
    for (const Seat seat : kSeats) {
        std::istringstream in{held[seat]};
        for (std::string name; in >> name;) hands[seat].add(rules::parseCard(name).value());
    }
    // The bidder opens with 7, the other three pass, and the trump is set on the position
    // directly, without asking the trump rule. This allows a trump that the bidder does not hold,
    // as both positions below need.
    const auto wonBy = [&hands](Seat bidder, Suit trump) {
        auto position = rules::HandState::dealt(GameName::QORVA, hands, bidder);
        for (const Call call : {Call(7), rules::kPass, rules::kPass, rules::kPass})
            position.call(*position.turn(), call);
        position.nameTrump(trump);
        return position;
    };
    // Seat 1 holds no spade, and plays last to a trick of spades with clubs as trump.
    const rules::HandState lead = wonBy(1, Suit::Spades);
    rules::HandState ruff = wonBy(2, Suit::Clubs);
    // Seat 2 won the auction and has no club, so it may lead the ace of spades. Seats 3 and 0
    // follow suit, which leaves seat 1 to complete the trick.
    for (const auto& [seat, card] : {std::pair<Seat, const char*>{2, "sa"}, {3, "s2"}, {0, "s8"}}) {
        ASSERT_TRUE(ruff.playable(seat).contains(rules::parseCard(card).value())) << card;
        ruff.play(seat, rules::parseCard(card).value());
    }

    // Must exist before the first position is played, and it goes on collecting through the
    // second.
    const LogLines log("qorva.table");
    sitDownTo(lead);
    timeToNextMove();
    // Spades are trump and seat 1 has none, so it cannot open with a trump and leads its lowest
    // card instead.
    EXPECT_EQ(std::get<Card>(moves.at(0).choice), hands[1].lowest());
    EXPECT_THAT(log.startingWith("CARDDD"),
                ElementsAre("CARDDDDDDDDDDDDDDDDDD NULLLLLLLLLLLLLLLLLLLLLLLLLLLLL NULLLLLLLLLLLLLLLLLLLLLLLLLLLLL"));
    EXPECT_THAT(log.startingWith("returned"), IsEmpty());

    playFrom(ruff);
    timeToNextMove();
    // No other club is in the trick, so the lowest one already wins it.
    EXPECT_EQ(std::get<Card>(moves.at(0).choice).name(), "c2");
    EXPECT_THAT(log.startingWith("returned"), ElementsAre("returned cardcase1"));
    // Still the one line from the opening lead: the ruff has added none of this kind.
    EXPECT_THAT(log.startingWith("CARDDD"), SizeIs(1));
}

TEST_F(OfflineGameTest, ATrickIsCollectedCountedAndLedByItsWinner) {
    sitDownTo(wonAuction(8, Suit::Spades));
    const LogLines log("qorva.table");
    ASSERT_TRUE(phone.tap("sa"));
    // The three computer seats complete the trick, each 0.35 seconds after the card before it.
    for (int i = 0; i < 3; ++i) EXPECT_THAT(timeToNextMove(), Seconds(0.35));
    EXPECT_THAT(timeUntilShown("lastroundcardobj"), Seconds(0.7));
    EXPECT_THAT(log.startingWith("issue2- "), ElementsAre("issue2- CUTTER CASE ----- card is:- sa / cutter is:-  s"));
    EXPECT_EQ(text("scoreus"), "1");
    EXPECT_EQ(phone.object("sa").tag(), "killedcards1");
    EXPECT_EQ(phone.object("lastroundcardobj").findWithTag("lastroundcard").front()->sprite(), "cards/sa");
    // The ace of trumps won, so the turn comes back to the local player, who may now lead a suit
    // other than trumps.
    EXPECT_THAT(timeUntil([&] { return table().turns().currenturn() == kLocalSeat; }), Seconds(0.75));
    EXPECT_TRUE(phone.tap("cj"));
}

TEST_F(OfflineGameTest, ATimeOutOpensWithATrumpAndASleeperIsPlayedForUntilTheyWake) {
    sitDownTo(wonAuction(7, Suit::Clubs));
    // The overlay comes up when nine tenths of the 15.5-second turn are gone, at 13.95 seconds,
    // and the card is played for the player in the 1.55 that remain.
    EXPECT_THAT(timeUntilShown("sleepobj"), Seconds(15.5 * 0.9));
    EXPECT_THAT(timeToNextMove(), Seconds(15.5 * 0.1));
    // The hand's first lead must be a trump even when it is chosen for the player, and clubs are
    // trump.
    EXPECT_EQ(std::get<Card>(moves[0].choice).name(), "cj");
    EXPECT_TRUE(moves[0].computer);
    // Less than one full turn of 15.5 seconds, so on the way to this round the table cannot have
    // waited out another turn of the sleeper.
    EXPECT_LT(timeUntil([&] { return hand().round == 2; }), 6);

    ASSERT_TRUE(phone.tap("sleepobj"));
    timeUntil([&] { return table().turns().currenturn() == kLocalSeat; });
    // Once awake, the player has the full time again before a card is played for them.
    EXPECT_THAT(timeToNextMove(), Seconds(15.5));
}

TEST_F(OfflineGameTest, TheSleepOverlayTakesATapOnlyOnceItAlmostShows) {
    sitDownTo(wonAuction(7, Suit::Clubs));
    timeUntilShown("sleepobj");
    SceneObject& overlay = phone.object("sleepobj");
    // The waits add up: the taps come at 0, 0.2 and 0.5 seconds after the overlay appears, while
    // it is still fading in.
    const struct {
        double after;
        bool wakes;
    } taps[] = {{0, false}, {0.2, false}, {0.3, true}};
    for (const auto& [after, wakes] : taps) {
        world.run(after);
        // The tap reaches the overlay in each case; what differs is whether it wakes the player.
        ASSERT_TRUE(phone.tap("sleepobj")) << "at opacity " << overlay.opacity();
        EXPECT_EQ(phone.shows("sleepobj"), !wakes) << "at opacity " << overlay.opacity();
    }
    overlay.setActive(true);
    overlay.setOpacity(0.9);
    ASSERT_TRUE(phone.tap("sleepobj"));
    EXPECT_TRUE(phone.shows("sleepobj")) << "only above 0.9";
}

TEST_F(OfflineGameTest, AHandThatAllPassWhileThePlayerSleepsIsDealtAgainOnce) {
    auto position = sampleDeal(GameName::QORVA, 1);
    // Seats 1, 2 and 3 pass, so the local player has the last call, and running out of time turns
    // it into the fourth pass.
    for (int i = 0; i < 3; ++i) position.call(*position.turn(), kPass);
    sitDownTo(position);
    int deals = 0;
    table().offlineGame()->dealt.connect(scope, [&] { ++deals; });

    EXPECT_THAT(timeToNextMove(), Seconds(15.5));
    EXPECT_EQ(hand().stage(), Stage::ThrownIn);
    EXPECT_THAT(timeUntil([&] { return deals == 1; }), Seconds(1.8));
    // The opener moves on from seat 1 to seat 2 even though the hand was thrown in, which makes
    // seat 1 the dealer.
    EXPECT_EQ(hand().auction.opener, 2);
    EXPECT_TRUE(phone.shows("Player2Star"));
    EXPECT_THAT(timeToNextMove(), Seconds(1.75));
    // A second turn loop would make the calls come faster.
    EXPECT_THAT(timeToNextMove(), Seconds(0.75));
    // Seats 2 and 3 have called, so this call is the local player's, made after half a second
    // because they are still asleep.
    EXPECT_THAT(timeToNextMove(), Seconds(0.51));
    EXPECT_THAT(timeToNextMove(), Seconds(0.75));
    EXPECT_EQ(deals, 1);
}

TEST_F(OfflineGameTest, AScoredHandLeadsToTheNextWithAWarningNearTheEnd) {
    sitDown({GameName::QORVA, 5});
    // Totals are kept apart from the hand, so loading the position below leaves them as set here.
    table().state().totals = {-6, 2};
    // The local team has bid 9 and holds 7 tricks against 5, with one trick to play. Winning it
    // makes 8, one short of the bid.
    playFrom(sim::lastTrick({0, 9}, {7, 5}, 0));
    ASSERT_TRUE(phone.tap("sa"));
    timeUntil([&] { return hand().stage() == Stage::Over; });
    // The failed bid of 9 is taken off, -6 - 9 = -15, while the other team adds its 5 tricks, 2 +
    // 5 = 7.
    EXPECT_EQ(text("scoretotalus"), "-15");
    EXPECT_EQ(text("scoretotalteam2"), "7");
    EXPECT_EQ(text("scoreus"), "0");
    EXPECT_EQ(text("shotsLbl"), "2");
    EXPECT_FALSE(phone.shows("selectedTarneebView"));
    EXPECT_THAT(timeUntil([&] { return hand().stage() == Stage::Bidding; }), Seconds(2.3));
    EXPECT_THAT(sounds, Contains("sounds/score_alarm"));
    sim::checkCardsShown(table());
}

// Another hand asked for while the next one is already on its way: the cycle runs once, the opener moves one seat.
TEST_F(OfflineGameTest, ASecondStartOfTheNextHandDealsItOnce) {
    sitDown({GameName::QORVA, 5});
    playFrom(sim::lastTrick({0, 9}, {7, 5}, 0));
    const Seat opener = hand().auction.opener;
    int deals = 0;
    table().offlineGame()->dealt.connect(scope, [&] { ++deals; });
    ASSERT_TRUE(phone.tap("sa"));
    timeUntil([&] { return hand().stage() == Stage::Over; });
    // Well inside the pause of about 2.3 seconds before the next hand, so the second start meets a
    // deal that is still pending.
    world.run(0.5);
    table().offlineGame()->playOn();
    // Long enough for a second deal to show up in the count if the extra start had set one going.
    world.run(6);
    EXPECT_EQ(deals, 1);
    EXPECT_EQ(hand().auction.opener, rules::seatAfter(opener));
    EXPECT_EQ(hand().hands[kLocalSeat].size(), rules::kHandSize);
    sim::checkCardsShown(table());
}

TEST_F(OfflineGameTest, ACardIsPlayedWhereThePointerIsReleased) {
    sitDownTo(wonAuction(8, Suit::Spades));
    SceneObject& king = phone.object("sk");
    const double resting = king.scale();
    const Vec2 onKing = input().reach(king).value();

    input().press(king, onKing);
    // A held card is drawn a fifth larger and must return to exactly its resting size when let go.
    EXPECT_DOUBLE_EQ(king.scale(), resting * 1.2);
    // Released away from the card, so the press counts for nothing and no move is made.
    input().release({0, 2});
    EXPECT_DOUBLE_EQ(king.scale(), resting);
    EXPECT_THAT(moves, IsEmpty());

    // Still held when the time runs out: letting go afterwards plays nothing more.
    input().press(king, onKing);
    // The player's time runs out here and a card is played for them while the king is still
    // pressed.
    timeToNextMove();
    input().release(onKing);
    // 13 - 1: just the card played at the time-out is gone, and the late release has not added the
    // king.
    EXPECT_EQ(hand().hands[kLocalSeat].size(), 12);
}

}  // namespace
}  // namespace qorva::table
