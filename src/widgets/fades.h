#pragma once

#include <string_view>

#include "platform/engine/scene_object.h"

namespace qorva {

// Shows and hides views by fading them, over 0.3 s.
//
// A fade reaches an element through the receivers that its QML names in `fadeReceivers`, and fades nothing on an
// element with none. An element's opacity takes in all that lies inside it, so View.qml needs receivers only on its
// root. Every button under the view is enabled or disabled, with or without a receiver, but for those of a
// "buttonholder" and of "coinspetlbl-animation".
// When a fade-out ends, a ButtonOpacity or OpacityScript receiver switches its own element off, and with
// `fadeParent` an OpacityScript, ButtonOpacityImage or ButtonOpacityRaw receiver switches off the parent.
class Fades {
public:
    static constexpr double kSeconds = 0.3;

    // Whether a button tagged "noInteractableChange" keeps its state, as in the lobby and the hub's sign-in.
    enum class TaggedButtons { Switch, Keep };

    explicit Fades(Clock& clock, TaggedButtons taggedButtons = TaggedButtons::Switch)
        : taggedButtons_(taggedButtons), scope_(clock) {}

    // Switches the view on and fades it in from nothing.
    void show(SceneObject& view);
    void hide(SceneObject& view) { animateallchild(view, "hide"); }

    // Fades in for "show" and out for any other text. Buttons are enabled or disabled as the fade starts.
    void animateallchild(SceneObject& d, std::string_view type);
    void animatecolor(SceneObject& ga, double val1, double val2);
    void animatecolorhide(SceneObject& ga, double val1, double val2);
    static void setAllChildOpacityToZero(SceneObject& d);

private:
    void fade(SceneObject& ga, double from, double to, std::function<void()> onComplete);

    TaggedButtons taggedButtons_;
    Scope scope_;
};

// What an element's receivers do with each value of a fade, and at the end of a fade-out.
void Updateopacitytween(SceneObject& element, double value);
void makeunactive(SceneObject& element);

}  // namespace qorva
