// A small text that outlives the run, in a file that only the user can read. Empty means none.
#pragma once

#include <filesystem>
#include <string>
#include <utility>

namespace qorva::cloud {

class SecretFile {
public:
    explicit SecretFile(std::filesystem::path file) : file_(std::move(file)) {}

    std::string load() const;
    void save(const std::string& text) const;

private:
    std::filesystem::path file_;
};

}  // namespace qorva::cloud
