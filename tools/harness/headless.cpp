/*
 * Starts Qt without a display, mounts the packaged resources and counts Qt's warnings while
 * printing its messages. The environment and the message handler are set before the application is
 * made, since it reads the platform as it starts, and the resources are mounted before the QML
 * runtime.
 */
#include "harness/headless.h"

#include <atomic>
#include <iostream>

#include "platform/engine/resources.h"

namespace qorva::sim {
namespace {

QmlRuntime* theRuntime = nullptr;
std::atomic<int> warningCount = 0;

void countAndPrint(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith("QStandardPaths")) return;  // about a desktop that this program does not need
    if (type == QtWarningMsg) ++warningCount;
    std::cerr << qFormatLogMessage(type, context, message).toStdString() << '\n';
}

}  // namespace

Headless::Headless(int& argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    qInstallMessageHandler(countAndPrint);
    application_ = std::make_unique<QGuiApplication>(argc, argv);
    if (!resources::mount()) qFatal("share/qorva/qorva.rcc is missing");
    runtime_ = std::make_unique<QmlRuntime>();
    theRuntime = runtime_.get();
}

Headless::~Headless() {
    theRuntime = nullptr;
    // Frees what was handed to deleteLater() while the runtime and the application still exist;
    // both members go after this body.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QmlRuntime& Headless::runtime() {
    return *theRuntime;
}

int Headless::warnings() {
    return warningCount;
}

}  // namespace qorva::sim
