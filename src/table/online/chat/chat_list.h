#pragma once

#include "table/view/cards.h"

namespace qorva::table {

// The list of chat messages beside the table, and its toggle: the trick's places, and the cards on them, move aside
// while it is open. It is open when the table starts.
class ChatList {
public:
    ChatList(Clock& clock, Cards& cards, SceneObject& tablecardsholder, SceneObject& chatmask, SceneObject& chatscroll);

    void handlechatlist();
    bool chatopened() const { return chatopened_; }

private:
    void openchatlist();
    void closechatlist();
    void moveCardsTo(double x);

    Cards& cards_;
    SceneObject& tablecardsholder_;
    SceneObject& chatmask_;
    SceneObject& chatscroll_;
    const double initaltablecardsholderpos_;
    const double initalchatlistheight_;
    bool chatopened_ = true;
    Scope scope_;
};

}  // namespace qorva::table
