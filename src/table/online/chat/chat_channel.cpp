/*
 * Carries chat messages through the game's "Messages" node, or back to the same device when there
 * is no game. Sending pushes a record whose type is a word, and the listener turns added records
 * back into a kind and a Message for received. Typed texts pass a gate that lets one through at a
 * time; emoji, phrases and voices go directly to send().
 */
#include "table/online/chat/chat_channel.h"

#include "table/online/log.h"

namespace qorva::table {

namespace {

const char* typeName(MessageKind kind) {
    switch (kind) {
        case MessageKind::Text: return "text";
        case MessageKind::Emoji: return "emoji";
        case MessageKind::Voice: return "voice";
        default: return "phrase";
    }
}

// Compares with the words that typeName() writes, so both directions stay in step. An unknown or
// empty type is taken for a phrase.
MessageKind kindOf(const std::string& type) {
    for (const MessageKind kind : {MessageKind::Text, MessageKind::Emoji, MessageKind::Voice}) {
        if (type == typeName(kind)) return kind;
    }
    return MessageKind::Phrase;
}

Message messageOf(MessageKind kind, const std::string& text, const std::string& senderid) {
    // The Message says "phrases" where the stored record says "phrase", so the two words are not
    // interchangeable.
    Message message(text, kind == MessageKind::Phrase ? "phrases" : typeName(kind));
    message.senderid = senderid;
    return message;
}

}  // namespace

ChatChannel::ChatChannel(Device& device, const User& user, std::optional<cloud::Reference> game)
    : user_(user), scope_(device.clock()) {
    if (game) messages_ = game->child("Messages");
}

void ChatChannel::handlemessagesystem(std::int64_t since) {
    if (!messages_) return;
    // Assigning the new subscription replaces an earlier one, so a second call moves the starting
    // point.
    messagesref_ = messages_->orderByChild("timestamp").startAt(since).onChildAdded([this](const auto& added) {
        if (reported(added)) handleReceivedMessages(*added);
    });
}

void ChatChannel::handleReceivedMessages(const cloud::Snapshot& record) {
    const MessageKind kind = kindOf(record.child("type").text());
    Message message = messageOf(kind, record.child("text").text(), record.child("senderid").text());
    message.sendername = record.child("sendername").text();
    message.timestamp = record.child("timestamp").text();
    received.emit(kind, message);
}

bool ChatChannel::sendchat(const std::string& text, std::function<void()> delivered) {
    // Closes the gate and tests it in one step: the first call finds false and goes on, and a
    // second one before the outcome finds true and is turned away.
    if (std::exchange(sending_, true)) return false;
    send(MessageKind::Text, text, [this, delivered = std::move(delivered)](bool stored) {
        // Opened before delivered() runs, so that the callback may already send the next text.
        sending_ = false;
        if (stored) delivered();
    });
    return true;
}

void ChatChannel::send(MessageKind kind, const std::string& text, std::function<void(bool stored)> done) {
    kOnlineLog.info(kind == MessageKind::Voice ? "senTVoice is " : "sent is ", text);
    if (!messages_) {
        // The user's own id goes in as the sender, so the bubble finds the right seat. Both this
        // signal and done() run before send() returns.
        received.emit(kind, messageOf(kind, text, user_.id));
        return done(true);
    }
    messages_->push().update(scope_,
                             {{"timestamp", cloud::serverTimestamp()},
                              {"text", text},
                              {"senderid", user_.id.str()},
                              {"sendername", user_.username.str()},
                              {"type", typeName(kind)}},
                             [done = std::move(done)](const cloud::Status& status) {
                                 logFailure(status);
                                 done(status.ok());
                             });
}

}  // namespace qorva::table
