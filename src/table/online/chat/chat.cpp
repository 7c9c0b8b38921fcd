/*
 * Ties the chat's buttons, panels, bubbles, typing bar and message list to one channel. Taps on
 * the buttons open or close the widgets, what the widgets send goes into the channel, and what the
 * channel receives is shown as a bubble. Constructing it does not start the listening: the owner
 * does that through channel(). Which buttons are visible is worked out anew every frame from the
 * open state of the bar and the panels.
 */
#include "table/online/chat/chat.h"

#include "services/online_game.h"

namespace qorva::table {

namespace {

std::optional<cloud::Reference> onlineGame(Device& device, const Game& game) {
    // Without a game id the channel gets no reference and hands messages straight back to this
    // device.
    if (game.id.empty()) return std::nullopt;
    return gameReference(device, game.server, game.id);
}

}  // namespace

// The panels and the bar keep a reference to channel_, so it has to stay declared ahead of them in
// the class.
Chat::Chat(Device& device, SceneObject& scene, const TableState& state, SeatIds ids, Cards& cards)
    : state_(state),
      emojiBtn_(scene.child("emojiBtn")),
      phrasesBtn_(scene.child("phrasesBtn")),
      openclosechatbtn_(scene.child("openclosechatbtn")),
      channel_(device, state.user, onlineGame(device, state.gametoplay)),
      bubbles_(device, scene, std::move(ids)),
      emoji_(device, scene.child("chatPanels"), channel_, "EmojiPanel.qml", {{MessageKind::Emoji, "emojiGrid"}}),
      phrases_(device, scene.child("chatPanels"), channel_, "PhrasesPanel.qml",
               {{MessageKind::Phrase, "phrasesGrid", "PhrasesScroll", "textPhrasesBtn"},
                {MessageKind::Voice, "voicesGrid", "VoicesScroll", "voicePhrasesBtn"}}),
      chatlistbtn_(scene.child("chatlistbtn")),
      chatList_(device.clock(), cards, scene.child("tablecardsholder"), scene.child("chatmask"),
                scene.child("chatscroll")),
      scope_(device.clock()) {
    channel_.received.connect(scope_,
                              [this](MessageKind kind, const Message& message) { bubbles_.show(kind, message); });
    emojiBtn_.onTap(scope_, [this] { handleEmojiView(); });
    phrasesBtn_.onTap(scope_, [this] { handlePhrasesView(); });
    // At other tables bar_ stays empty, so every use outside this block has to test it first.
    if (state.currentGameType == GameType::PRIVATE) {
        bar_.emplace(device, scene.child("chatPanels"), channel_);
        openclosechatbtn_.onTap(scope_, [this] { bar_->openChatBar(); });
    }
    chatlistbtn_.onTap(scope_, [this] { chatList_.handlechatlist(); });
    showButtons();
    // Polled late in the frame because the panels and the bar send no signal when they open or
    // close.
    scope_.everyFrame([this] { showButtons(); }, Phase::LateUpdate);
}

void Chat::closePanels() {
    emoji_.close();
    phrases_.close();
}

void Chat::forceclosekeyboard() {
    if (bar_) bar_->forceclosekeyboard();
}

// The panels open once the hand's trump is named; before that a tap only closes one that is open.
void Chat::handleEmojiView() {
    // Tested before the trump, so an open panel can be closed even when no trump is set.
    if (emoji_.isOpen()) return emoji_.close();
    if (!state_.hand.trump) return;
    emoji_.open();
}

void Chat::handlePhrasesView() {
    if (phrases_.isOpen()) return phrases_.close();
    if (!state_.hand.trump) return;
    phrases_.open();
    emoji_.close();
}

void Chat::showButtons() {
    // With no bar, the first button stays hidden while the list's button still shows, unless a
    // panel is open.
    openclosechatbtn_.setActive(bar_ && !bar_->isOpen() && !panelOpen());
    chatlistbtn_.setActive(!(bar_ && bar_->isOpen()) && !panelOpen());
}

}  // namespace qorva::table
