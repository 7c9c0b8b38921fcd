#pragma once

#include <vector>

#include "table/online/chat/chat_channel.h"

namespace qorva::table {

// A panel of pictures that are sent with one tap: the emoji, or the phrases and the voices under a tab each.
// Its lists are made as the table starts, from the pictures that the app holds.
class PickPanel {
public:
    struct List {
        MessageKind kind;
        // The names of the list's objects in the panel's QML. A single list has no tab.
        std::string grid;
        std::string scroll;
        std::string tab;
    };

    PickPanel(Device& device, SceneObject& parent, ChatChannel& channel, std::string qml, std::vector<List> lists);

    void open();
    // The panel stays for a moment, so that the tap that closed it reaches no card beneath.
    void close();
    bool isOpen() const { return view_->active(); }

private:
    void build();
    void fill(const List& list);
    void showOnly(const List& shown);

    Device& device_;
    SceneObject& parent_;
    ChatChannel& channel_;
    std::string qml_;
    std::vector<List> lists_;
    SceneObject* view_ = nullptr;
    Scope scope_;
};

}  // namespace qorva::table
