#pragma once

#include <optional>

#include "platform/device.h"
#include "platform/engine/sprite.h"
#include "records/records.h"

namespace qorva {

// The placeholder picture, which rolls like a reel while a player's picture is on its way.
namespace rawAnimator {

inline constexpr std::string_view kPlaceholder = "avatar";

void animateimage(Sprite& element, double Value);
// One that is rolling already goes on undisturbed.
void startScroll(Scope& scope, Sprite& element, Random& random);
// Leaves the picture where it is.
void stopScroll(Sprite& element);
// Ends the roll and lets the picture settle over a second.
void easeBack(Scope& scope, Sprite& element);

}  // namespace rawAnimator

// Downloads a player's picture into one element, past the picture cache, with the placeholder meanwhile.
// It must not outlive its element.
class imageLoaderraw {
public:
    imageLoaderraw(Device& device, Sprite& element, bool dontanimate = false);

    void loadimagewithurl(const Text& url0);
    // The element keeps what it shows.
    void stoploading();
    void forceloading();

    Sprite& element() const { return element_; }
    const Text& lasturl() const { return lasturl_; }

    // Set by the owner once the picture counts as taken; a repeated link then changes nothing.
    bool assigned = false;
    // Whose picture this is, for the owner.
    std::optional<User> userdata;

private:
    Device& device_;
    Sprite& element_;
    bool dontanimate_;
    Text lasturl_;
    TaskHandle download_;
    Scope scope_;
};

}  // namespace qorva
