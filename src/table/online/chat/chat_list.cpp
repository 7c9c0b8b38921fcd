#include "table/online/chat/chat_list.h"

#include "platform/engine/tween.h"

namespace qorva::table {

namespace {
// How far the trick's places move aside, in world units.
constexpr double kAside = 0.35;
}  // namespace

ChatList::ChatList(Clock& clock, Cards& cards, SceneObject& tablecardsholder, SceneObject& chatmask,
                   SceneObject& chatscroll)
    : cards_(cards),
      tablecardsholder_(tablecardsholder),
      chatmask_(chatmask),
      chatscroll_(chatscroll),
      initaltablecardsholderpos_(tablecardsholder.worldPosition().x),
      initalchatlistheight_(chatmask.height()),
      scope_(clock) {}

void ChatList::handlechatlist() {
    chatopened_ ? closechatlist() : openchatlist();
}

void ChatList::openchatlist() {
    moveCardsTo(initaltablecardsholderpos_ + kAside);
    chatopened_ = true;
    chatmask_.setHeight(initalchatlistheight_);
    chatscroll_.setHeight(initalchatlistheight_);
    // The newest message is at the bottom.
    const double hidden = chatscroll_.property("contentHeight").toDouble() - initalchatlistheight_;
    chatscroll_.set("contentY", std::max(hidden, 0.0));
}

void ChatList::closechatlist() {
    moveCardsTo(initaltablecardsholderpos_);
    chatopened_ = false;
    chatmask_.setHeight(0);
    chatscroll_.setHeight(0);
}

// A press during a slide turns it round from where the places stand.
void ChatList::moveCardsTo(double x) {
    tablecardsholder_.tweens().stopAll();
    const auto step = [this](double to) {
        const Vec2 from = tablecardsholder_.worldPosition();
        tablecardsholder_.setWorldPosition({to, from.y});
        cards_.carry(tablecardsholder_, {to - from.x, 0});
    };
    tween::value(scope_, tablecardsholder_, tablecardsholder_.worldPosition().x, x, step, {.time = 0.15});
}

}  // namespace qorva::table
