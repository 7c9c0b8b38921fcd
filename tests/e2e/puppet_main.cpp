// The app, whole and with its own command line, worked from standard input. Each line is a JSON list of a command and
// its arguments, and is answered by one line of JSON. The end of the input closes the app.
#include <unistd.h>

#include <QGuiApplication>
#include <QSocketNotifier>
#include <QWindow>
#include <boost/json.hpp>
#include <iostream>

#include "app/app.h"
#include "harness/person.h"
#include "harness/screen.h"
#include "table/qorvaplay.h"

namespace qorva::sim {
namespace {

namespace json = boost::json;

class Commands {
public:
    explicit Commands(Device& device) : device_(device) {
        QObject::connect(&input_, &QSocketNotifier::activated, [this] { answer(); });
    }

private:
    void answer() {
        std::string line;
        if (!std::getline(std::cin, line)) return QGuiApplication::quit();
        std::cout << obey(json::value_to<std::vector<std::string>>(json::parse(line))) << std::endl;
    }

    json::value obey(const std::vector<std::string>& words) {
        const std::string& command = words.at(0);
        if (command == "scene") return json::value_from(screen::scene(device_));
        if (command == "shows") return screen::shows(device_, words.at(1));
        if (command == "read") return read(words.at(1), words.at(2));
        if (command == "clipboard") return json::value_from(device_.host().clipboardText());
        if (command == "cards") return cards();
        if (command == "tricks") return openTable().state().hand.round;
        if (command == "won") return screen::object(device_, "ResultPointsHolder").interactable();
        if (command == "tap") return screen::tap(device_, words.at(1));
        if (command == "drag") {
            const Vec2 target = screen::object(device_, words.at(2)).worldPosition();
            return device_.input().drag(screen::object(device_, words.at(1)), target);
        }
        if (command == "type") {
            screen::type(device_, words.at(1), words.at(2));
        } else if (command == "play") {
            person_.emplace(device_, Person::Habits{.dozes = 0, .slowest = 0.5});
        } else {
            throw std::invalid_argument("no such command: " + command);
        }
        return true;
    }

    // The texts of all that shows under that name within the view.
    json::array read(const std::string& view, const std::string& name) {
        json::array texts;
        if (!screen::shows(device_, view)) return texts;
        for (const SceneObject* each : screen::object(device_, view).subtree()) {
            if (each->name() == name && each->activeInHierarchy()) texts.emplace_back(each->text());
        }
        return texts;
    }

    // Those that the screen shows in the player's hand.
    json::value cards() {
        return json::value_from(openTable().views().cards.tagged(table::tags::hand(table::kLocalSeat)).names());
    }

    table::qorvaplay& openTable() {
        auto* open = device_.stage().controller<table::qorvaplay>();
        if (!open) throw std::logic_error("the table is not open");
        return *open;
    }

    Device& device_;
    std::optional<Person> person_;
    QSocketNotifier input_{STDIN_FILENO, QSocketNotifier::Read};
};

int serve(Device& device) {
    // Several of these draw without a graphics card at once.
    for (QWindow* window : QGuiApplication::topLevelWindows()) window->resize(window->minimumSize());
    Commands commands(device);
    return QGuiApplication::exec();
}

}  // namespace
}  // namespace qorva::sim

int main(int argc, char** argv) {
    return qorva::runApp(argc, argv, qorva::sim::serve);
}
