/*
 * Keeps one map of texts, filled from the packaged defaults and then overlaid by merge() and
 * set(), where the later value wins. The server's address and what derives from it are worked out
 * anew on each call, so they follow a change at once.
 */
#include "platform/device/settings.h"

#include <QFile>
#include <QHostAddress>
#include <QUrl>
#include <stdexcept>

namespace qorva {

Settings::Settings() {
    QFile defaults(":/settings/qorva.conf");
    if (defaults.open(QIODevice::ReadOnly)) merge(defaults.readAll().toStdString());
}

void Settings::merge(std::string_view lines) {
    for (const QByteArray& raw : QByteArray(lines.data(), static_cast<qsizetype>(lines.size())).split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.isEmpty() || line.startsWith('#')) continue;
        const auto equals = line.indexOf('=');
        // The index is -1 without an equals sign and 0 without a key. Only the first sign splits,
        // so "a = b=c" stores "b=c". Lines before a bad one have already taken effect.
        if (equals < 1) throw std::invalid_argument("\"" + line.toStdString() + "\" is not a key = value line");
        set(line.left(equals).trimmed().toStdString(), line.mid(equals + 1).trimmed().toStdString());
    }
}

std::string Settings::text(const std::string& key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? "" : found->second;
}

std::string Settings::server() const {
    std::string address = text("server");
    // Two letters are enough: ws becomes http, and wss becomes https.
    if (address.starts_with("ws")) address.replace(0, 2, "http");
    while (address.ends_with('/')) address.pop_back();
    return address;
}

bool Settings::serverIsLocal() const {
    const QString host = QUrl(QString::fromStdString(server())).host();
    // QHostAddress parses numeric addresses and looks up no names, hence the separate test for
    // localhost.
    return host == "localhost" || QHostAddress(host).isLoopback();
}

std::string Settings::healthPage() const {
    const std::string page = text("health_page");
    return page.empty() ? server() + "/health" : page;
}

}  // namespace qorva
