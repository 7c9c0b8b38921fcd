#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/stage.h"

namespace qorva::lobby {

// The cells of a list, made from one template inside a plain QML positioner.
class CellList {
public:
    CellList(SceneObject& view, const char* positioner, std::string cellQml)
        : positioner_(*view.findChild<QQuickItem*>(positioner)), stage_(*view.stage()), cellQml_(std::move(cellQml)) {}

    SceneObject& add() { return *cells_.emplace_back(&stage_.instantiate(cellQml_, positioner_)); }

    void clear() {
        for (SceneObject* cell : std::exchange(cells_, {})) cell->destroy();
    }

private:
    QQuickItem& positioner_;
    Stage& stage_;
    std::string cellQml_;
    std::vector<SceneObject*> cells_;
};

}  // namespace qorva::lobby
