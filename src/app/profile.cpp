/*
 * Gives a profile to one running app, and lets later starts pass that app a link. claim() takes an
 * exclusive lock on a file in the data folder; the app that gets it calls receiveLinks(), one that
 * does not can call handOver(). They meet at a local socket named after the data folder, where a
 * link travels as one line.
 */
#include "app/profile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QLocalSocket>
#include <QStandardPaths>
#include <stdexcept>

namespace qorva {
namespace {

// Applies to connecting and to writing in turn, so a hand-over can take up to 6 seconds.
constexpr int kHandOverMillis = 3000;
constexpr int kMaxLinkBytes = 4096;

std::filesystem::path folderOf(QStandardPaths::StandardLocation location, const std::string& profile) {
    return std::filesystem::path(QStandardPaths::writableLocation(location).toStdString()) / "qorva/profiles" / profile;
}

}  // namespace

Profile::Profile(const std::string& name) {
    folders_.data = folderOf(QStandardPaths::GenericDataLocation, name);
    folders_.cache = folderOf(QStandardPaths::GenericCacheLocation, name);
    folders_.temporary = folders_.cache / "temporary";
}

Profile::~Profile() {
    // The socket goes before the lock. The other way round, a new holder could already be
    // listening under this name when the old server closes and removes it.
    server_.close();
    if (lock_ >= 0) close(lock_);
}

// The system drops the lock with the process, so a killed app leaves none behind.
bool Profile::claim() {
    std::error_code reportedByOpen;
    std::filesystem::create_directories(folders_.data, reportedByOpen);
    std::filesystem::create_directories(folders_.temporary, reportedByOpen);
    // O_CLOEXEC keeps the descriptor out of started programs, which would otherwise hold the lock
    // after this app has ended.
    lock_ = open((folders_.data / "lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
    if (lock_ < 0) throw std::runtime_error("Cannot write to " + folders_.data.string() + ".");
    // LOCK_NB answers at once instead of waiting for the holder to quit.
    return flock(lock_, LOCK_EX | LOCK_NB) == 0;
}

void Profile::receiveLinks(std::function<void(std::string)> receive) {
    // A killed app leaves its socket file behind, and listen() would fail on it. Only the lock's
    // holder may do this, or it would cut off a running app.
    QLocalServer::removeServer(socketName());
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    server_.listen(socketName());
    QObject::connect(&server_, &QLocalServer::newConnection, [this, receive = std::move(receive)] {
        QLocalSocket* sender = server_.nextPendingConnection();
        sender->setReadBufferSize(kMaxLinkBytes);
        // A link may arrive in pieces, so nothing is read until its line break is there. A line
        // that does not fit the read buffer is never received.
        QObject::connect(sender, &QLocalSocket::readyRead, [sender, receive] {
            if (sender->canReadLine()) receive(sender->readLine().trimmed().toStdString());
        });
        QObject::connect(sender, &QLocalSocket::disconnected, sender, &QObject::deleteLater);
    });
}

bool Profile::handOver(const std::string& link) const {
    QLocalSocket running;
    running.connectToServer(socketName());
    // No event loop runs in this start, hence the blocking waits. True means that the link was
    // written, not that the other app has acted on it.
    if (!running.waitForConnected(kHandOverMillis)) return false;
    running.write(QByteArray::fromStdString(link + "\n"));
    return running.waitForBytesWritten(kHandOverMillis);
}

// A socket's path must be short, which the profile's own may not be.
QString Profile::socketName() const {
    const auto digest = QCryptographicHash::hash(folders_.data.c_str(), QCryptographicHash::Sha256);
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // Sixteen hex digits are 64 bits of the digest, so the name itself has 22 characters however
    // long the folder's path is.
    return (runtime.isEmpty() ? "" : runtime + "/") + "qorva-" + digest.toHex().left(16);
}

}  // namespace qorva
