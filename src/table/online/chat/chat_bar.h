#pragma once

#include "platform/engine/text_input.h"
#include "table/online/chat/chat_channel.h"
#include "widgets/fades.h"

namespace qorva::table {

// The bar in which a message is typed. It rides on top of the on-screen keyboard, where there is one.
class ChatBar {
public:
    ChatBar(Device& device, SceneObject& parent, ChatChannel& channel);

    void openChatBar();
    void forceclosekeyboard();
    bool isOpen() const { return view_.active(); }

private:
    void sendchat();
    void setChatBarPosition(double keyboardHeightRatio) { view_.set("keyboardRatio", keyboardHeightRatio); }

    Device& device_;
    ChatChannel& channel_;
    SceneObject& view_;
    TextInput& chatbox_;
    Fades fades_;
    Scope scope_;
};

}  // namespace qorva::table
