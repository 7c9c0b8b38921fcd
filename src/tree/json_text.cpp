#include "tree/json_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace qorva::tree {
namespace {

namespace json = boost::json;

template <class Number>
void writeNumber(std::string& out, Number number) {
    std::array<char, 32> digits{};
    out.append(digits.data(), std::to_chars(digits.begin(), digits.end(), number).ptr);
}

void writeString(std::string& out, std::string_view text) {
    const auto needsEscape = [](unsigned char byte) { return byte < 0x20 || byte == '"' || byte == '\\'; };
    if (std::ranges::any_of(text, needsEscape)) {
        out += json::serialize(json::string_view(text));
    } else {
        out += '"';
        out += text;
        out += '"';
    }
}

void write(std::string& out, const Value& value);

void write(std::string& out, const json::key_value_pair& entry) {
    writeString(out, entry.key());
    out += ':';
    write(out, entry.value());
}

template <class Items>
void writeItems(std::string& out, char open, const Items& items, char close) {
    out += open;
    for (const auto& item : items) {
        if (&item != items.begin()) out += ',';
        write(out, item);
    }
    out += close;
}

void write(std::string& out, const Value& value) {
    switch (value.kind()) {
        case json::kind::string: return writeString(out, value.get_string());
        case json::kind::object: return writeItems(out, '{', value.get_object(), '}');
        case json::kind::array: return writeItems(out, '[', value.get_array(), ']');
        case json::kind::int64: return writeNumber(out, value.get_int64());
        case json::kind::uint64: return writeNumber(out, value.get_uint64());
        case json::kind::bool_: out += value.get_bool() ? "true" : "false"; return;
        case json::kind::double_:
            if (const auto integer = asInteger(value)) return writeNumber(out, *integer);
            if (std::isfinite(value.get_double())) return writeNumber(out, value.get_double());
            [[fallthrough]];
        case json::kind::null: out += "null"; return;
    }
}

}  // namespace

std::string serialise(const Value& value) {
    std::string text;
    write(text, value);
    return text;
}

std::optional<Value> parse(std::string_view text, json::storage_ptr storage) {
    json::parse_options options;
    options.max_depth = 2 * kMaxDepth;
    json::error_code error;
    Value value = json::parse(text, error, std::move(storage), options);
    if (error) return std::nullopt;
    return value;
}

}  // namespace qorva::tree
