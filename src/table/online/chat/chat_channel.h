#pragma once

#include <functional>
#include <optional>

#include "platform/cloud/reference.h"
#include "platform/device.h"
#include "records/records.h"

namespace qorva::table {

enum class MessageKind { Text, Emoji, Phrase, Voice };

// The table's messages on their way between the players. Online, a message comes back to its sender as it comes to
// everyone else; at a table with no online game it is received at once.
class ChatChannel {
public:
    ChatChannel(Device& device, const User& user, std::optional<cloud::Reference> game);

    // Receives what is written from that server time on, and nothing older.
    void handlemessagesystem(std::int64_t since);
    void unsubcribemessagesystem() { messagesref_.reset(); }

    // One text at a time: false while the last is still on its way. `delivered` runs once it is stored; a text that
    // fails frees the channel all the same.
    bool sendchat(
        const std::string& text, std::function<void()> delivered = [] {});
    // An emoji, a phrase or a voice, by the name of its picture.
    void sendItem(MessageKind kind, const std::string& name) {
        send(kind, name, [](bool) {});
    }

    Signal<MessageKind, Message> received;

private:
    void send(MessageKind kind, const std::string& text, std::function<void(bool stored)> done);
    void handleReceivedMessages(const cloud::Snapshot& record);

    const User& user_;
    std::optional<cloud::Reference> messages_;
    bool sending_ = false;
    Subscription messagesref_;
    Scope scope_;
};

}  // namespace qorva::table
