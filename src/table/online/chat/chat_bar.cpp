#include "table/online/chat/chat_bar.h"

#include "table/online/log.h"
#include "widgets/click_sound.h"

namespace qorva::table {

namespace {
constexpr int kLongestMessage = 140;
}

ChatBar::ChatBar(Device& device, SceneObject& parent, ChatChannel& channel)
    : device_(device),
      channel_(channel),
      view_(device.stage().instantiate("table/online/chat/ChatBar.qml", parent)),
      chatbox_(view_.child<TextInput>("chatbox")),
      fades_(device.clock()),
      scope_(device.clock()) {
    chatbox_.setCharacterLimit(kLongestMessage);
    chatbox_.submitted.connect(scope_, [this](const std::string&) { sendchat(); });
    chatbox_.focusChanged.connect(scope_, [this](bool editing) {
        if (!editing) forceclosekeyboard();
    });
    view_.child("sendchatbtn").onTap(scope_, [this] { sendchat(); });
    view_.onTap(scope_, [this] { forceclosekeyboard(); });
    setChatBarPosition(device.host().keyboardHeightRatio());
    device.host().keyboardHeightChanged.connect(scope_, [this](double ratio) { setChatBarPosition(ratio); });
}

void ChatBar::openChatBar() {
    playClicksound(device_);
    fades_.show(view_);
    kOnlineLog.info("SetMultiListner()");
    chatbox_.setText("");
    chatbox_.setEditing(true);
}

void ChatBar::forceclosekeyboard() {
    kOnlineLog.info("forceclosekeyboard ");
    view_.setActive(false);
}

void ChatBar::sendchat() {
    const std::string text = chatbox_.text();
    if (text.empty() || channel_.sendchat(text)) forceclosekeyboard();
}

}  // namespace qorva::table
