#pragma once

#include <string>

#include "platform/device.h"
#include "platform/engine/sprite.h"
#include "records/records.h"

namespace qorva::table {

// A player's picture: a packaged avatar, or one fetched through the picture cache behind a rolling placeholder.
class Portrait {
public:
    Portrait(Device& device, Sprite& image) : device_(device), image_(image), scope_(device.clock()) {}

    void show(const Player& player);
    // `link` is an address or an avatar's number. Without one, the picture stays as it is.
    void fetchImage(const std::string& link);
    // Any avatar stands in for one that is not packaged.
    void setComputerAvatarImage(const std::string& link);

private:
    void startLoadingImage();
    void stopLoadingImage();

    Device& device_;
    Sprite& image_;
    TaskHandle download_;
    bool loading_ = false;
    Scope scope_;
};

}  // namespace qorva::table
