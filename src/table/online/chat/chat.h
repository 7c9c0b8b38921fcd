#pragma once

#include <optional>

#include "table/online/chat/chat_bar.h"
#include "table/online/chat/chat_bubbles.h"
#include "table/online/chat/chat_list.h"
#include "table/online/chat/pick_panel.h"
#include "table/table_state.h"

namespace qorva::table {

// The table's chat. Emoji, phrases and voices are offered at every table once trump is named; typed text only
// among the friends of a private room. The toggle of the list beside the table works at every table.
class Chat {
public:
    Chat(Device& device, SceneObject& scene, const TableState& state, SeatIds ids, Cards& cards);

    ChatChannel& channel() { return channel_; }
    // Cards take no taps while a panel is open.
    bool panelOpen() const { return emoji_.isOpen() || phrases_.isOpen(); }
    void closePanels();
    void forceclosekeyboard();

private:
    void handleEmojiView();
    void handlePhrasesView();
    void showButtons();

    const TableState& state_;
    SceneObject& emojiBtn_;
    SceneObject& phrasesBtn_;
    SceneObject& openclosechatbtn_;
    ChatChannel channel_;
    ChatBubbles bubbles_;
    PickPanel emoji_;
    PickPanel phrases_;
    std::optional<ChatBar> bar_;
    SceneObject& chatlistbtn_;
    ChatList chatList_;
    Scope scope_;
};

}  // namespace qorva::table
