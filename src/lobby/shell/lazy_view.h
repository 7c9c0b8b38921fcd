#pragma once

#include <functional>
#include <string>

#include "platform/engine/stage.h"

namespace qorva::lobby {

// A view whose QML is instantiated at its first use, so that a scene pays only for what the player opens.
class LazyView {
public:
    // Runs once on the new view, to hook up its buttons.
    using Setup = std::function<void(SceneObject& view)>;

    // `qml` is a path below src/. Within the layer, the view's `z` decides what it covers.
    LazyView(SceneObject& layer, std::string qml, Setup setup = {})
        : layer_(layer), qml_(std::move(qml)), setup_(std::move(setup)) {}

    SceneObject& operator*() {
        if (!view_) {
            view_ = &layer_.stage()->instantiate(qml_, layer_);
            if (setup_) setup_(*view_);
        }
        return *view_;
    }
    SceneObject* operator->() { return &**this; }

    bool made() const { return view_ != nullptr; }
    bool active() const { return view_ && view_->active(); }
    // Active, and not fading out.
    bool open() const { return active() && view_->interactable(); }

private:
    SceneObject& layer_;
    std::string qml_;
    Setup setup_;
    SceneObject* view_ = nullptr;
};

}  // namespace qorva::lobby
