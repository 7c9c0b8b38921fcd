/*
 * Turns tree values into compact JSON text and back, so that numbers survive the round trip.
 * Writing recurses over the value and appends to one string. Reading feeds the text to a
 * Boost.JSON parser whose handler, Builder, assembles the value on a stack and notes numbers
 * outside the signed 64-bit or the finite double range. That note travels with the result of
 * parseChecked, and parse drops it.
 */
#include "tree/json_text.h"

#include <algorithm>
#include <array>
#include <boost/json/basic_parser_impl.hpp>
#include <charconv>
#include <cmath>

namespace qorva::tree {
namespace {

namespace json = boost::json;

template <class Number>
void writeNumber(std::string& out, Number number) {
    // 32 characters are enough: a 64-bit integer takes at most 20, and a double in its shortest
    // form at most 24.
    std::array<char, 32> digits{};
    out.append(digits.data(), std::to_chars(digits.begin(), digits.end(), number).ptr);
}

void writeDouble(std::string& out, double number) {
    // From 2^63 on, the exponent is forced. Plain to_chars would write 2^64 as
    // 18446744073709551616, which is shorter than 1.8446744073709552e+19, and on_double would then
    // flag it as a whole number out of range.
    if (std::abs(number) < 0x1p63) return writeNumber(out, number);
    std::array<char, 32> digits{};
    out.append(digits.data(), std::to_chars(digits.begin(), digits.end(), number, std::chars_format::scientific).ptr);
}

void writeString(std::string& out, std::string_view text) {
    // The byte must be unsigned: as a signed char, the bytes of non-ASCII UTF-8 text would be
    // negative, count as below 0x20 and miss the plain copy.
    const auto needsEscape = [](unsigned char byte) { return byte < 0x20 || byte == '"' || byte == '\\'; };
    if (std::ranges::any_of(text, needsEscape)) {
        out += json::serialize(json::string_view(text));
    } else {
        out += '"';
        out += text;
        out += '"';
    }
}

// Declared ahead because entries and items call back into it for nested values.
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
        // Compares addresses to find the first item, so the loop must bind by reference; a copy
        // would put a comma before the first item too.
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
            // Tried first, so a double that asInteger accepts is written without fraction or
            // exponent.
            if (const auto integer = asInteger(value)) return writeNumber(out, *integer);
            // JSON has no form for infinity or NaN, so these fall through to null.
            if (std::isfinite(value.get_double())) return writeDouble(out, value.get_double());
            [[fallthrough]];
        case json::kind::null: out += "null"; return;
    }
}

// Builds a value as boost::json::parse does, but reads fractions exactly. Boost.JSON can be off in the last bit, and a
// value that changes on its way to a client and back would never pass a compare-and-set.
struct Builder {
    using Text = json::string_view;
    using Error = json::error_code;
    static constexpr std::size_t max_object_size = Object::max_size();
    static constexpr std::size_t max_array_size = json::array::max_size();
    static constexpr std::size_t max_key_size = json::string::max_size();
    static constexpr std::size_t max_string_size = json::string::max_size();

    // The stack must be reset before anything is pushed on it.
    bool on_document_begin(Error&) { return stack.reset(), true; }
    bool on_document_end(Error&) { return true; }
    bool on_object_begin(Error&) { return true; }
    // The members are already on the stack, inner values first; this folds the top `size` of them
    // into one object. Arrays work the same way.
    bool on_object_end(std::size_t size, Error&) { return stack.push_object(size), true; }
    bool on_array_begin(Error&) { return true; }
    bool on_array_end(std::size_t size, Error&) { return stack.push_array(size), true; }
    // Text may come in pieces. They gather on the stack until on_key or on_string adds the rest
    // and closes it.
    bool on_key_part(Text part, std::size_t, Error&) { return stack.push_chars(part), true; }
    bool on_key(Text rest, std::size_t, Error&) { return stack.push_key(rest), true; }
    bool on_string_part(Text part, std::size_t, Error&) { return stack.push_chars(part), true; }
    bool on_string(Text rest, std::size_t, Error&) { return stack.push_string(rest), true; }
    bool on_number_part(Text, Error&) { return true; }  // The whole text is parsed at once.
    bool on_int64(std::int64_t number, Text, Error&) { return stack.push_int64(number), true; }
    bool on_uint64(std::uint64_t number, Text, Error&) {
        // 9223372036854775807 still passes, one more sets the flag. Once set it stays set for the
        // whole document, and the number is stored all the same.
        outOfRange = outOfRange || number > INT64_MAX;
        return stack.push_uint64(number), true;
    }
    bool on_double(double number, Text text, Error&) {
        // Replaces the parser's number with the exactly rounded one. If the text lies beyond the
        // range of a double, from_chars leaves the number as it was passed in.
        std::from_chars(text.data(), text.data() + text.size(), number);
        // Without fraction or exponent, it is a whole number that fits no 64-bit integer.
        const bool writtenWhole = text.find_first_of(".eE") == Text::npos;
        outOfRange = outOfRange || writtenWhole || !std::isfinite(number);
        return stack.push_double(number), true;
    }
    bool on_bool(bool flag, Error&) { return stack.push_bool(flag), true; }
    bool on_null(Error&) { return stack.push_null(), true; }
    bool on_comment_part(Text, Error&) { return true; }
    bool on_comment(Text, Error&) { return true; }

    json::value_stack stack;
    bool outOfRange = false;
};

}  // namespace

std::string serialise(const Value& value) {
    std::string text;
    write(text, value);
    return text;
}

// Out-of-range numbers are accepted here without a word; a caller that has to know about them
// needs parseChecked.
std::optional<Value> parse(std::string_view text) {
    auto parsed = parseChecked(text);
    if (!parsed) return std::nullopt;
    return std::move(parsed->value);
}

std::optional<ParsedText> parseChecked(std::string_view text) {
    json::parse_options options;
    options.max_depth = 2 * kMaxDepth;
    json::basic_parser<Builder> parser(options);
    json::error_code error;
    // `false` says that no more text follows, so the parser treats the end of this buffer as the
    // end of the document and reports cut-off input as an error.
    const std::size_t parsed = parser.write_some(false, text.data(), text.size(), error);
    // The parser stops after one complete document without an error, so the length check is what
    // rejects "{}x". Both checks must precede release(), which needs a finished value on the
    // stack.
    if (error || parsed != text.size()) return std::nullopt;
    return ParsedText{parser.handler().stack.release(), parser.handler().outOfRange};
}

}  // namespace qorva::tree
