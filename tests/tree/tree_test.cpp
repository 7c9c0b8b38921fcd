/*
 * Checks how tree values are normalised, compared, written and changed, and how paths, queries and
 * push keys behave. Most tests walk a table of JSON texts: json() makes a normal value of each,
 * and the outcome is compared as text, by == or by a flag. The tests share no state, and random
 * numbers and push keys start from fixed arguments.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "tree/json_text.h"
#include "tree/push_keys.h"
#include "tree/query.h"
#include "tree/wire.h"

namespace qorva::tree {
namespace {

Value json(std::string_view text) {
    return normalised(parse(text).value());
}

TEST(Value, HasOneNormalForm) {
    // Nulls and empty containers vanish, and so does a parent they leave empty, which brings the
    // first case down to null. Whole-number keys come first, by number, 9 before 10; "09" has a
    // leading zero and sorts as text. Keys 0 and 1 without a gap make an array, while an array
    // with a hole becomes an object.
    const std::vector<std::pair<const char*, const char*>> cases{
        {R"({"a":null,"b":{},"c":[],"d":{"e":[null]}})", "null"},
        {R"({"b":1,"10":1,"B":1,"9":1,"09":1})", R"({"9":1,"10":1,"09":1,"B":1,"b":1})"},
        {R"({"1":"b","0":"a"})", R"(["a","b"])"},
        {R"(["a",null,"c"])", R"({"0":"a","2":"c"})"},
        {R"(["a",null])", R"(["a"])"},
        {R"({"0":1,"01":2})", R"({"0":1,"01":2})"},
        {"[14.0,1.41,-0.0,1e3,1e300]", "[14,1.41,0,1000,1e+300]"},
        {"[9223372036854775807,-9223372036854775808]", "[9223372036854775807,-9223372036854775808]"},
        {R"(["\"\\\n\u0000","قرفة"])", R"(["\"\\\n\u0000","قرفة"])"},
    };
    for (const auto& [written, read] : cases) EXPECT_EQ(serialise(json(written)), read) << written;
}

// Written in any order, two normal values are the same by the one walk exactly when == says so.
TEST(Value, SameNormalAgreesWithEquality) {
    const std::vector<std::pair<const char*, const char*>> cases{
        {R"({"b":{"y":1,"x":[1,2]},"a":"t"})", R"({"a":"t","b":{"x":[1,2],"y":1}})"},
        {R"({"a":1,"b":2})", R"({"a":1,"c":2})"},
        {R"({"a":1,"b":2})", R"({"a":1,"b":2,"c":3})"},
        {R"({"a":{"x":1}})", R"({"a":{"x":"1"}})"},
        {R"({"1":"b","0":"a"})", R"(["a","b"])"},
        {R"({"0":"a","2":"b"})", R"(["a","b"])"},
        {"[2.0,1.5,true]", "[2,1.5,true]"},
        {"[2,1.5]", "[2,1.25]"},
        {"18446744073709551615", "1.8446744073709552e19"},
        {R"({"a":null})", "null"},
    };
    for (const auto& [first, second] : cases) {
        const Value a = json(first);
        const Value b = json(second);
        // == sets the expectation, so the table can mix equal pairs with near misses. Both
        // directions are tried because a walk led by one side could miss a key that the other has
        // alone, such as "c" in the third pair.
        EXPECT_EQ(sameNormal(a, b), a == b) << first << " and " << second;
        EXPECT_EQ(sameNormal(b, a), a == b) << second << " and " << first;
        EXPECT_TRUE(sameNormal(a, a)) << first;
    }
}

TEST(Value, FractionsComeBackFromTextToTheLastBit) {
    std::mt19937_64 random(1);
    for (int round = 0; round < 2000; ++round) {
        const double number = std::ldexp(static_cast<double>(random()), static_cast<int>(random() % 400) - 300);
        const Value alone = normalised(round % 2 == 0 ? number : -number);
        const Value nested = Object{{"a", alone}};
        ASSERT_EQ(json(serialise(alone)), alone);
        ASSERT_EQ(json(serialise(nested)), nested);
    }
    for (const char* broken : {"", "1.5 x", "{\"a\":1}}", "[1.5"}) EXPECT_EQ(parse(broken), std::nullopt) << broken;
}

TEST(Value, NumbersBeyondReachAreToldApart) {
    // A whole number in plain digits has to fit 64 signed bits: 9223372036854775808 is one too
    // many. 1e19 is larger still, but its exponent makes it a double, and a double is out of range
    // when it overflows, as 1e400 does.
    const std::vector<std::pair<const char*, bool>> cases{
        {"[1e400]", true},
        {"[-1e400]", true},
        {"9223372036854775808", true},
        {"-9223372036854775809", true},
        {"123456789012345678901234567890", true},
        {R"({"a":[1,{"b":18446744073709551615}]})", true},
        {"[9223372036854775807,-9223372036854775808,1e19,-1.5e300,0.1]", false},
    };
    for (const auto& [text, beyond] : cases) EXPECT_EQ(parseChecked(text)->hasNumberOutOfRange, beyond) << text;
    // What is written reads back as it was, also beyond the 64-bit integers.
    for (const double big : {0x1p63, -0x1p64, 12345678901234567168.0}) {
        // 0x1p63 in plain digits would be 9223372036854775808, which the table above flags, so it
        // has to be written in a form that reads as a double.
        const auto read = parseChecked(serialise(big));
        EXPECT_FALSE(read->hasNumberOutOfRange) << serialise(big);
        EXPECT_EQ(read->value, big);
    }
}

TEST(Path, TextWithEmptyKeysIsToldApart) {
    for (const char* plain : {"", "a", "a/b", "Users/k1 x"}) EXPECT_TRUE(hasNoEmptyKeys(plain)) << plain;
    for (const char* gappy : {"/", "//", "/a", "a/", "a//b"}) EXPECT_FALSE(hasNoEmptyKeys(gappy)) << gappy;
}

TEST(Value, StaysNormalWhenANodeIsSet) {
    // Each row holds the value before, the path, the new node and the value after. Null deletes,
    // and a parent left empty goes too. Setting below the plain 5 replaces it by an object, but
    // deleting below it changes nothing.
    const std::vector<std::array<const char*, 4>> cases{
        {"null", "a/b", "1", R"({"a":{"b":1}})"},     {R"({"a":{"b":1}})", "a/b", "null", "null"},
        {R"({"z":5})", "a", "1", R"({"a":1,"z":5})"}, {R"({"a":5})", "a/b", "1", R"({"a":{"b":1}})"},
        {R"({"a":5})", "a/b", "null", R"({"a":5})"},  {"[1,2]", "2", "3", "[1,2,3]"},
        {"[1,2]", "0", "null", R"({"1":2})"},         {R"({"1":2})", "0", "1", "[1,2]"},
    };
    for (const auto& [before, path, value, after] : cases) {
        Value node = json(before);
        setAt(node, path, json(value));
        EXPECT_EQ(serialise(node), after) << before << ' ' << path;
    }
}

TEST(Value, FiguresReadAlikeAsNumbersAndAsText) {
    for (const Value& three : {Value(3), Value(3.0), Value("3")}) {
        EXPECT_EQ(asInteger(three), 3);
        EXPECT_EQ(asNumber(three), 3.0);
        EXPECT_EQ(asText(three), "3");
    }
    for (const Value& none : {Value(), Value(3.5), Value("3x"), Value(""), Value(1e30), Value(true), json("[3]")}) {
        EXPECT_EQ(asInteger(none), std::nullopt) << none;
    }
    EXPECT_EQ(asNumber("nan"), std::nullopt);
}

TEST(Path, AnyTextBecomesAValidKey) {
    EXPECT_EQ(safeKey("a.b/c\n"), "a_b_c_");
    EXPECT_TRUE(isValidKey(safeKey("")));
    // The letter takes two bytes in UTF-8 and one is left, so it is dropped whole instead of being
    // cut in half.
    EXPECT_EQ(safeKey(std::string(kMaxKeyBytes - 1, 'a') + "ق"), std::string(kMaxKeyBytes - 1, 'a'));
}

TEST(Query, OrdersByValueThenKeyAndPicksAStretch) {
    // A child without "v" sorts first, then come booleans, numbers and text, with ties settled by
    // key. 9007199254740993 is 2^53 + 1 and would round to its neighbour as a double; the two
    // would then tie and "big" would come before "near".
    const Value node = json(R"({"text":{"v":"a"},"none":{"w":1},"yes":{"v":true},"b":{"v":2},"a":{"v":2},
        "half":{"v":1.5},"big":{"v":9007199254740993},"near":{"v":9007199254740992}})");
    const std::vector<std::pair<Query, const char*>> cases{
        {{.orderBy = "v"}, "none yes half a b near big text "},
        {{.orderBy = "v", .last = 3}, "near big text "},
        {{.orderBy = "v", .startAt = 2, .endAt = 2}, "a b "},
        {{.orderBy = "v", .endAt = 2, .last = 1}, "b "},
        {{.orderBy = "v", .startAt = 1.6, .endAt = 9007199254740992.0}, "a b near "},
        {{.last = 2}, "text yes "},
    };
    for (const auto& [query, expected] : cases) {
        // The query goes through its wire form and back, so a bound that changed on the way would
        // show in the keys.
        const Query received = wire::queryOf(wire::get("a", query)).value();
        std::string keys;
        for (const Child& picked : received.select(node)) keys += picked.key + ' ';
        EXPECT_EQ(keys, expected);
    }
}

TEST(PushKeys, SortInTheOrderMadeEvenWhenTimeStandsOrStepsBack) {
    PushKeys keys(1);
    std::string last;
    for (const std::int64_t now : {61LL, 62LL, 62LL, 62LL, 5LL, 1'800'000'000'000LL}) {
        const std::string key = keys.next(now);
        EXPECT_TRUE(isValidKey(key) && (last.empty() || keyLess(last, key))) << last << ' ' << key;
        last = key;
    }
    EXPECT_NE(PushKeys(1).next(7), PushKeys(2).next(7));
}

TEST(PushKeys, TellTheTimeTheyWereMadeAt) {
    PushKeys keys(3);
    for (const std::int64_t now : {0LL, 62LL, 1'800'000'000'000LL}) EXPECT_EQ(PushKeys::timeOf(keys.next(now)), now);
    const std::string made = PushKeys(4).next(1'800'000'000'000LL);
    // In turn: ordinary text, a key one character short, one with another first character, one too
    // long and one with a foreign character in sixth place.
    for (const std::string& other : {std::string("free"), made.substr(1), "x" + made.substr(1), made + "0",
                                     made.substr(0, 5) + "!" + made.substr(6)}) {
        EXPECT_EQ(PushKeys::timeOf(other), std::nullopt) << other;
    }
}

}  // namespace
}  // namespace qorva::tree
