/*
 * Disturbs an online game through routines that run side by side on the world's clock: one for
 * each phone, and three that stop the server or start it again. They share random_, the count of
 * phone mishaps under way and the count of server stops. A phone alternates between calm() and
 * mishap(), while whatever stops the server leaves its restart to reviveServer(). After subside()
 * the phones and the random server stops end at their next waking, and over() waits for the
 * mishaps still running.
 */
#include "sim/online/faults.h"

namespace qorva::sim {
namespace {

constexpr double kHour = 3600;
// The longest calm between two mishaps of a phone, and between two of the server.
constexpr double kPhoneCalm = 70;
constexpr double kServerCalm = 400;

}  // namespace

Faults::Faults(World& world, const WayIn& wayIn, Participants& people, std::vector<double>& catchUps)
    : world_(world),
      wayIn_(wayIn),
      stayer_(people.front()),
      catchUps_(catchUps),
      random_(world.random()()),
      scope_(world.clock()) {
    for (Participant& person : people) {
        // About half the phones have a wrong clock, by up to twelve hours either way.
        if (random_.chance(0.5)) person.phone.setClockError(random_.real(-12 * kHour, 12 * kHour));
        scope_.start(afflict(&person));
    }
    scope_.start(afflictServer());
    scope_.start(reviveServer());
    // Between the steps of making a game, and of crediting it.
    std::vector<std::string> moments;
    for (const char* stored : {"WaitingPlayers", R"("opening")", "earningPoints", R"("playing")", "earnedcoinslist",
                               R"("settled")", "Scoring"}) {
        // Each moment is drawn on its own, so a game gets 0.84 of the seven on average, and often
        // none. Those drawn keep the order of the list, in which killServerAt() waits for them.
        if (random_.chance(0.12)) moments.emplace_back(stored);
    }
    scope_.start(killServerAt(std::move(moments)));
}

Routine Faults::afflict(Participant* person) {
    // Drawn once, so a slow link stays slow for the whole game and its catch-ups are never timed.
    const bool slowLink = random_.chance(0.1);
    setUsualDelay(person->phone, slowLink);
    while (true) {
        co_await calm(kPhoneCalm);
        // Checked after the calm, so that a phone which was waiting when subside() came starts no
        // further mishap.
        if (subsided_ || person->left) co_return;
        ++underWay_;
        person->troubled = true;
        co_await mishap(person, slowLink);
        person->troubled = false;
        --underWay_;
    }
}

// The hand-off and the game's start have troubles of their own, so they get more than their share.
Routine Faults::calm(double longest) {
    const double end = world_.now() + random_.real(0, longest);
    // A quarter of the calms that begin before the game is made are cut short by it. With an end
    // drawn at 60 s and a game made at 42 s, such a calm is over by about 47 s.
    const bool untilTheStart = !wayIn_.party() && random_.chance(0.25);
    while (world_.now() < end) {
        if (untilTheStart && wayIn_.party()) {
            co_await seconds(random_.real(0, 5));
            co_return;
        }
        co_await seconds(0.1);
    }
}

Routine Faults::afflictServer() {
    while (true) {
        co_await calm(kServerCalm);
        if (subsided_) co_return;
        world_.server().stop();
    }
}

Routine Faults::killServerAt(std::vector<std::string> moments) {
    // The next moment is armed only once the server has stopped and is running again. Any stop
    // ends the wait, including one by afflictServer().
    for (const std::string& moment : moments) {
        while (!world_.server().running()) co_await nextFrame();
        world_.server().stopAt(moment);
        while (world_.server().running()) co_await nextFrame();
    }
}

Routine Faults::reviveServer() {
    while (true) {
        while (world_.server().running()) co_await nextFrame();
        // Counted before the pause, so that timeCatchUp() can tell that the server went down while
        // it was measuring.
        ++serverStops_;
        co_await seconds(random_.real(0, 10));
        world_.server().start();
    }
}

Routine Faults::mishap(Participant* person, bool slowLink) {
    Phone* phone = &person->phone;
    // Of 100 draws 22 slow the link, 38 cut it, 20 kill the app, 5 press the key, 9 bring sleep
    // and 6 a leave. The last 6 turn into sleep for the stayer and for anyone not at the table.
    const int draw = random_.below(100);
    if (draw < 22) {
        co_await slowSpell(phone);
        // slowSpell() leaves its long delays in place, so the usual ones are drawn anew.
        setUsualDelay(*phone, slowLink);
    } else if (draw < 60) {
        co_await cutLink(phone);
        if (!slowLink && person->arrived) co_await timeCatchUp(phone);
    } else if (draw < 80) {
        co_await killApp(person);
    } else if (draw < 85) {
        phone->device().input().pressKey(Key::R);
        co_await seconds(5);
    } else if (draw < 94 || person == &stayer_ || !person->arrived) {
        co_await sleep(person);
    } else {
        co_await leave(person);
    }
}

void Faults::setUsualDelay(Phone& phone, bool slowLink) {
    const double longest = slowLink ? 1.2 : 0.1;
    // Drawn in a statement of its own: C++ leaves the order of evaluating arguments open, and two
    // draws in one call could change places.
    const double delay = random_.real(0, longest);
    phone.link().setDelay(delay, random_.real(0, longest));
}

Routine Faults::slowSpell(Phone* phone) {
    const double delay = random_.real(0.2, 2.5);
    phone->link().setDelay(delay, random_.real(0, 2));
    co_await seconds(random_.real(5, 40));
}

Routine Faults::cutLink(Phone* phone) {
    Link& link = phone->link();
    if (random_.chance(0.4)) {
        // Just as the server tells of a room, a game or a move, so that the answer to a write may be lost.
        link.cutAt(wayIn_.party() ? "writter" : random_.chance(0.5) ? "roomId" : "games");
        for (double waited = 0; !link.isCut() && waited < 20; waited += 0.1) co_await seconds(0.1);
        link.cutAt("");
    }
    // Also reached when the awaited text did not come within 20 s, so a cut happens either way.
    link.cut();
    phone->host().reachable = random_.chance(0.5);
    co_await seconds(random_.chance(0.5) ? random_.real(0.2, 8) : random_.real(8, 60));
    phone->host().reachable = true;
    link.restore();
}

Routine Faults::timeCatchUp(Phone* phone) {
    if (!world_.server().running()) co_return;
    const int stops = serverStops_;
    // The goal is the step at the end of the cut. Moves made meanwhile do not shift it, and a
    // table that is already further on counts as in step.
    const int step = wayIn_.party()->node().step;
    const double start = world_.now();
    const auto inStep = [&] {
        const table::GameNode* shown = shownNode(*phone);
        return shown != nullptr && shown->step >= step && !tableOf(*phone).onlineGame()->pending();
    };
    while (!inStep()) co_await nextFrame();
    // A stop of the server in between would make this the length of an outage, so the figure is
    // dropped.
    if (stops == serverStops_) catchUps_.push_back(world_.now() - start);
}

Routine Faults::killApp(Participant* person) {
    person->phone.kill();
    person->arrived = false;
    co_await seconds(random_.real(0, random_.chance(0.5) ? 3 : 40));
    wayIn_.launch(*person);
}

Routine Faults::sleep(Participant* person) {
    // Only the person goes; the app stays open and connected without anyone to play.
    person->playing.reset();
    co_await seconds(random_.real(20, 90));
    person->playing.emplace(world_, person->phone);
}

Routine Faults::leave(Participant* person) {
    Phone& phone = person->phone;
    phone.tap("sleepobj");
    // Without an exit button to tap they stay in the game, and the mishap ends here.
    if (!phone.tap("exitGameBtn")) co_return;
    phone.tap("sureExitGameBtn");
    person->left = true;
    person->playing.reset();
    co_await seconds(random_.real(0, 2));
    phone.kill();
}

}  // namespace qorva::sim
