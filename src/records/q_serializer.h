#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/device/preferences.h"
#include "records/records.h"

// The local object store: whole records kept in the preferences, as base64 text under a key.
// It takes every record but LeaderboardEntry.
namespace qorva::qSerializer {

inline constexpr std::string_view kMyUser = "MyUser";
inline constexpr std::string_view kGameToPlay = "gametoplay";

// What is stored is damaged, or is another kind of record.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A record as JSON text and back. The text names the kind of record, and decode() throws Error for another.
template <class Record>
std::string encode(const Record& item);
template <class Record>
Record decode(std::string_view bytes);

std::string toBase64(const std::string& bytes);
// Throws Error.
std::string fromBase64(const std::string& text);

template <class Record>
void Save(Preferences& preferences, std::string_view key, const Record& item) {
    preferences.setString(key, toBase64(encode(item)));
}

// Nothing when the key was never written. Throws Error, and leaves the stored text as it is.
template <class Record>
std::optional<Record> Load(const Preferences& preferences, std::string_view key) {
    if (!preferences.hasKey(key)) return std::nullopt;
    return decode<Record>(fromBase64(preferences.getString(key)));
}

void logUnreadable(std::string_view key, const Error& error);

// As Load, for callers to whom an unreadable record is as good as none.
template <class Record>
std::optional<Record> LoadIfReadable(const Preferences& preferences, std::string_view key) {
    try {
        return Load<Record>(preferences, key);
    } catch (const Error& error) {
        logUnreadable(key, error);
        return std::nullopt;
    }
}

inline bool isUserSaved(const Preferences& preferences, std::string_view key) {
    return preferences.hasKey(key);
}

}  // namespace qorva::qSerializer
