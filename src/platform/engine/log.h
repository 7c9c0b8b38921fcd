#pragma once

#include <QLoggingCategory>
#include <sstream>
#include <string>

namespace qorva {

// A category of the developer log. Only errors are printed unless asked for, as with
// QT_LOGGING_RULES="qorva.table=true" or the app's --verbose.
//
//     const Log kLog("qorva.table");
//     kLog.info("call write function type ", type);
class Log {
public:
    explicit Log(const char* category) : category_(category, QtCriticalMsg) {}

    template <class... Pieces>
    void info(const Pieces&... pieces) const {
        if (category_.isInfoEnabled()) write(QtInfoMsg, join(pieces...));
    }

    template <class... Pieces>
    void error(const Pieces&... pieces) const {
        if (category_.isCriticalEnabled()) write(QtCriticalMsg, join(pieces...));
    }

private:
    template <class... Pieces>
    static std::string join(const Pieces&... pieces) {
        std::ostringstream line;
        (line << ... << pieces);
        return line.str();
    }

    void write(QtMsgType type, const std::string& line) const;

    QLoggingCategory category_;
};

}  // namespace qorva
