#pragma once

#include <QGuiApplication>

#include "platform/engine/qml_runtime.h"

namespace qorva::sim {

// Qt with no display, and the packaged scenes. A program that makes a World holds one of these in main().
class Headless {
public:
    Headless(int& argc, char** argv);
    ~Headless();

    static QmlRuntime& runtime();
    // How many warnings Qt has printed, such as QML's about a broken binding. None is ever expected.
    static int warnings();

private:
    std::unique_ptr<QGuiApplication> application_;
    std::unique_ptr<QmlRuntime> runtime_;
};

}  // namespace qorva::sim
