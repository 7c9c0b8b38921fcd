#pragma once

#include <boost/json/object.hpp>
#include <filesystem>
#include <string>
#include <string_view>

namespace qorva {

// The player's integers, floats and texts that survive restarts. A key that is missing, or holds another kind of
// value, reads as the fallback. The device saves them at the end of every frame that changed one.
class Preferences {
public:
    // A file that cannot be read as preferences is set aside under another name.
    explicit Preferences(std::filesystem::path file);
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;
    ~Preferences() { save(); }

    int getInt(std::string_view key, int fallback = 0) const;
    double getFloat(std::string_view key, double fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = "") const;
    bool hasKey(std::string_view key) const { return values_.contains(key); }

    void setInt(std::string_view key, int value) { set(key, value); }
    void setFloat(std::string_view key, double value);
    void setString(std::string_view key, std::string_view value);
    void deleteKey(std::string_view key);

    void save();

private:
    void set(std::string_view key, boost::json::value value);

    std::filesystem::path file_;
    boost::json::object values_;
    bool changed_ = false;
};

}  // namespace qorva
