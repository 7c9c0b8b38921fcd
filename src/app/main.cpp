/*
 * Runs the app with Qt's own event loop, whose exit code becomes the program's.
 */
#include <QGuiApplication>

#include "app/app.h"

int main(int argc, char** argv) {
    return qorva::runApp(argc, argv, [](qorva::Device&) { return QGuiApplication::exec(); });
}
