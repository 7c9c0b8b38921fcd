#pragma once

#include "table/online/chat/chat_channel.h"
#include "table/online/protocol.h"
#include "table/view/seat_objects.h"

namespace qorva::table {

// The folder of an emoji's, a phrase's or a voice's picture.
std::string pictureFolder(MessageKind kind);

// A longer text gets smaller letters and more time.
int bubbleFontSize(int characters);
double bubbleSeconds(int characters);

// Shows each message as a bubble at its sender's seat, until its time is up or it is tapped.
class ChatBubbles {
public:
    ChatBubbles(Device& device, SceneObject& scene, SeatIds ids);

    void show(MessageKind kind, const Message& message);

private:
    void receivemsgchat(const Message& message);
    void receiveItem(MessageKind kind, const Message& message);
    SceneObject& place(const std::string& qml, const Message& message, double seconds);

    Device& device_;
    SeatIds ids_;
    SceneObject& layer_;
    SeatObjects<> anchors_;
    Scope scope_;
};

}  // namespace qorva::table
