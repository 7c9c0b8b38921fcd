/*
 * Prints finished lines through a Qt logging category, info as info and the rest as critical.
 */
#include "platform/engine/log.h"

namespace qorva {

void Log::write(QtMsgType type, const std::string& line) const {
    if (type == QtInfoMsg) {
        qCInfo(category_, "%s", line.c_str());
    } else {
        qCCritical(category_, "%s", line.c_str());
    }
}

}  // namespace qorva
