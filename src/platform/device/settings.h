#pragma once

#include <map>
#include <string>
#include <string_view>

namespace qorva {

// The deployment's values. settings/qorva.conf lists and explains them all, with defaults that work on one machine.
class Settings {
public:
    // The packaged defaults.
    Settings();

    // Lays "key = value" lines over what is there. Throws std::invalid_argument for a line that is none.
    void merge(std::string_view lines);
    void set(const std::string& key, std::string value) { values_[key] = std::move(value); }

    // Empty when not set.
    std::string text(const std::string& key) const;
    bool flag(const std::string& key) const { return text(key) == "true"; }

    // The "server" setting as an http or https address with no final slash.
    std::string server() const;
    bool serverIsLocal() const;
    std::string healthPage() const;

private:
    std::map<std::string, std::string> values_;
};

}  // namespace qorva
