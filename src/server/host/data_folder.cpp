/*
 * Keeps the server's folder on disk: one exclusive lock, and small files of a single line each
 * that are read with firstLine() and replaced with writeLine(). The constructor checks
 * permissions, takes the lock, and only then touches the address and the secret, so a second
 * server is turned away before it changes either. The lock's descriptor stays open for the
 * object's whole life. The free functions read the same files without the lock.
 */
#include "server/host/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <system_error>

#include "server/host/system.h"

namespace qorva::server {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSecretFile = "secret";
constexpr const char* kAddressFile = "address";
constexpr const char* kEngineFile = "engine";
constexpr const char* kSqliteFile = "qorva.sqlite";
constexpr std::size_t kSecretLength = 64;
constexpr std::size_t kMinSecretLength = 32;

// A file that is missing or unreadable gives an empty line, not an error; the callers take
// emptiness to mean that.
std::string firstLine(const fs::path& file) {
    std::string line;
    std::getline(std::ifstream(file), line);
    return line;
}

// For the owner only, and whole or not at all.
void writeLine(const fs::path& file, const std::string& line) {
    const std::string text = line + '\n';
    const fs::path draft = file.string() + ".new";
    const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    // A short write counts as a failure too. The flush comes before the rename, so that the final
    // name is not given to text that has yet to reach the disk.
    const bool written = write(descriptor, text.data(), text.size()) == std::ssize(text) && fsync(descriptor) == 0;
    close(descriptor);
    if (!written) throw std::runtime_error("cannot write " + file.string());
    fs::rename(draft, file);
}

// The secret signs everybody's tokens, and the data holds everybody's accounts: neither is for other users of the
// machine. Files the server makes are its own alone; one that is not was loosened since.
void refuseIfShared(const fs::path& path, const char* mode) {
    constexpr fs::perms kShared =
        fs::perms::group_read | fs::perms::group_write | fs::perms::others_read | fs::perms::others_write;
    std::error_code missing;
    const fs::file_status status = fs::status(path, missing);
    // A path with no status, such as a file not made yet, passes. Execute bits are not looked at:
    // mode 711 passes, 640 does not.
    if (missing || (status.permissions() & kShared) == fs::perms::none) return;
    throw std::runtime_error(path.string() + " is open to other users; mend it with: chmod " + mode + " " +
                             path.string());
}

}  // namespace

fs::path defaultDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // An empty XDG_DATA_HOME counts as unset; with HOME unset too, the path starts at the current
    // folder.
    return (data && *data ? fs::path(data) : fs::path(home ? home : ".") / ".local/share") / "qorva/server";
}

std::string readSecret(const fs::path& folder) {
    std::string secret = firstLine(folder / kSecretFile);
    if (secret.size() < kMinSecretLength) {
        throw std::runtime_error((folder / kSecretFile).string() + " is missing, unreadable or too short");
    }
    return secret;
}

std::string readAddress(const fs::path& folder) {
    std::string address = firstLine(folder / kAddressFile);
    if (address.empty()) throw std::runtime_error("no server runs on " + folder.string() + "; see --data and --server");
    return address;
}

DataFolder::DataFolder(fs::path folder) : folder_(std::move(folder)) {
    // Only a folder made just now is narrowed; an older one keeps its mode and must pass the
    // check.
    if (fs::create_directories(folder_)) fs::permissions(folder_, fs::perms::owner_all);
    refuseIfShared(folder_, "700");
    for (const char* file : {kSecretFile, kSqliteFile, "qorva.sqlite-wal", "qorva.sqlite-shm"}) {
        refuseIfShared(folder_ / file, "600");
    }
    lock_ = open((folder_ / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock_ < 0) throw std::system_error(errno, std::generic_category(), "cannot use " + folder_.string());
    if (flock(lock_, LOCK_EX | LOCK_NB) != 0) {
        close(lock_);
        throw std::runtime_error("another server is using " + folder_.string());
    }
    // An address left by a server that crashed would mislead readAddress(). It may go only under
    // the lock, or it could be a running server's.
    fs::remove(folder_ / kAddressFile);
    if (!fs::exists(folder_ / kSecretFile))
        writeLine(folder_ / kSecretFile, systemEnvironment().randomKey(kSecretLength));
}

DataFolder::~DataFolder() {
    std::error_code ignored;
    // The address goes while the lock is still held; afterwards it could be the next server's.
    fs::remove(folder_ / kAddressFile, ignored);
    close(lock_);
}

fs::path DataFolder::sqliteFile() const {
    return folder_ / kSqliteFile;
}

void DataFolder::keepToEngine(const std::string& engine) const {
    const fs::path file = folder_ / kEngineFile;
    const std::string last = firstLine(file);
    if (last.empty()) return writeLine(file, engine);
    if (last == engine) return;
    throw std::runtime_error("the accounts are in " + last + ", not in " + engine + "; see --postgres, or remove " +
                             file.string() + " to go on without them");
}

void DataFolder::publishAddress(const std::string& url) const {
    writeLine(folder_ / kAddressFile, url);
}

}  // namespace qorva::server
