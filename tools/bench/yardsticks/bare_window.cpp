// The floor for start-up and memory: a Qt Quick window with a gradient and one Arabic line.
#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData(R"(import QtQuick
        Window {
            visible: true; width: 1280; height: 720
            Rectangle {
                anchors.fill: parent
                gradient: Gradient { GradientStop { color: "darkgreen" } GradientStop { position: 1; color: "teal" } }
            }
            Text { anchors.centerIn: parent; font.pixelSize: 64; color: "white"; text: "طرنيب" }
        })");
    return app.exec();
}
