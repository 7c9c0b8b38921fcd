#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/engine/input.h"
#include "platform/engine/qml_runtime.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/scope.h"

namespace qorva {

// The object that runs a scene. It is made when its scene opens and destroyed just before the scene's objects are.
class SceneController {
public:
    virtual ~SceneController() = default;
};

struct SceneRecipe {
    // A path below src/. Its root is a SceneObject, which the stage stretches over the screen.
    std::string qml;
    std::function<std::unique_ptr<SceneController>(SceneObject& scene)> start;
};

// A scene on its way in.
struct SceneLoad {
    enum class State { Loading, Done, Failed, Replaced };

    std::string scene;
    // While false, the scene is made ready but does not take over.
    bool allowSceneActivation = true;
    State state = State::Loading;
    double progress = 0;
};

// One device's screen: the open scene, and above it the objects that outlive scenes. It needs no window.
class Stage {
public:
    Stage(Clock& clock, QmlRuntime& runtime);
    ~Stage();

    void define(std::string name, SceneRecipe recipe);
    bool defines(const std::string& name) const { return recipes_.contains(name); }
    // The scene takes over in a later frame. A newer load replaces one that is pending; an unknown name fails.
    std::shared_ptr<SceneLoad> load(std::string name);
    // Ends the open scene and leaves the stage empty.
    void close();

    const std::string& sceneName() const { return sceneName_; }
    // Null while no scene is open.
    SceneObject* scene() const { return scene_.get(); }
    template <class T>
    T* controller() const {
        return dynamic_cast<T*>(controller_.get());
    }

    // Makes a copy of a QML file (a path below src/) inside `parent`, which owns it; see SceneObject::destroy().
    SceneObject& instantiate(const std::string& qml, QQuickItem& parent);
    // As instantiate(), over the whole screen, above every scene and outliving it.
    SceneObject& persist(const std::string& qml);

    // The item to put into a window, and that window's size.
    SceneObject& root() { return *root_; }
    void resize(QSizeF window);
    // The screen in world units.
    Vec2 worldSize() const;
    // Window pixels to one pixel of the reference screen.
    double zoom() const { return root_->scale(); }
    Vec2 toWorld(QPointF windowPoint) const;
    QPointF toWindow(Vec2 worldPoint) const;
    // Rows and columns normally arrange themselves just before they are drawn; this has them do it now.
    void settleLayout();

    Input& input() { return input_; }
    QmlRuntime& runtime() { return runtime_; }

    Signal<> resized;
    Signal<std::string> sceneOpened;

private:
    void continueLoad();
    void open(const std::string& name, const SceneRecipe& recipe);

    QmlRuntime& runtime_;
    Input input_{*this};
    std::unique_ptr<SceneObject> root_;
    std::unique_ptr<SceneObject> scene_;
    std::unique_ptr<SceneController> controller_;
    std::string sceneName_;
    std::map<std::string, SceneRecipe> recipes_;
    std::shared_ptr<SceneLoad> pending_;
    Scope scope_;
};

}  // namespace qorva
