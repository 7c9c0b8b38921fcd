#pragma once

#include <QLoggingCategory>
#include <QStringList>
#include <string>

namespace qorva {

// Collects what one log category writes while it lives, with that category turned on.
class LogLines {
public:
    explicit LogLines(const std::string& category) {
        lines().clear();
        QLoggingCategory::setFilterRules(QString::fromStdString(category + ".info=true"));
        before_ =
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& line) { lines() += line; });
    }
    ~LogLines() {
        qInstallMessageHandler(before_);
        QLoggingCategory::setFilterRules("");
    }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    // The lines that begin with `start`.
    QStringList startingWith(const std::string& start) const {
        QStringList found;
        for (const QString& line : lines()) {
            if (line.startsWith(QString::fromStdString(start))) found += line;
        }
        return found;
    }

private:
    static QStringList& lines() {
        static QStringList collected;
        return collected;
    }

    QtMessageHandler before_ = nullptr;
};

}  // namespace qorva
