/*
 * Runs the typing bar from the opening tap to the sent message. Each edit is cut to length and put
 * in a hidden holder, copied to the visible text and measured, so that the bar can follow a
 * growing text. Sending reads the holder, not the input field, and closes the bar once the channel
 * has accepted the text. Losing the focus closes the bar as well and puts a placeholder in the
 * holder.
 */
#include "table/online/chat/chat_bar.h"

#include <charconv>
#include <cmath>

#include "table/online/log.h"
#include "widgets/click_sound.h"

namespace qorva::table {

namespace {

constexpr int kLongestMessage = 140;
// The bar's lower edge lies this far behind the top of the keyboard.
constexpr int kTucked = 30;
// A text area that grows or shrinks by less than this keeps the bar where it is.
constexpr double kRestless = 15;

// Accepts a text only if all of it is one number that fits an int: "312" gives 312, while "312px",
// "3.5" and an empty text give nothing.
std::optional<int> wholeNumber(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

}  // namespace

std::string getlastpieceofchattext(const std::string& data) {
    const QString text = QString::fromStdString(data);
    // The length is counted in UTF-16 units, so a character outside the basic plane, such as most
    // emoji, counts as two.
    if (text.size() <= kLongestMessage) return data;
    QString kept = text.left(kLongestMessage);
    // The cut may fall inside a surrogate pair. With 139 letters and then an emoji, the first 140
    // units end in half of the emoji; dropping that half leaves the 139 letters.
    if (kept.back().isHighSurrogate()) kept.chop(1);
    return kept.toStdString();
}

ChatBar::ChatBar(Device& device, SceneObject& parent, ChatChannel& channel)
    : device_(device),
      channel_(channel),
      view_(device.stage().instantiate("table/online/chat/ChatBar.qml", parent)),
      chatbar_(view_.child("chatbar")),
      chatbar_bkg_(view_.child("chatbar_bkg")),
      sendchatbtn_(view_.child("sendchatbtn")),
      chatTextContainer_(view_.child("chatTextContainer")),
      blackBkgChat_(view_.child("blackBkgChat")),
      chattext_(view_.child("chattext")),
      hiddentext_(view_.child("hiddentext")),
      expanderchattext_(view_.child("expanderchattext")),
      chatbox_(view_.child<TextInput>("chatbox")),
      fades_(device.clock()),
      scope_(device.clock()) {
    // The field that takes the keys ends its input by sending.
    chatbox_.setCharacterLimit(kLongestMessage);
    chatbox_.submitted.connect(scope_, [this](const std::string&) { sendchat(); });
    chatbox_.edited.connect(scope_, [this](const std::string& text) { keyboardTyped(text); });
    chatbox_.focusChanged.connect(scope_, [this](bool editing) {
        if (!editing) keyboardEnded();
    });
    sendchatbtn_.onTap(scope_, [this] { sendchat(); });
    blackBkgChat_.onTap(scope_, [this] { forceclosekeyboard(); });
    device.host().keyboardHeightReported.connect(scope_, [this](const std::string& param) { keyboardsetup(param); });
    // A window of another shape makes the screen taller or shorter.
    device.stage().resized.connect(scope_, [this] { setChatBarPosition(); });
    // Places the bar before any keyboard report has come, with a keyboard height of 0.
    setChatBarPosition();
}

void ChatBar::openChatBar() {
    playClicksound(device_);
    showchataccessories();
    SetMultiListner();
}

void ChatBar::showchataccessories() {
    // isOpen() reads the send button's active state, so this step is also what marks the bar as
    // open, and hidechataccessories() is what marks it closed.
    for (SceneObject* each : {&sendchatbtn_, &chatbar_bkg_, &chatTextContainer_, &blackBkgChat_}) each->setActive(true);
    Fades::setAllChildOpacityToZero(chatbar_);
    fades_.animateallchild(chatbar_, "show");
}

void ChatBar::hidechataccessories() {
    for (SceneObject* each : {&sendchatbtn_, &chatTextContainer_, &chatbar_bkg_, &blackBkgChat_})
        each->setActive(false);
}

void ChatBar::SetMultiListner() {
    kOnlineLog.info("SetMultiListner()");
    // Cleared so that submitting without typing finds an empty holder and merely closes the bar,
    // instead of sending what was left there.
    hiddentext_.setText("");
    setarabictext();
    chatbox_.setText("");
    chatbox_.setEditing(true);
}

void ChatBar::keyboardTyped(const std::string& data) {
    kOnlineLog.info("dATA ", data);
    // Undoes the half transparency that keyboardEnded() gave to the placeholder.
    setTextAlpha(1);
    lastdata_ = data;
    hiddentext_.setText(getlastpieceofchattext(data));
    setarabictext();
    adjustChatBarPosition();
}

void ChatBar::keyboardEnded() {
    kOnlineLog.info("save or send multiText");
    hiddentext_.setText(kEmptyBar);
    setarabictext();
    setTextAlpha(0.5);
    forceclosekeyboard();
}

void ChatBar::keyboardsetup(const std::string& param) {
    kOnlineLog.info("keyboardsetup ", param);
    const auto height = wholeNumber(param);
    if (!height) return;
    keyboardheight_ = *height;
    lastheightofchat_ = *height;
    setChatBarPosition();
}

// The bar's upper edge lies its background's height, less what is tucked behind the keyboard, above the keyboard.
void ChatBar::setchatBarPosition(float /*posY*/) {
    // With a background of 100, a keyboard of 300 and a view of 1000, the bar reaches 370 up from
    // the bottom, so its y is 630.
    const double above = chatbar_bkg_.height() + keyboardheight_ - kTucked;
    chatbar_.setY(view_.height() - above);
}

void ChatBar::adjustChatBarPosition() {
    // The text has only just been set, so the layout must settle before the height is read;
    // otherwise the height could be that of the previous text.
    device_.stage().settleLayout();
    const double height = expanderchattext_.height();
    // From a last height of 60, a new height of 70 leaves the bar alone and one of 90 moves it.
    if (std::abs(height - lastheightofchat_) > kRestless) setChatBarPosition();
    lastheightofchat_ = height;
}

// The visible text is a plain copy of the holder, so this has to follow each change of
// hiddentext_.
void ChatBar::setarabictext() {
    chattext_.setText(hiddentext_.text());
}

void ChatBar::setTextAlpha(double alpha) {
    QColor tint = chattext_.tint();
    tint.setAlphaF(static_cast<float>(alpha));
    chattext_.setTint(tint);
}

void ChatBar::forceclosekeyboard() {
    kOnlineLog.info("forceclosekeyboard ");
    chatbox_.setEditing(false);
    setchatBarPosition(0);
    hidechataccessories();
}

void ChatBar::sendchat() {
    // Copied before the bar closes, because ending the input can run keyboardEnded(), which
    // overwrites the holder.
    const std::string text = hiddentext_.text();
    if (text.empty()) return forceclosekeyboard();
    // At a table with no online game this callback runs inside the call, while the bar is still
    // open, so the holder is not wiped here.
    const bool sent = channel_.sendchat(text, [this] {
        // A text that lands late must not wipe out the next one, which is being typed.
        if (!isOpen()) {
            hiddentext_.setText("  ");
            setarabictext();
        }
        setChatBarPosition();
    });
    // If the previous text is still on its way, the bar stays open with this one, which can then
    // be sent again.
    if (sent) forceclosekeyboard();
}

}  // namespace qorva::table
