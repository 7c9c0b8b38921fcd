/*
 * Fades a view by walking its subtree and starting an opacity tween on each participating element
 * that has receivers. Showing ends at the element's target opacity; hiding starts from it, and
 * makeunactive then switches off what the receivers call for. Both directions meet in fade, which
 * stops an earlier "fading" tween before it starts its own. Buttons are switched during the walk
 * itself, not when the tweens end.
 */
#include "widgets/fades.h"

#include "platform/engine/tween.h"

namespace qorva {
namespace {

// A fade-in ends at this value and a fade-out starts from it: "continuebkg" goes from 0 to 0.9,
// and later from 0.9 to 0.
double targetOpacity(const SceneObject& element) {
    if (element.name() == "innersettingbkg") return 0.65;
    if (element.name() == "continuebkg") return 0.9;
    return 1;
}

bool carries(const SceneObject& element, int receivers) {
    return (element.fadeReceivers & receivers) != 0;
}

bool takesPart(const SceneObject& element) {
    return element.active() && element.name() != "buttonholder";
}

}  // namespace

void Fades::show(SceneObject& view) {
    // This comes first because takesPart passes over inactive elements, and the two walks below
    // rely on it.
    view.setActive(true);
    setAllChildOpacityToZero(view);
    animateallchild(view, "show");
}

void Fades::animateallchild(SceneObject& d, std::string_view type) {
    const bool showing = type == "show";
    for (SceneObject* element : d.subtree()) {
        if (!takesPart(*element) || element->name() == "coinspetlbl-animation") continue;
        // An element without a receiver is faded by nothing, but its button is switched all the same: the buttons
        // of a view that is fading out take no more taps.
        if (element->fadeReceivers != 0 && showing) animatecolor(*element, 0, targetOpacity(*element));
        if (element->fadeReceivers != 0 && !showing) animatecolorhide(*element, targetOpacity(*element), 0);
        const bool isButton = element->pointerRole() != SceneObject::PointerRole::None;
        const bool kept = taggedButtons_ == TaggedButtons::Keep && element->tag() == "noInteractableChange";
        if (isButton && !kept) element->setInteractable(showing);
    }
}

void Fades::animatecolor(SceneObject& ga, double val1, double val2) {
    fade(ga, val1, val2, nullptr);
}

void Fades::animatecolorhide(SceneObject& ga, double val1, double val2) {
    // Switching off waits for the end of the tween, since an inactive element would vanish at once
    // instead of fading.
    fade(ga, val1, val2, [&ga] { makeunactive(ga); });
}

void Fades::setAllChildOpacityToZero(SceneObject& d) {
    for (SceneObject* element : d.subtree()) {
        if (takesPart(*element) && carries(*element, SceneObject::ButtonOpacityImage | SceneObject::ButtonOpacityUi)) {
            Updateopacitytween(*element, 0);
        }
    }
}

void Fades::fade(SceneObject& ga, double from, double to, std::function<void()> onComplete) {
    ga.setActive(true);
    // Two fades running together would both write the opacity, so the older one has to go first.
    ga.tweens().stop("fading");
    // Sets the starting value now, so that the old opacity does not last until the tween's first
    // step.
    Updateopacitytween(ga, from);
    tween::value(scope_, ga, from, to, [&ga](double value) { Updateopacitytween(ga, value); },
                 {.time = kSeconds, .name = "fading", .onComplete = std::move(onComplete)});
}

void Updateopacitytween(SceneObject& element, double value) {
    if (element.fadeReceivers != 0) element.setOpacity(value);
}

void makeunactive(SceneObject& element) {
    using enum SceneObject::FadeReceiver;
    if (carries(element, ButtonOpacity | OpacityScript)) element.setActive(false);
    // An element with only ButtonOpacityImage stays active itself, yet with `fadeParent` it still
    // switches off its parent.
    if (element.fadeParent && carries(element, OpacityScript | ButtonOpacityImage | ButtonOpacityRaw)) {
        if (SceneObject* parent = element.parentObject()) parent->setActive(false);
    }
}

}  // namespace qorva
