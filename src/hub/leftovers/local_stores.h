// Other ways to keep a record on the device than qSerializer's, and two small containers of ids and values.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "hub/leftovers/log.h"
#include "platform/device.h"
#include "platform/device/files.h"
#include "records/q_serializer.h"

namespace qorva::leftovers {

// The game as plain JSON text under "gametoplay", which the table cannot read. Loading throws qSerializer::Error.
void savegameplay(Preferences& preferences, const Game& game);
void loadgameplay(const Preferences& preferences, Game& game);

// As qSerializer, but an empty text counts as absent.
namespace PlayerPrefsSerializer {

using qSerializer::Save;

template <class Record>
std::optional<Record> Load(const Preferences& preferences, std::string_view key) {
    return preferences.getString(key).empty() ? std::nullopt : qSerializer::Load<Record>(preferences, key);
}

}  // namespace PlayerPrefsSerializer

// Each record in a file NAME.dat of the data folder. Errors are logged, and a record that cannot be read is absent.
namespace Serializer {

// A name cannot lead out of the folder.
std::filesystem::path fileOf(const Device& device, std::string_view name);

template <class Record>
void Save(const Device& device, std::string_view name, const Record& item) {
    if (!writeFileAtomically(fileOf(device, name), qSerializer::encode(item))) kLog.info("cannot save ", name);
}

template <class Record>
std::optional<Record> Load(const Device& device, std::string_view name) {
    try {
        return qSerializer::decode<Record>(readFile(fileOf(device, name)).value_or(""));
    } catch (const qSerializer::Error& error) {
        kLog.info("cannot load ", name, ": ", error.what());
        return std::nullopt;
    }
}

}  // namespace Serializer

namespace Serializer2 = Serializer;

// The inner map is made on first access.
template <class First, class Second, class Value>
using MultiKeyDictionary = std::map<First, std::map<Second, Value>>;

// Identifiers in base 62 from the time in milliseconds, each at least a millisecond after the last.
class IdGenerator {
public:
    explicit IdGenerator(const Clock& clock) : clock_(clock) {}

    std::string next();

private:
    const Clock& clock_;
    std::int64_t last_ = 0;
};

}  // namespace qorva::leftovers
