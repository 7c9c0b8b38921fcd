/*
 * Plays an erratic user on a simulated phone, to find screens that lead nowhere and waits that
 * never end. An endless routine mixes random bursts of actions with quiet spells and attempts to
 * finish a game, all timed by the world's clock. Each look at the screen also collects room codes
 * and shared links in `gossip_`, from which later steps open links or type text. Steps are noted
 * as they happen, and the first fault found is kept together with the latest of them.
 */
#include "monkey.h"

#include <algorithm>
#include <set>

#include "platform/engine/text_input.h"
#include "records/consts.h"
#include "services/loading_screen.h"

namespace qorva::sim {
namespace {

// Longer than any time-out of the app's.
constexpr double kPatience = 75;
constexpr double kLongestGame = 420;
constexpr std::size_t kStepsKept = 40;

// The buttons that lead to a game of each kind, the last one first. The other monkeys are what fills a room.
const std::vector<Way> kWaysIn{
    {"playSocialBtn", "socialButton"},
    {"playSocialBtn", "socialButton"},
    {"createRoomBtn", "privateButton"},
    {"playSingleBtn", "singleButton"},
    {"addroomplace4", "openaddroompage", "myRoomsButton"},
};
// Tried before the buttons of the chosen way, since these can turn up on any of them.
const Way kOnEveryWay{"continueLastGameBtn", "sleepobj", "notification_btn", "setmynamebtn", "loginguestbtn"};
// Left out when a game is being sought and a button is picked at random, so that the monkey does
// not walk back out of the screen it has reached.
const std::set<std::string> kWaysOut{"exitRoomButton",  "closeSocialDialogue", "closePrivateDialogue", "leaveRoomBtn",
                                     "sureExitGameBtn", "qFloating",           "close_addroom",        "leave_addroom",
                                     "close_pending",   "leave_pending"};
// Shorter than kPatience, so that an empty room is left before it could be reported as a dead end.
constexpr double kRoomPatience = 40;

// Covers blank and very long input, right-to-left script, path and markup characters, format
// placeholders, joined emoji, control characters, digits outside ASCII and a number too large for
// 64 bits.
const std::vector<std::string> kOddTexts{"",
                                         " ",
                                         "سلمى",
                                         "Sa",
                                         "../a/b.c#$[]",
                                         "<b>x</b><img src='x'>",
                                         "%1 {} %s\\",
                                         "😀👨‍👩‍👧",
                                         "\u202Eab\tc\nd",
                                         "٠١٢٣٤",
                                         "99999999999999999999",
                                         std::string(700, 'w')};
const std::vector<QSizeF> kWindows{{1920, 1080}, {1024, 768}, {2400, 1080}, {640, 360}, {700, 900}};

SceneObject* named(const std::vector<SceneObject*>& objects, std::string_view name) {
    const auto found = std::ranges::find(objects, name, &SceneObject::name);
    return found == objects.end() ? nullptr : *found;
}

// Serves as a fingerprint of the screen: if the names stay the same, nothing has changed. Each
// name brings its own leading space, so the text can follow a colon directly.
std::string namesOf(const std::vector<SceneObject*>& objects) {
    std::string names;
    for (const SceneObject* object : objects) names += " " + object->name();
    return names;
}

// The same kind of fingerprint for an open table, where the buttons may stay the same while the
// game goes on. A hand with nobody to move shows turn -1.
std::string progressOf(const table::TableState& state) {
    const rules::HandState& hand = state.hand;
    return " trick " + std::to_string(hand.round) + ", stage " + std::to_string(static_cast<int>(hand.stage())) +
           ", turn " + std::to_string(hand.turn().value_or(-1));
}

std::string pathOf(const SceneObject& object) {
    return (object.parentObject() ? pathOf(*object.parentObject()) + "/" : "") + object.name();
}

}  // namespace

Monkey::Monkey(World& world, Edition edition, std::vector<std::string>& gossip)
    : world_(world),
      phone_(world.addPhone()),
      edition_(edition),
      gossip_(gossip),
      random_(world.random()()),
      scope_(world.clock()) {
    phone_.launch(edition);
    // Started last, because the routine presses buttons of the app launched just above.
    scope_.start(live());
}

// The two chances are independent, so after a romp both, one or neither may follow, and a quiet
// spell always comes before a game.
Routine Monkey::live() {
    while (true) {
        co_await romp();
        if (random_.chance(0.25)) co_await keepStill();
        if (random_.chance(0.35)) co_await playAGame();
    }
}

Routine Monkey::romp() {
    for (int left = random_.between(10, 150); left > 0; --left) {
        // Often faster than a view fades or the server answers.
        co_await seconds(random_.real(0, random_.chance(0.4) ? 0.1 : 1.2));
        const int draw = random_.below(100);
        // The newest gossip is marked as heard whatever the draw, so each link gets one chance of
        // 40 in 100. When it is missed or already known, a draw below 40 falls through to pressing
        // a button.
        if (!gossip_.empty() && std::exchange(lastHeard_, gossip_.back()) != gossip_.back() && draw < 40) {
            openLink(lastHeard_);
            if (random_.chance(0.5)) co_await seconds(20);
        } else if (draw < 78) {
            pressAnything();
        } else if (draw < 86) {
            type();
        } else if (draw < 90) {
            drag();
        } else if (draw < 96) {
            meddle();
        } else if (draw < 99) {
            troubleTheNetwork();
        } else if (random_.chance(0.5)) {
            reopen();
        }
    }
}

// It also finds the screen whose buttons all do nothing, and the game that stalls.
Routine Monkey::playAGame() {
    // A game that stalls on a cut connection would be no fault of the app's, so the network is
    // repaired first.
    mendTheNetwork();
    const Way& way = random_.pick(kWaysIn);
    // Half of the attempts have time for a whole game; the others break off after 20 to 90 s and
    // leave the app in the middle of things.
    const double end = world_.now() + (random_.chance(0.5) ? kLongestGame : random_.real(20, 90));
    std::string screen;
    double unchangedSince = world_.now();
    while (world_.now() < end && !phone_.shows("endgameview")) {
        // Friends may never come, but the matchmaker and a table must go on by themselves.
        const bool mayGiveUp = !openTable() && !phone_.shows("SocialGameDialogue_Loading");
        // After 40 s without change the monkey presses anything, ways out included. If that alters
        // the screen the count starts again; if nothing does by 75 s, a complaint follows.
        pressOnTheWay(way, mayGiveUp && world_.now() - unchangedSince > kRoomPatience);
        co_await seconds(random_.real(0.2, 1));
        const std::string now = openTable() ? progressOf(openTable()->state()) : namesOf(lookAround());
        // Stores the new fingerprint and compares the old one with it in a single step, so the
        // timer restarts only on a real change.
        if (std::exchange(screen, now) != now) unchangedSince = world_.now();
        if (world_.now() - unchangedSince > kPatience) complain("no way leads on from:" + screen);
    }
    if (openTable() && openTable()->onlineGame() && phone_.shows("endgameview")) ++onlineResultsSeen_;
}

// Leaves the app alone and expects it to come to rest. It looks every 3 s and returns at the first
// look that finds no overlay, no spinner and something to press. Only if all looks within 75 s
// find a fault does it complain, naming the one seen last.
Routine Monkey::keepStill() {
    note("keeps still");
    if (random_.chance(0.5)) {
        // What was under way fails, if the network is down.
        co_await seconds(kPatience);
    }
    mendTheNetwork();
    // Only the person knows that they have closed the browser.
    phone_.tap("cancelSignInBtn");
    std::string fault;
    for (const double end = world_.now() + kPatience; world_.now() < end;) {
        co_await seconds(3);
        const auto spinners = shown([](SceneObject& object) { return object.tag() == "spinner"; });
        if (LoadingScreen::Instance(phone_.device()).covering()) {
            fault = "the loading overlay stays";
        } else if (!spinners.empty()) {
            fault = "an endless spinner: " + pathOf(*spinners.front());
        } else if (lookAround().empty()) {
            fault = "there is nothing to press";
        } else {
            co_return;
        }
    }
    complain(fault);
}

void Monkey::pressAnything() {
    const auto controls = lookAround();
    if (!controls.empty()) press(*random_.pick(controls));
}

// Prefers buttons that lead towards a game, but passes over each with some probability, so that
// one that does nothing cannot hold the monkey for ever. With "playSocialBtn" and "socialButton"
// both on screen and nothing more urgent, the first is pressed in 80% of cases and the second in
// 0.2 * 0.8 = 16%. What remains goes to a random button that is not a way out.
void Monkey::pressOnTheWay(const Way& way, bool impatient) {
    if (impatient) return pressAnything();
    auto controls = lookAround();
    for (SceneObject* control : controls) {
        if (control->name().starts_with("OneShotBtn") && random_.chance(0.7)) return press(*control);
    }
    for (const Way& names : {kOnEveryWay, way}) {
        for (const std::string& name : names) {
            if (SceneObject* next = named(controls, name); next && random_.chance(0.8)) return press(*next);
        }
    }
    std::erase_if(controls, [this](SceneObject* control) {
        // "createGameBtn" stays in the choice one time in ten, so it is pressed now and then but
        // seldom.
        return kWaysOut.contains(control->name()) || (control->name() == "createGameBtn" && random_.chance(0.9));
    });
    if (!controls.empty()) press(*random_.pick(controls));
}

void Monkey::openLink(const std::string& text) {
    note("opens a link to '" + text.substr(0, 60) + "'");
    const std::string& domain = phone_.device().cloud().links().webDomain();
    // Full links go in unchanged; any other text becomes a path on the app's own domain, so room
    // codes and odd texts reach the link handling too.
    phone_.host().links.deliver(text.starts_with("http") ? text : "https://" + domain + "/" + text);
}

void Monkey::press(SceneObject& control) {
    note("presses " + pathOf(control));
    phone_.device().input().tap(control);
}

// Types only where a person could. The object on top at the field's position must be the field
// itself or one of its ancestors or descendants; anything else means that another view covers it.
// A position with nothing on top passes as well.
void Monkey::type() {
    const auto fields = shown([this](SceneObject& object) {
        if (!qobject_cast<TextInput*>(&object) || !object.interactableInHierarchy()) return false;
        const SceneObject* top = phone_.device().input().objectAt(object.worldPosition());
        return top == nullptr || top == &object || top->isAncestorOf(&object) || object.isAncestorOf(top);
    });
    if (fields.empty()) return;
    const std::string text = oddText();
    // The cast holds because the filter above lets only TextInput objects through.
    auto& field = static_cast<TextInput&>(*random_.pick(fields));
    note("types '" + text.substr(0, 40) + "' into " + field.name());
    phone_.type(field.name(), text);
    if (random_.chance(0.5)) field.submit();
}

void Monkey::drag() {
    using enum SceneObject::PointerRole;
    const auto movable =
        shown([](SceneObject& each) { return each.pointerRole() == Drag || each.pointerRole() == Slide; });
    if (movable.empty()) return;
    SceneObject& object = *random_.pick(movable);
    const Vec2 anywhere{random_.real(-12, 12), random_.real(-7, 7)};
    note("drags " + object.name());
    // Half of the drags end on a movable object, possibly the same one, and the rest at a random
    // point.
    phone_.device().input().drag(object, random_.chance(0.5) ? random_.pick(movable)->worldPosition() : anywhere);
}

// Draws 0 to 5 each have their own disturbance; 6 and 7 both change who signs in and how the
// browser behaves, which makes that twice as likely.
void Monkey::meddle() {
    SimHost& host = phone_.host();
    const int draw = random_.below(8);
    if (draw == 0) {
        note("presses R or Escape");
        phone_.device().input().pressKey(random_.chance(0.5) ? Key::R : Key::Escape);
    } else if (draw == 1) {
        note("resizes the window");
        phone_.device().stage().resize(random_.pick(kWindows));
    } else if (draw == 2) {
        openLink(oddText());
    } else if (draw == 3) {
        host.clipboard = oddText();
    } else if (draw == 4) {
        note("looks at another app");
        host.paused.emit(true);
        host.paused.emit(false);
    } else if (draw == 5) {
        // A raised keyboard always goes down, while a lowered one comes up in 30% of cases.
        host.setKeyboardHeightRatio(host.keyboardHeightRatio() > 0 || random_.chance(0.7) ? 0 : 0.4);
    } else {
        // Few enough people that two phones meet in one account.
        phone_.browser().person.id = std::to_string(random_.below(12));
        phone_.browser().conduct = static_cast<Browser::Conduct>(random_.below(3));
    }
}

// A cut connection is always repaired by the next call, so trouble alternates with recovery.
void Monkey::troubleTheNetwork() {
    if (phone_.link().isCut()) return mendTheNetwork();
    if (random_.chance(0.6)) {
        note("has a slow network");
        return phone_.link().setDelay(random_.real(0, 1.5), 0.5);
    }
    note("loses the network");
    phone_.link().cut();
    // The phone may still call itself reachable although nothing gets through, so the app meets
    // both kinds of outage.
    phone_.host().reachable = random_.chance(0.5);
}

void Monkey::mendTheNetwork() {
    note("has a good network");
    phone_.link().restore();
    phone_.link().setDelay(0.03, 0.05);
    phone_.host().reachable = true;
}

void Monkey::reopen() {
    note("kills the app and opens it again");
    phone_.switchOn();
    phone_.launch(edition_);
}

std::vector<SceneObject*> Monkey::lookAround() {
    // A requested quit is carried out before anything else, so that the list returned belongs to
    // the app now running.
    if (std::exchange(phone_.host().quitRequested, false)) reopen();
    if (phone_.shows("privateRoomIdLbl") && random_.chance(0.3))
        gossip_.push_back(phone_.object("privateRoomIdLbl").text());
    // Taking the shares out of the host empties its list, so each one is passed on only once.
    for (const Share& share : std::exchange(phone_.host().shares, {})) {
        if (const auto link = share.text.find("http"); link != std::string::npos)
            gossip_.push_back(share.text.substr(link));
    }
    return phone_.device().input().pressable();
}

// Searches the whole scene, so unlike lookAround it also finds objects that cannot be pressed,
// such as spinners.
std::vector<SceneObject*> Monkey::shown(const std::function<bool(SceneObject&)>& wanted) {
    auto objects = phone_.device().stage().root().subtree();
    std::erase_if(objects, [&](SceneObject* object) { return !object->activeInHierarchy() || !wanted(*object); });
    return objects;
}

std::string Monkey::oddText() {
    return !gossip_.empty() && random_.chance(0.5) ? gossip_.back() : random_.pick(kOddTexts);
}

void Monkey::note(const std::string& step) {
    steps_.push_back(QString::number(world_.now(), 'f', 2).toStdString() + " " + step);
    // Dropping the oldest step keeps the record at 40 entries however long the run lasts.
    if (steps_.size() > kStepsKept) steps_.pop_front();
}

void Monkey::complain(const std::string& fault) {
    // Later faults may only follow from the first, so the first stays, with the steps that led up
    // to it.
    if (!complaint_.empty()) return;
    complaint_ = "in \"" + phone_.device().stage().sceneName() + "\", " + fault;
    for (const std::string& step : steps_) complaint_ += "\n    " + step;
}

}  // namespace qorva::sim
