#pragma once

#include <optional>

#include "platform/engine/text_input.h"
#include "table/online/chat/chat_channel.h"
#include "widgets/fades.h"

namespace qorva::table {

// The first 140 characters of a typed text are what is sent.
std::string getlastpieceofchattext(const std::string& data);

// The bar in which a message is typed. It rides on top of the keyboard, at the height that the keyboard layer
// reports, and the text typed so far waits in a holder until it is sent.
class ChatBar {
public:
    // What the holder shows once the typing has ended.
    static constexpr const char* kEmptyBar = " . . . ";

    ChatBar(Device& device, SceneObject& parent, ChatChannel& channel);

    void openChatBar();
    void forceclosekeyboard();
    bool isOpen() const { return sendchatbtn_.active(); }
    void sendchat();

    // The keyboard layer's report of its height in pixels; anything but a whole number leaves the bar where it is.
    void keyboardsetup(const std::string& param);

private:
    void showchataccessories();
    void hidechataccessories();
    void SetMultiListner();
    // What the keyboard hands over: the whole text after each edit, and nothing once the input has ended.
    void keyboardTyped(const std::string& data);
    void keyboardEnded();
    void setChatBarPosition() { setchatBarPosition(0); }
    void setchatBarPosition(float posY);
    void adjustChatBarPosition();
    void setarabictext();
    void setTextAlpha(double alpha);

    Device& device_;
    ChatChannel& channel_;
    SceneObject& view_;
    SceneObject& chatbar_;
    SceneObject& chatbar_bkg_;
    SceneObject& sendchatbtn_;
    SceneObject& chatTextContainer_;
    SceneObject& blackBkgChat_;
    SceneObject& chattext_;
    SceneObject& hiddentext_;
    SceneObject& expanderchattext_;
    TextInput& chatbox_;
    int keyboardheight_ = 0;
    double lastheightofchat_ = 0;
    std::string lastdata_;
    Fades fades_;
    Scope scope_;
};

}  // namespace qorva::table
