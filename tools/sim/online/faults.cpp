#include "sim/online/faults.h"

#include "sim/online/way_in.h"

namespace qorva::sim {
namespace {

constexpr double kHour = 3600;
// The longest calm between two mishaps of a phone, and between two of the server.
constexpr double kPhoneCalm = 70;
constexpr double kServerCalm = 400;

}  // namespace

Faults::Faults(World& world, const OnlineParty& party, Participants& people, std::vector<double>& catchUps)
    : world_(world),
      party_(party),
      stayer_(people.front()),
      catchUps_(catchUps),
      random_(world.random()()),
      scope_(world.clock()) {
    for (Participant& person : people) {
        if (random_.chance(0.5)) person.phone.setClockError(random_.real(-12 * kHour, 12 * kHour));
        scope_.start(afflict(&person));
    }
    scope_.start(afflictServer());
}

Routine Faults::afflict(Participant* person) {
    const bool slowLink = random_.chance(0.1);
    setUsualDelay(person->phone, slowLink);
    // The start has troubles of its own, so it gets more than its share.
    co_await seconds(random_.real(0, random_.chance(0.25) ? 1.5 : kPhoneCalm));
    while (!subsided_ && !person->left) {
        ++underWay_;
        co_await mishap(person, slowLink);
        --underWay_;
        co_await seconds(random_.real(0, kPhoneCalm));
    }
}

Routine Faults::afflictServer() {
    while (true) {
        co_await seconds(random_.real(0, kServerCalm));
        if (subsided_) co_return;
        ++underWay_;
        ++serverStops_;
        world_.server().stop();
        co_await seconds(random_.real(0, 10));
        world_.server().start();
        --underWay_;
    }
}

Routine Faults::mishap(Participant* person, bool slowLink) {
    Phone* phone = &person->phone;
    const int draw = random_.below(100);
    if (draw < 22) {
        co_await slowSpell(phone);
        setUsualDelay(*phone, slowLink);
    } else if (draw < 60) {
        co_await cutLink(phone);
        if (!slowLink) co_await timeCatchUp(phone);
    } else if (draw < 80) {
        co_await killApp(phone);
    } else if (draw < 85) {
        phone->device().input().pressKey(Key::R);
        co_await seconds(5);
    } else if (draw < 94 || person == &stayer_) {
        co_await sleep(person);
    } else {
        co_await leave(person);
    }
}

void Faults::setUsualDelay(Phone& phone, bool slowLink) {
    const double longest = slowLink ? 1.2 : 0.1;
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
        // Just as the server tells of a move, so that the answer to a write may be lost.
        link.cutAt("writter");
        for (double waited = 0; !link.isCut() && waited < 20; waited += 0.1) co_await seconds(0.1);
        link.cutAt("");
    }
    link.cut();
    phone->host().reachable = random_.chance(0.5);
    co_await seconds(random_.chance(0.5) ? random_.real(0.2, 8) : random_.real(8, 60));
    phone->host().reachable = true;
    link.restore();
}

Routine Faults::timeCatchUp(Phone* phone) {
    if (!world_.server().running()) co_return;
    const int stops = serverStops_;
    const int step = party_.node().step;
    const double start = world_.now();
    const auto inStep = [&] {
        const table::GameNode* shown = shownNode(*phone);
        return shown != nullptr && shown->step >= step && !tableOf(*phone).onlineGame()->pending();
    };
    while (!inStep()) co_await nextFrame();
    if (stops == serverStops_) catchUps_.push_back(world_.now() - start);
}

Routine Faults::killApp(Phone* phone) {
    phone->kill();
    co_await seconds(random_.real(0, random_.chance(0.5) ? 3 : 40));
    while (!world_.server().running()) co_await seconds(1);
    phone->switchOn();
    returnToGame(party_, *phone);
}

Routine Faults::sleep(Participant* person) {
    person->playing.reset();
    co_await seconds(random_.real(20, 90));
    person->playing.emplace(world_, person->phone);
}

Routine Faults::leave(Participant* person) {
    Phone& phone = person->phone;
    phone.tap("sleepobj");
    if (!phone.tap("exitGameBtn")) co_return;
    phone.tap("sureExitGameBtn");
    person->left = true;
    person->playing.reset();
    co_await seconds(random_.real(0, 2));
    phone.kill();
}

}  // namespace qorva::sim
