/*
 * Small helpers that read settings, build the address of a database instance, and measure or cut
 * text by the characters a reader sees.
 */
#include "records/help_functions.h"

#include <QTextBoundaryFinder>

#include "platform/device/host.h"
#include "platform/device/settings.h"
#include "platform/engine/scene_object.h"

namespace qorva::HelpFunctions {

Environment environment(const Settings& settings) {
    // Anything but the exact word "test" means production.
    return settings.text("environment") == "test" ? Environment::Test : Environment::Production;
}

std::string getPlayingServerLink(const Settings& settings, std::string_view server) {
    std::string name(server);
    // Keeps ASCII letters, digits and hyphens: "room.7/x" becomes "room7x".
    std::erase_if(name, [](unsigned char c) { return c > 127 || (!std::isalnum(c) && c != '-'); });
    // An address set for this one instance goes before the rules below and is returned as it
    // stands.
    if (std::string own = settings.text("instance." + name); !own.empty()) return own;

    const std::string domain = settings.text("database_domain");
    // The older rooms' games lie on the default instance, which is never under the domain.
    if (domain.empty() || name == "default") return settings.server() + "/db/" + (name.empty() ? "default" : name);
    // In the test environment the host gets a "t" in front, so "room7" becomes "troom7".
    const char* scheme = environment(settings) == Environment::Test ? "https://t" : "https://";
    return scheme + name + (domain.starts_with('.') ? "" : ".") + domain + (domain.ends_with('/') ? "" : "/");
}

SceneObject* getchildwithname(SceneObject& parent, std::string_view name) {
    return parent.find(name);
}

float getFloatValue(const Text& str) {
    bool readable = false;
    const float value = QByteArray::fromStdString(str).toFloat(&readable);
    // The whole text must be a number: "12a" gives 0, not 12.
    return readable ? value : 0;
}

bool isConnectedToInternet(const Host& host) {
    return host.networkReachable();
}

std::string cutText(const std::string& text, int length) {
    const QString whole = QString::fromStdString(text);
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, whole);
    qsizetype end = 0;
    // The finder answers -1 beyond the end, so a text with fewer characters than `length` comes
    // back whole.
    for (int kept = 0; kept < length && end >= 0; ++kept) end = characters.toNextBoundary();
    return end < 0 ? text : whole.left(end).toStdString();
}

int textLength(const std::string& text) {
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, QString::fromStdString(text));
    int length = 0;
    while (characters.toNextBoundary() > 0) ++length;
    return length;
}

std::string shortStr(const std::string& str0, int characters) {
    // The dot is added to the limit: at 10, a name of 12 characters shows 10 and a dot, and one of
    // 10 is unchanged.
    return textLength(str0) > characters ? cutText(str0, characters) + "." : str0;
}

}  // namespace qorva::HelpFunctions
