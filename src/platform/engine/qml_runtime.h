#pragma once

#include <QCache>
#include <QImage>
#include <map>
#include <memory>
#include <string>

class QQmlComponent;
class QQmlEngine;

namespace qorva {

// The compiled scenes and the rasterised packaged pictures. They never change and hold nothing of any player,
// so the devices of one process use one runtime, as phones would each hold a copy of one app.
class QmlRuntime {
public:
    // In the background a scene compiles while the overlay keeps moving; at once, every run takes the same frames.
    enum class Compile { AtOnce, InBackground };

    explicit QmlRuntime(Compile compile = Compile::AtOnce);
    ~QmlRuntime();

    // `file` is a path below src/, such as "table/Table.qml".
    QQmlComponent& component(const std::string& file);
    // Starts compiling the file and tells whether component() would now answer without waiting.
    bool prepare(const std::string& file);

    QCache<QString, QImage>& images() { return images_; }
    QQmlEngine& engine() { return *engine_; }

private:
    Compile compile_;
    std::unique_ptr<QQmlEngine> engine_;
    std::map<std::string, std::unique_ptr<QQmlComponent>> components_;
    QCache<QString, QImage> images_;
};

}  // namespace qorva
