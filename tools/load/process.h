// Child processes and temporary folders that never outlast their owner.
#pragma once

#include <sys/types.h>

#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qorva::load {

class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

class Process {
public:
    struct User {
        uid_t uid;
        gid_t gid;
    };

    // The first argument is the program, which is looked for on the PATH.
    explicit Process(std::vector<std::string> arguments, std::optional<User> as = std::nullopt);
    Process(const Process&) = delete;
    ~Process();

    pid_t id() const { return id_; }
    // The next line of its standard output; empty at the end.
    std::string readLine();
    // The exit status; 128 plus the signal if one killed it.
    int wait();
    int stop(int signal = SIGTERM);

    double cpuSeconds() const;
    double residentBytes() const;

private:
    pid_t id_;
    int output_;
    std::optional<int> status_;
};

}  // namespace qorva::load
