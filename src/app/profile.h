#pragma once

#include <QLocalServer>
#include <string>

#include "platform/device.h"

namespace qorva {

// One player's folders on this machine. Only one app at a time may have them.
class Profile {
public:
    explicit Profile(const std::string& name);
    Profile(const Profile&) = delete;
    Profile& operator=(const Profile&) = delete;
    ~Profile();

    const Folders& folders() const { return folders_; }

    // False when another app has the profile. Throws std::runtime_error when its folder cannot be written.
    bool claim();
    // For the app that has the profile: links that later starts hand over.
    void receiveLinks(std::function<void(std::string)> receive);
    // For a later start: gives the link to the app that has the profile.
    bool handOver(const std::string& link) const;

private:
    QString socketName() const;

    Folders folders_;
    int lock_ = -1;
    QLocalServer server_;
};

}  // namespace qorva
