#pragma once

#include <QString>

namespace qorva {

// Asks Qt for something whose absence it would complain about on the terminal, though it is no error here.
template <class Ask>
auto quietly(Ask ask) {
    const QtMessageHandler before = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    auto answer = ask();
    qInstallMessageHandler(before);
    return answer;
}

}  // namespace qorva
