/*
 * Builds a bubble for each message, with typed text and pictures taking separate paths that meet
 * in place(). That step creates the bubble, puts it at the sender's seat and arranges its removal
 * by timer or tap; the callers then add the text or the picture and play the sound. Size and
 * lifetime of a text bubble depend on its length, while those of a picture depend on its kind.
 */
#include "table/online/chat/chat_bubbles.h"

#include <algorithm>

#include "platform/engine/tween.h"
#include "records/help_functions.h"
#include "table/online/log.h"

namespace qorva::table {

namespace {

// An emoji of this seat looks the other way, into the table.
constexpr Seat kMirroredSeat = 3;

}  // namespace

// The picker lists the same folders, so a name it sends leads to the same picture here. Any kind
// other than emoji and voice falls to the phrases.
std::string pictureFolder(MessageKind kind) {
    return kind == MessageKind::Emoji ? "emojis2/" : kind == MessageKind::Voice ? "voicesImages/" : "phrases/";
}

int bubbleFontSize(int characters) {
    // Ten characters give 48, 11 give 45 and 12 give 44. The integer division takes off one point
    // for every three more, down to 37 from 33 characters on.
    return characters <= 10 ? 48 : 45 - std::min((characters - 9) / 3, 8);
}

double bubbleSeconds(int characters) {
    // Up to 30 characters stay 3 seconds, 40 stay 4, and 50 or more stay 5.
    return std::clamp(0.1 * characters, 3.0, 5.0);
}

ChatBubbles::ChatBubbles(Device& device, SceneObject& scene, SeatIds ids)
    : device_(device),
      ids_(std::move(ids)),
      layer_(scene.child("chatBubbles")),
      anchors_(scene, "player", "Emojis"),
      scope_(device.clock()) {}

void ChatBubbles::show(MessageKind kind, const Message& message) {
    kOnlineLog.info(kind == MessageKind::Voice ? "receivedvoice is" : "receive is ", message.text);
    if (kind == MessageKind::Text) return receivemsgchat(message);
    receiveItem(kind, message);
}

void ChatBubbles::receivemsgchat(const Message& message) {
    const int characters = HelpFunctions::textLength(message.text);
    SceneObject& bubble = place("TextBubble.qml", message, bubbleSeconds(characters));
    bubble.set("size", bubbleFontSize(characters));
    bubble.setText(message.text.str());
    SoundSource{device_.audio(), "sounds/message"}.play();
}

void ChatBubbles::receiveItem(MessageKind kind, const Message& message) {
    const bool voice = kind == MessageKind::Voice;
    const bool emoji = kind == MessageKind::Emoji;
    SceneObject& bubble = place("PictureBubble.qml", message, voice ? 3 : 1.7);
    const double grown = voice ? 2 : 1.6;
    bubble.set("grown", grown);
    bubble.set("round", emoji);
    // A sender without a seat never equals the mirrored one, so that emoji is left as it is.
    bubble.set("mirrored", emoji && findSeat(ids_, message.senderid.str()) == kMirroredSeat);
    bubble.setSprite(pictureFolder(kind) + message.text.str());
    bubble.setScale(0);
    // Growing takes 1.5 of a voice's 3 seconds and 1 of the others' 1.7, so it ends before the
    // timer removes the bubble.
    tween::scaleTo(scope_, bubble, grown, {.time = voice ? 1.5 : 1, .ease = QEasingCurve::OutElastic});
    SoundSource{device_.audio(), voice ? "voicesSounds/" + message.text.str() : "sounds/pop"}.play();
}

// The bubble of a sender who has no seat stays in the middle of the screen.
SceneObject& ChatBubbles::place(const std::string& qml, const Message& message, double seconds) {
    SceneObject& bubble = device_.stage().instantiate("table/online/chat/" + qml, layer_);
    if (const auto seat = findSeat(ids_, message.senderid.str())) {
        SceneObject& anchor = anchors_[*seat];
        bubble.set("seat", *seat);
        // The bubble is a child of the layer, so the anchor's centre is converted to the layer's
        // coordinates.
        bubble.set("spot", anchor.mapToItem(&layer_, anchor.boundingRect().center()));
    }
    const TaskHandle hidemessage = scope_.invoke("hidemessage", seconds, [&bubble] { bubble.destroy(); });
    bubble.onTap(scope_, [&bubble, hidemessage] {
        // The timer holds a reference to the bubble and must not run after a tap has destroyed it.
        // Every bubble's timer has the same name, so this one is stopped by its handle.
        hidemessage.stop();
        bubble.destroy();
    });
    return bubble;
}

}  // namespace qorva::table
