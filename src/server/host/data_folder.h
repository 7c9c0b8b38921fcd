// The server's folder: the secret, the SQLite file, and the address at which the running server listens.
#pragma once

#include <filesystem>
#include <string>

namespace qorva::server {

// $XDG_DATA_HOME/qorva/server
std::filesystem::path defaultDataFolder();

// For the operator's commands. They throw when there is none.
std::string readSecret(const std::filesystem::path& folder);
std::string readAddress(const std::filesystem::path& folder);

// A folder held by the one server that runs on it.
class DataFolder {
public:
    // Makes the folder and the secret at the first start. Throws when another server holds it, or when the folder, the
    // secret or the SQLite files are open to other users.
    explicit DataFolder(std::filesystem::path folder);
    DataFolder(const DataFolder&) = delete;
    ~DataFolder();

    std::string secret() const { return readSecret(folder_); }
    std::filesystem::path sqliteFile() const;
    // Throws when the folder was last used with another storage engine. A server that found no accounts there would
    // refuse every token, and the guests would lose theirs for good.
    void keepToEngine(const std::string& engine) const;
    void publishAddress(const std::string& url) const;

private:
    std::filesystem::path folder_;
    int lock_;
};

}  // namespace qorva::server
