#include "harness/person.h"

#include "records/consts.h"

namespace qorva::sim {
namespace {

bool isPartOfTheGame(const SceneObject& control) {
    if (control.name() == "sleepobj" || control.tag() == "mycards") return true;
    for (const SceneObject* view = control.parentObject(); view; view = view->parentObject()) {
        if (view->name() == "orderview" || view->name() == "tarneebview") return true;
    }
    return false;
}

// Hidden views hold most of a scene, so they are not looked into.
void collectEnabled(const SceneObject& parent, std::vector<SceneObject*>& found) {
    for (SceneObject* object : parent.childObjects()) {
        if (!object->active() || !object->interactable()) continue;
        if (!object->tapped.hasListeners()) {
            collectEnabled(*object, found);
        } else if (isPartOfTheGame(*object)) {
            found.push_back(object);
        }
    }
}

}  // namespace

Person::Person(World& world, Phone& phone, Habits habits)
    : device_([&phone] { return phone.running() ? &phone.device() : nullptr; }),
      habits_(habits),
      random_(world.random()()),
      scope_(world.clock()) {
    scope_.start(play());
}

Person::Person(Device& device, Habits habits)
    : device_([&device] { return &device; }), habits_(habits), random_(device.random()()), scope_(device.clock()) {
    scope_.start(play());
}

Routine Person::play() {
    while (true) {
        co_await seconds(random_.real(0.1, habits_.slowest));
        const auto enabled = choices();
        if (enabled.empty()) continue;
        if (random_.chance(habits_.dozes)) {
            co_await seconds(random_.real(12, 30));
        } else {
            press(enabled);
        }
    }
}

// Only what is in sight: nobody presses a card through a view that lies over it.
std::vector<SceneObject*> Person::choices() {
    std::vector<SceneObject*> enabled;
    if (Device* device = device_(); device && device->stage().sceneName() == scenes::kTable) {
        collectEnabled(*device->stage().scene(), enabled);
        std::erase_if(enabled, [&](const SceneObject* each) { return !device->input().reach(*each); });
    }
    return enabled;
}

void Person::press(const std::vector<SceneObject*>& choices) {
    // The overlay covers all else. Passing more often than any one bid leaves the other seats some hands to play.
    SceneObject* chosen = random_.pick(choices);
    for (SceneObject* each : choices) {
        if (each->name() == "sleepobj" || (each->name() == "passbtn" && random_.chance(0.6))) chosen = each;
    }
    device_()->input().tap(*chosen);
}

}  // namespace qorva::sim
