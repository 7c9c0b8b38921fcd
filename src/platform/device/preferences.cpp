/*
 * Holds all values as one JSON object in memory, read once at construction and written whole by
 * save(). The setters go through set(), which marks a change only when the value differs, so
 * calling save() in every frame costs next to nothing while values stand still.
 */
#include "platform/device/preferences.h"

#include <boost/json.hpp>
#include <cmath>

#include "platform/device/files.h"
#include "platform/engine/log.h"

namespace qorva {
namespace {

const Log kLog("qorva.preferences");

}  // namespace

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {
    const auto text = readFile(file_);
    if (!text) return;
    boost::json::error_code malformed;
    // Invalid UTF-8 is let through because setString() does not check its bytes, and one such text
    // would otherwise condemn the whole file. A parse error leaves a null value, which fails the
    // test below just as a well-formed array does.
    auto stored = boost::json::parse(*text, malformed, {}, {.allow_invalid_utf8 = true});
    if (stored.is_object()) {
        values_ = std::move(stored.get_object());
        return;
    }
    // Moved away because the next save() that has a change replaces file_ and would destroy the
    // damaged content.
    const auto aside = std::filesystem::path(file_).concat(".corrupt");
    std::error_code failure;
    std::filesystem::rename(file_, aside, failure);
    kLog.error("the preferences are damaged; ", failure ? "could not move them to " : "moved them to ", aside);
}

int Preferences::getInt(std::string_view key, int fallback) const {
    const auto* value = values_.if_contains(key);
    return value && value->is_int64() ? static_cast<int>(value->get_int64()) : fallback;
}

double Preferences::getFloat(std::string_view key, double fallback) const {
    const auto* value = values_.if_contains(key);
    return value && value->is_double() ? value->get_double() : fallback;
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) const {
    const auto* value = values_.if_contains(key);
    return std::string(value && value->is_string() ? std::string_view(value->get_string()) : fallback);
}

void Preferences::setFloat(std::string_view key, double value) {
    set(key, std::isfinite(value) ? value : 0.0);  // JSON has no word for the others.
}

void Preferences::setString(std::string_view key, std::string_view value) {
    set(key, boost::json::string(value));
}

void Preferences::deleteKey(std::string_view key) {
    if (values_.erase(key) > 0) changed_ = true;
}

void Preferences::set(std::string_view key, boost::json::value value) {
    // A new key starts as null here, which differs from any number or text, so its first value
    // counts as a change.
    auto& stored = values_[key];
    if (stored == value) return;
    stored = std::move(value);
    changed_ = true;
}

void Preferences::save() {
    // Cleared before the write, so a failing disk gives one log line per changed frame and not one
    // in every frame.
    if (!std::exchange(changed_, false)) return;
    if (!writeFileAtomically(file_, boost::json::serialize(values_))) kLog.error("could not write ", file_);
}

}  // namespace qorva
