/*
 * Compiles scene files from the packaged sources and keeps one component for each. prepare() may
 * start a compilation in the background, and component() gives the result, compiling on the spot
 * if need be.
 */
#include "platform/engine/qml_runtime.h"

#include <QFont>
#include <QQmlComponent>
#include <QQmlEngine>

#include "platform/engine/plate.h"
#include "platform/engine/sprite.h"
#include "platform/engine/text_input.h"

namespace qorva {
namespace {

constexpr qsizetype kImageCacheBytes = 12 << 20;

QUrl urlOf(const std::string& file) {
    return {QString::fromStdString("qrc:/src/" + file)};
}

void registerTypes() {
    QFont::insertSubstitution("Noto Kufi Arabic", "Noto Sans");  // for Latin letters and digits
    qmlRegisterType<SceneObject>("Qorva", 1, 0, "SceneObject");
    qmlRegisterType<Sprite>("Qorva", 1, 0, "Sprite");
    qmlRegisterType<Plate>("Qorva", 1, 0, "Plate");
    qmlRegisterType<Ring>("Qorva", 1, 0, "Ring");
    qmlRegisterType<TextInput>("Qorva", 1, 0, "TextInputObject");
}

}  // namespace

QmlRuntime::QmlRuntime(Compile compile) : compile_(compile), images_(kImageCacheBytes) {
    // A local static runs the registration once per process, however many runtimes there are, and
    // before this engine loads a scene.
    [[maybe_unused]] static const bool registered = (registerTypes(), true);
    engine_ = std::make_unique<QQmlEngine>();
}

QmlRuntime::~QmlRuntime() = default;

QQmlComponent& QmlRuntime::component(const std::string& file) {
    auto& component = components_[file];
    // A component still loading in the background is dropped and compiled again synchronously, so
    // the caller need not wait for events.
    if (!component || component->isLoading()) {
        component = std::make_unique<QQmlComponent>(engine_.get(), urlOf(file), QQmlComponent::PreferSynchronous);
    }
    return *component;
}

bool QmlRuntime::prepare(const std::string& file) {
    if (compile_ == Compile::AtOnce) return true;
    auto& component = components_[file];
    if (!component) {
        component = std::make_unique<QQmlComponent>(engine_.get(), urlOf(file), QQmlComponent::Asynchronous);
    }
    // A failed compilation counts as finished too; its errors are left for the user of component()
    // to see.
    return !component->isLoading();
}

}  // namespace qorva
