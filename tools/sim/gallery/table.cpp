/*
 * Draws a table against the computer, from the deal to the results, in both games and on several
 * felts. A Sitting stores the player and the felt and opens the table; playFrom then puts a
 * prepared hand on it, so that a late state needs no whole game. A Person plays for the phone
 * while it is in scope, and once it is gone the player's turn stays open for pictures and for
 * touches by hand.
 */
#include "harness/person.h"
#include "harness/staged_hands.h"
#include "harness/table_seat.h"
#include "records/q_serializer.h"
#include "sim/gallery/areas.h"

namespace qorva::sim {
namespace {

using rules::GameName;
using rules::kPass;

// One phone at a table against the computer.
struct Sitting {
    // The user and the background are stored before the table is opened, because the table is set
    // up from them.
    Sitting(const Gallery& gallery, const rules::GameRules& rules, const std::string& background = "5")
        : gallery(gallery), phone(gallery.addPhone(world)) {
        User user;
        user.username = "سلمى";
        user.photo = "8";
        qSerializer::Save(phone.preferences(), qSerializer::kMyUser, user);
        phone.preferences().setString("PlayBackground", background);
        openOfflineTable(world, phone, rules);
    }

    void shoot(const std::string& name, double after = 0) {
        world.run(after);
        gallery.shoot(phone, name);
    }

    void await(const std::string& view) {
        Gallery::await(world, view, [&] { return phone.shows(view); });
    }

    const Gallery& gallery;
    World world;
    Phone& phone;
};

void drawAHand(const Gallery& gallery) {
    Sitting at(gallery, {GameName::QORVA, 5});
    table::qorvaplay& table = tableOf(at.phone);
    at.shoot("deal", 0.33);

    auto auction = sampleDeal(GameName::QORVA, 1);
    // Each call is made for the seat whose turn it is. After 7, a pass and 8 the auction is still
    // open, so the table shows the bidding.
    for (const rules::Call call : {rules::Call(7), kPass, rules::Call(8)}) auction.call(*auction.turn(), call);
    playFrom(table, auction);
    at.shoot("bidding", 3);

    auction = sampleDeal(GameName::QORVA, table::kLocalSeat);
    // Here three passes follow the 7, which ends the bidding and leaves the trump to be chosen on
    // this phone.
    for (const rules::Call call : {rules::Call(7), kPass, kPass, kPass}) auction.call(*auction.turn(), call);
    playFrom(table, auction);
    at.shoot("trump", 1);
    at.phone.tap("hearticon");
    at.shoot("opening-lead", 1);

    // A finger that went down on a grey card and slid onto a white one, still held.
    const rules::HandState& hand = table.state().hand;
    Input& input = at.phone.device().input();
    const rules::CardSet playable = hand.playable(table::kLocalSeat);
    // The cards in hand without the playable ones are the grey ones. The hand must hold at least
    // one of each kind for this picture.
    SceneObject& grey = at.phone.object((hand.hands[table::kLocalSeat] - playable).lowest().name());
    SceneObject& held = at.phone.object(playable.lowest().name());
    input.press(grey, grey.worldPosition());
    // A card may be partly covered by its neighbours, so the finger goes to a point where it can
    // be reached. value() throws if there is none.
    input.move(input.reach(held).value());
    at.shoot("card-held", 0.1);
    input.cancel();

    {
        // The person lives only in this block. The second wait ends on the player's own turn with
        // a trick begun, so after the block nobody plays the card, and the table stays still for
        // the pictures below until the player is shown as asleep.
        const Person person(at.world, at.phone, {.dozes = 0});
        Gallery::await(at.world, "a full trick", [&] { return hand.round == 2 && hand.trick.complete(); });
        at.shoot("trick", 0.65);
        Gallery::await(at.world, "a card to follow",
                       [&] { return hand.round > 3 && hand.trick.size() > 1 && hand.turn() == table::kLocalSeat; });
    }
    at.shoot("follow", 4);
    input.press(at.phone.object("lastroundcardobj"), {});
    at.shoot("last-trick", 0.5);
    input.cancel();
    at.await("sleepobj");
    at.shoot("sleep", 0.5);
}

void drawTarneeb(const Gallery& gallery) {
    Sitting at(gallery, {GameName::TARNEEB, rules::kTarneebHands}, "0");
    // The totals are set before the hand is played, so its result is added to 17 and -9. The
    // negative one shows how a minus sign looks.
    tableOf(at.phone).state().totals = {17, -9};
    playFrom(tableOf(at.phone), lastTrick({1, 7}, {4, 8}, 1));
    const Person person(at.world, at.phone, {.dozes = 0, .slowest = 0.2});
    // The trump is empty again once the last trick is over and the next hand has begun.
    Gallery::await(at.world, "the next hand", [&] { return !tableOf(at.phone).state().hand.trump; });
    at.shoot("tarneeb", 2.3);
}

// The felts that no other picture shows, each under a hand's last trick and with the sound off.
void drawFelts(const Gallery& gallery) {
    for (const std::string felt : {"1", "2", "3", "4"}) {
        // The background is read from the preferences when a table opens, so every felt needs a
        // new sitting.
        Sitting at(gallery, {GameName::QORVA, 5}, felt);
        playFrom(tableOf(at.phone), lastTrick({1, 7}, {4, 8}, 1));
        at.phone.tap("soundButton");
        at.shoot("felt-" + felt, 4);
    }
}

void drawEnding(const Gallery& gallery, const std::string& name, const rules::HandState& hand, bool vip = false) {
    Sitting at(gallery, {GameName::QORVA, 1});
    tableOf(at.phone).views().seats.player(table::kLocalSeat).isVip = vip;
    playFrom(tableOf(at.phone), hand);
    const Person person(at.world, at.phone, {.dozes = 0});
    // Reads the hand as it was passed in, before its last trick. With {12, 0} the other side has
    // no trick, so the celebration comes first and has to be closed before the results. Its two
    // pictures have fixed names, so a second such ending would overwrite them.
    if (hand.tricks[table::kThem] == 0) {
        at.await("seekParticleSystem");
        at.shoot("fireworks", 2.2);
        at.await("endSeekView");
        at.shoot("celebration", 1);
        at.phone.tap("closeSeekView");
    }
    at.await("endgameview");
    at.shoot(name, 1);
}

// The results' way to one more hand on the same totals, held down and then let go.
void drawAnotherHand(const Gallery& gallery) {
    Sitting at(gallery, {GameName::QORVA, 5});
    // Shot and totals are set by hand, so that the results offer another hand without the earlier
    // ones having been played.
    tableOf(at.phone).state().shot = 5;
    tableOf(at.phone).state().totals = {14, 9};
    playFrom(tableOf(at.phone), lastTrick({1, 7}, {4, 8}, 1));
    {
        // The person leaves as soon as the results are up, so that the button below is pressed
        // only by the walk.
        const Person person(at.world, at.phone, {.dozes = 0});
        at.await("endgameview");
    }
    at.world.run(1);
    Input& input = at.phone.device().input();
    SceneObject& button = at.phone.object("newgamebtn");
    const Vec2 onButton = input.reach(button).value();
    input.press(button, onButton);
    at.shoot("results-another-hand-pressed");
    // Released at the same point where it was pressed, so the touch counts as a tap on the button.
    input.release(onButton);
    at.shoot("another-hand", 3.5);
}

}  // namespace

void drawTable(const Gallery& gallery) {
    drawAHand(gallery);
    drawTarneeb(gallery);
    drawFelts(gallery);
    // The player is a VIP.
    drawEnding(gallery, "results-won", lastTrick({0, 8}, {8, 4}, 0), true);
    drawEnding(gallery, "results-lost", lastTrick({2, 10}, {7, 5}, 1));
    drawEnding(gallery, "results-seek", lastTrick({0, 9}, {12, 0}, 2));
    drawAnotherHand(gallery);
}

}  // namespace qorva::sim
