#pragma once

#include "lobby/shell/shell.h"
#include "platform/cloud/push.h"

namespace qorva::lobby {

// Shows the push messages that arrive while the lobby is open, and keeps the device's token in the user's record.
class PushMessages {
public:
    explicit PushMessages(Shell& shell);

    // Adds the token beside those of the user's other devices. Nothing happens without a user or a token.
    void writemessagingtokingbytranscation();

private:
    void InitializeCloudmessaging();
    void OnMessageReceived(const cloud::PushMessage& message);
    void OnTokenReceived(const std::string& token);

    Shell& shell_;
    std::string currentmessagingtoken_;
    Scope scope_;
};

Notification noticeOf(const cloud::PushMessage& message);

// Leaves a notice in the database for the user `notif.to`. Whether it arrives is not reported.
void writenotificationto(cloud::Database& database, Scope& scope, const Notification& notif);

}  // namespace qorva::lobby
