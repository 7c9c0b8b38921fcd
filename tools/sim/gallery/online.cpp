/*
 * Draws games between several phones, with their waiting, network trouble, absences, results and
 * chat. An Evening creates the party, seats simulated persons at the phones and can free the first
 * phone so that the walk controls it by hand. Time runs on between pictures, and the other persons
 * play on meanwhile, so the order and the length of the steps decide which state is drawn.
 */
#include "harness/online_party.h"
#include "harness/person.h"
#include "platform/engine/resources.h"
#include "sim/gallery/areas.h"

namespace qorva::sim {
namespace {

// Three people and a computer. The pictures are of the first phone.
struct Evening {
    // Members are built in the order of their declaration: the world makes the phones, and the
    // party needs both. Only the first phone gets the gallery's size, since only it is drawn.
    Evening(const Gallery& gallery, OnlineParty::Terms terms)
        : gallery(gallery),
          phones{&gallery.addPhone(world), &world.addPhone(), &world.addPhone()},
          party(OnlineParty::create(world, phones, terms)) {}

    Phone& phone() { return *phones.front(); }

    void shootAfter(double seconds, const std::string& name) {
        world.run(seconds);
        gallery.shoot(phone(), name);
    }

    // Persons are added in the order of the phones, so the front one belongs to the first phone.
    // playToOwnCard relies on that.
    void seatAll() {
        for (Phone* each : phones) {
            party.openTable(*each);
            people.emplace_back(world, *each, Person::Habits{.dozes = 0, .slowest = 1});
        }
    }

    // Plays on until it is the first phone's turn to follow to a trick; from then on its person holds still.
    void playToOwnCard() {
        Gallery::await(world, "a card to play", [this] {
            // No node is shown while the table is not ready, so it is checked before the hand is
            // read.
            const table::GameNode* node = shownNode(phone());
            return node && node->hand.turn() == table::kLocalSeat && node->hand.round > 1 && !node->hand.trick.empty();
        });
        // Removing the person stops the play on this phone, and its turn stays open for the walk
        // to use. seatAll must have run before.
        people.pop_front();
    }

    const Gallery& gallery;
    World world;
    std::vector<Phone*> phones;
    OnlineParty party;
    // A deque adds at the back and removes at the front without moving the persons in between.
    std::deque<Person> people;
    int messages = 0;
};

void drawWaiting(const Gallery& gallery) {
    for (const std::string sponsor : {"", "قهوة الصباح"}) {
        Evening evening(gallery, {.sponsor = sponsor});
        // The other two phones never open the table, so the first one keeps waiting for them.
        evening.party.openTable(evening.phone());
        evening.shootAfter(2.5, sponsor.empty() ? "waiting" : "sponsor");
    }
}

// Expects the first phone to be at the table, on its own turn and without a person. It leaves the
// phone back in the game with its link restored.
void drawTrouble(Evening& evening) {
    Phone& phone = evening.phone();
    phone.link().cut();
    // The lowest playable card is one that the rules allow, so the tap below counts as a move even
    // though the link is cut.
    const auto playable = shownNode(phone)->hand.playable(table::kLocalSeat);
    phone.tap(playable.lowest().name());
    evening.shootAfter(0.5, "card-sent");
    evening.shootAfter(2, "pending");
    // The link and the host's reachability are separate switches. The pictures so far had only the
    // link cut; from here the phone also finds no network. They are taken 0.5, 2.5 and 3.6 seconds
    // after the tap.
    phone.host().reachable = false;
    evening.shootAfter(1.1, "no-network");

    phone.kill();
    phone.switchOn();
    // The stage is given the gallery's size again after the restart, as addPhone did at the start,
    // so that the later pictures match the earlier ones.
    phone.device().stage().resize(evening.gallery.size());
    evening.party.openTable(phone);
    // The network is back but the link is still cut, so the app can be drawn on its way back to a
    // game that it can't load yet.
    phone.host().reachable = true;
    evening.shootAfter(1, "returning");
    phone.link().restore();
    Gallery::await(evening.world, "the game again", [&] { return shownNode(phone) != nullptr; });
    evening.shootAfter(0.5, "returned");
}

void say(Evening& evening, rules::Seat seat, const std::string& type, const std::string& text) {
    // The counter gives each message a key of its own, m1, m2 and so on. A repeated key would
    // replace the earlier message.
    evening.party.set("Messages/m" + std::to_string(++evening.messages), {{"timestamp", cloud::serverTimestamp()},
                                                                          {"senderid", evening.party.ids[seat]},
                                                                          {"type", type},
                                                                          {"text", text}});
}

void drawPictureBubbles(Evening& evening, const std::string& type, const std::string& folder) {
    const auto names = resources::list(folder);
    // Each seat shows a different picture from the folder. With fewer files than seats, at()
    // throws.
    for (const rules::Seat seat : rules::kSeats) say(evening, seat, type, names.at(seat));
    evening.shootAfter(1.4, type + "-bubbles");
    evening.world.run(0.5);
}

}  // namespace

void drawOnline(const Gallery& gallery) {
    drawWaiting(gallery);

    Evening evening(gallery, {});
    Phone& phone = evening.phone();
    evening.seatAll();
    evening.playToOwnCard();
    evening.shootAfter(1, "own-turn");
    phone.tap("exitGameBtn");
    Gallery::await(evening.world, "the leave's warning", [&] { return phone.shows("points"); });
    evening.shootAfter(0.1, "leave-social");
    phone.tap("hideSureExitBtn");
    drawTrouble(evening);

    // Two ways to be gone: the second phone leaves through the exit dialog, while the third is
    // simply switched off in the middle of the game.
    evening.phones[1]->tap("exitGameBtn");
    evening.phones[1]->tap("sureExitGameBtn");
    evening.phones[2]->kill();
    // Nobody plays for the first phone since playToOwnCard, so its turn runs out and it is shown
    // as asleep.
    Gallery::await(evening.world, "sleep", [&] { return phone.shows("sleepobj"); });
    evening.shootAfter(0.5, "asleep");
    // A new person takes over the first phone. Without one, the hand would go on without its
    // player up to the results.
    evening.people.emplace_back(evening.world, phone);
    Gallery::await(evening.world, "an absence", [&] { return !phone.object("online3").interactable(); });
    evening.shootAfter(0.5, "left-and-away");
    // Playing to the end takes longer than a single step, hence a limit of 600 in place of the
    // default 120.
    Gallery::await(
        evening.world, "the results", [&] { return phone.shows("endgameview"); }, 600);
    evening.shootAfter(1.5, "results");
    phone.tap("newgamebtn");
    evening.world.run(0.5);
    phone.tap("sleepobj");
    evening.shootAfter(0.5, "results-closed");
}

void drawChat(const Gallery& gallery) {
    Evening evening(gallery, {.isPrivate = true});
    Phone& phone = evening.phone();
    evening.seatAll();
    evening.playToOwnCard();
    evening.world.run(0.8);
    // The order matters, because each tap acts on what the one before left open. The phrases
    // button comes twice, once for its panel and once, after the voices, for the picture of the
    // buttons.
    for (const auto& [button, name] : {std::pair{"emojiBtn", "emoji-panel"},
                                       {"phrasesBtn", "phrases-panel"},
                                       {"voicePhrasesBtn", "voices-panel"},
                                       {"phrasesBtn", "buttons"},
                                       {"exitGameBtn", "leave-private"}}) {
        phone.tap(button);
        evening.shootAfter(0.2, name);
    }
    phone.tap("hideSureExitBtn");
    phone.tap("openclosechatbtn");
    evening.shootAfter(0.4, "bar");
    // The text area grows by a line at a time, and the bar with it.
    phone.type("chatbox",
               "والله هذه أحلى سهرة لعبناها من زمان، لكن لا تفرحوا كثيرا لأن الجيم القادم لنا بإذن الله، "
               "وسنأخذ كل الأكلات واحدة واحدة");
    evening.shootAfter(0, "bar-long");
    phone.type("chatbox", "يا سلام على اللعب، الدور عليك");
    evening.shootAfter(0, "bar-typed");
    phone.tap("sendchatbtn");
    // The first phone sends its message through the bar, and the other seats' messages are written
    // straight to the party. One holds markup, and one is long enough to need several lines.
    say(evening, 1, "text", "هلا");
    say(evening, 2, "text", "<b>Good luck</b> & have fun");
    say(evening, 3, "text",
        "والله هذه أحلى سهرة لعبناها من زمان، لكن لا تفرحوا كثيرا لأن الجيم القادم لنا بإذن الله وسنأخذ كل الأكلات "
        "واحدة واحدة");
    evening.shootAfter(0.3, "text-bubbles");
    evening.world.run(5);
    drawPictureBubbles(evening, "emoji", "emojis2");
    drawPictureBubbles(evening, "phrase", "phrases");
    drawPictureBubbles(evening, "voice", "voicesImages");
}

}  // namespace qorva::sim
