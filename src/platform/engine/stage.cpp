/*
 * Runs one screen: it loads scenes, opens and closes them, and maps between window pixels and
 * world units. load() only records a request; the LateUpdate step takes it up in continueLoad(),
 * which waits for the QML and the caller's permission and then calls open(). Scenes and persistent
 * objects are all children of root_, whose scale is the zoom, so resize() reaches them all.
 */
#include "platform/engine/stage.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include "platform/engine/drawn.h"
#include "platform/engine/log.h"

namespace qorva {
namespace {

const Log kLog("qorva.stage");

constexpr double kAboveScenes = 1;

// Children go first, so that a parent arranges itself around sizes that are already settled.
// Hidden branches are skipped.
void polishBelow(QQuickItem& item) {
    if (!item.isVisible()) return;
    for (QQuickItem* child : item.childItems()) polishBelow(*child);
    item.ensurePolished();
}

}  // namespace

Stage::Stage(Clock& clock, QmlRuntime& runtime)
    : runtime_(runtime), root_(std::make_unique<SceneObject>()), scope_(clock) {
    root_->stage_ = this;
    root_->setTransformOrigin(QQuickItem::TopLeft);
    // A press on the felt, or on anything else that lets it through, still holds the pointer: it may slide onto a card.
    root_->setAcceptedMouseButtons(Qt::LeftButton);
    resize({kReferenceScreen.x, kReferenceScreen.y});
    scope_.everyFrame(
        [this] {
            // Input is handled before a scene may change, so the frame's input still meets the
            // objects it was meant for.
            input_.update();
            input_.endFrame();
            continueLoad();
        },
        Phase::LateUpdate);
}

Stage::~Stage() {
    close();
}

void Stage::define(std::string name, SceneRecipe recipe) {
    recipes_[std::move(name)] = std::move(recipe);
}

std::shared_ptr<SceneLoad> Stage::load(std::string name) {
    auto load = std::make_shared<SceneLoad>(SceneLoad{.scene = std::move(name)});
    // The pending load is replaced before the name is checked, so even an unknown name cancels it.
    if (pending_) std::exchange(pending_, nullptr)->state = SceneLoad::State::Replaced;
    if (defines(load->scene)) {
        pending_ = load;
    } else {
        kLog.error("there is no scene named ", load->scene);
        load->state = SceneLoad::State::Failed;
    }
    return load;
}

void Stage::continueLoad() {
    if (!pending_) return;
    const SceneRecipe& recipe = recipes_.at(pending_->scene);
    if (!runtime_.prepare(recipe.qml)) return;
    pending_->progress = 0.9;
    if (!pending_->allowSceneActivation) return;

    // Cleared before open(), because the scene's start function or a sceneOpened listener may call
    // load(), and that new request must survive.
    const auto load = std::exchange(pending_, nullptr);
    load->progress = 1;
    load->state = SceneLoad::State::Done;
    open(load->scene, recipe);
}

void Stage::open(const std::string& name, const SceneRecipe& recipe) {
    close();
    sceneName_ = name;
    scene_.reset(&instantiate(recipe.qml, *root_));
    // The controller's start function can then rely on final positions and sizes.
    settleLayout();
    controller_ = recipe.start(*scene_);
    kLog.info("opened scene ", name);
    sceneOpened.emit(name);
}

void Stage::close() {
    // The order matters: input is cancelled while the objects still exist, and the controller goes
    // before the scene it was given. A pending load is left alone.
    input_.cancel();
    controller_.reset();
    scene_.reset();
    sceneName_.clear();
}

SceneObject& Stage::instantiate(const std::string& qml, QQuickItem& parent) {
    QQmlComponent& component = runtime_.component(qml);
    auto* object = qobject_cast<SceneObject*>(component.beginCreate(runtime_.engine().rootContext()));
    if (!object) qFatal("%s does not give a SceneObject: %s", qml.c_str(), qPrintable(component.errorString()));
    object->stage_ = this;
    // The QObject parent owns the object, while the parent item places it on screen. Both are set,
    // like the stage and the size, before completeCreate(), so that Component.onCompleted handlers
    // find them in place.
    object->setParent(&parent);
    object->setParentItem(&parent);
    if (&parent == root_.get()) object->setSize(root_->size());
    component.completeCreate();
    return *object;
}

SceneObject& Stage::persist(const std::string& qml) {
    SceneObject& object = instantiate(qml, *root_);
    object.setZ(object.z() + kAboveScenes);
    return object;
}

void Stage::resize(QSizeF window) {
    // An empty window keeps the last layout; a zoom of 0 would also make toWorld() divide by zero.
    if (window.isEmpty()) return;
    // The smaller ratio keeps the whole reference screen visible, and the root grows to fill the
    // rest. A window twice as wide as the reference but just as high keeps a zoom of 1 and gets a
    // root twice as wide.
    const double zoom = std::min(window.width() / kReferenceScreen.x, window.height() / kReferenceScreen.y);
    const bool changed = root_->scale() != zoom || root_->size() != window / zoom;
    root_->setScale(zoom);
    root_->setSize(window / zoom);
    for (QQuickItem* layer : root_->childItems()) layer->setSize(root_->size());
    for (SceneObject* object : root_->subtree()) {
        if (auto* drawn = qobject_cast<Drawn*>(object)) drawn->redraw();
    }
    settleLayout();
    // Pins are renewed only after the layout has settled, since holders may have moved in it.
    for (SceneObject* object : root_->subtree()) {
        if (SceneObject* holder = object->pinnedTo()) object->pinTo(*holder);
    }
    if (changed) resized.emit();
}

Vec2 Stage::worldSize() const {
    return Vec2{root_->width(), root_->height()} * (1 / kPixelsPerUnit);
}

Vec2 Stage::toWorld(QPointF windowPoint) const {
    // World units start at the middle of the screen with y upwards, window pixels at the top left
    // with y downwards. In a world 16 by 9 units, the window point (0, 0) becomes (-8, 4.5).
    const QPointF units = windowPoint / (zoom() * kPixelsPerUnit);
    return {units.x() - worldSize().x / 2, worldSize().y / 2 - units.y()};
}

QPointF Stage::toWindow(Vec2 worldPoint) const {
    return QPointF(worldPoint.x + worldSize().x / 2, worldSize().y / 2 - worldPoint.y) * (zoom() * kPixelsPerUnit);
}

void Stage::settleLayout() {
    polishBelow(*root_);
}

}  // namespace qorva
