/*
 * Checks the helpers around stored data and names: qSerializer's round trip through Preferences
 * and its refusal of damaged text, the server links that HelpFunctions builds from Settings, the
 * search for a child object, and the handling of short texts. The BareStage fixture supplies the
 * device and builds the scene objects.
 */
#include <gtest/gtest.h>

#include <QUrl>

#include "records/help_functions.h"
#include "records/q_serializer.h"
#include "records/random_id_generator.h"
#include "support/bare_stage.h"

namespace qorva {
namespace {

using RecordsTest = BareStage;

TEST_F(RecordsTest, StoredRecordsReadBackEqual) {
    Preferences& preferences = device.preferences();
    EXPECT_FALSE(qSerializer::Load<User>(preferences, "MyUser"));

    User user("سارة", std::nullopt, "u1", -5);
    // 2^53 + 1 is the first whole number a double can't hold, so it comes back equal only if it
    // never passes through one.
    user.coins_weekly = (std::int64_t{1} << 53) + 1;
    user.photo = "";
    qSerializer::Save(preferences, "MyUser", user);
    EXPECT_EQ(qSerializer::Load<User>(preferences, "MyUser"), user);

    Game game;
    for (const char* id : {"d", "b", "c", "a"}) game.players.emplace_back(true).id = id;
    game.handcards = {{"d", Map{{"h10", "h10"}}}, {"odd", Map{{"real", 1.5}, {"flag", true}, {"whole", 7}}}};
    qSerializer::Save(preferences, "gametoplay", game);
    EXPECT_EQ(qSerializer::Load<Game>(preferences, "gametoplay"), game);
}

TEST_F(RecordsTest, ADamagedRecordIsAnErrorAndItsTextStays) {
    const std::string whole = qSerializer::encode(User());
    // In turn: text that isn't base64, no text, a record cut in half, a Game under the User's key,
    // a word for a number, a number far beyond 64 bits, and nesting that can exhaust the stack of
    // a recursive parser.
    const std::string damaged[] = {
        "not base64!",
        "",
        qSerializer::toBase64(whole.substr(0, whole.size() / 2)),
        qSerializer::toBase64(qSerializer::encode(Game())),
        qSerializer::toBase64(R"({"User": {"coins": "many"}})"),
        qSerializer::toBase64(R"({"User": {"level": 1e30}})"),
        qSerializer::toBase64(std::string(100'000, '[')),
    };
    for (const std::string& text : damaged) {
        device.preferences().setString("MyUser", text);
        EXPECT_THROW(qSerializer::Load<User>(device.preferences(), "MyUser"), qSerializer::Error);
        EXPECT_EQ(device.preferences().getString("MyUser"), text);
    }
}

TEST_F(RecordsTest, AServerNameNeverLeadsOutsideTheDomain) {
    Settings settings;
    EXPECT_EQ(HelpFunctions::getPlayingServerLink(settings, "../x?y"), settings.server() + "/db/xy");

    settings.set("database_domain", ".games.example.com");
    EXPECT_EQ(HelpFunctions::getPlayingServerLink(settings, "s"), "https://s.games.example.com/");
    EXPECT_EQ(HelpFunctions::getPlayingServerLink(settings, "default"), settings.server() + "/db/default");
    // Put straight before the domain, a slash, # or backslash would end the host early, and a@
    // would become user information; so the host is checked after parsing, not in the text.
    for (const char* name : {"evil.org/", "evil.org#", "a@evil.org:1/", "evil.org\\", "evil。org？"}) {
        const QUrl link(QString::fromStdString(HelpFunctions::getPlayingServerLink(settings, name)));
        EXPECT_TRUE(link.host().endsWith(".games.example.com")) << name;
    }
    settings.set("environment", "test");
    EXPECT_EQ(HelpFunctions::getPlayingServerLink(settings, "s"), "https://ts.games.example.com/");
}

TEST_F(RecordsTest, AnInstanceOfItsOwnHoldsOverTheDomainForItsCleanedName) {
    Settings settings;
    settings.set("database_domain", ".games.example.com");
    settings.set("instance.games1", "https://games1.example.org/db/games1");
    // All four lose their slashes, dots and spaces and become games1, the name under which the
    // instance is looked up.
    for (const char* name : {"games1", "games1/", "../games1", "ga mes1"})
        EXPECT_EQ(HelpFunctions::getPlayingServerLink(settings, name), "https://games1.example.org/db/games1") << name;
    EXPECT_EQ(HelpFunctions::getPlayingServerLink(settings, "games2"), "https://games2.games.example.com/");
}

TEST_F(RecordsTest, TheLastChildOfANameIsFoundEvenWhenSwitchedOff) {
    SceneObject& parent = add("points");
    EXPECT_EQ(HelpFunctions::getchildwithname(parent, "points"), &parent);
    add("points", &parent);
    // The last match sits one level deeper, under a child with an empty name, so the search must
    // go below the direct children.
    SceneObject& last = add("points", &add("", &parent));
    last.setActive(false);
    EXPECT_EQ(HelpFunctions::getchildwithname(parent, "points"), &last);
    EXPECT_EQ(HelpFunctions::getchildwithname(parent, "Points"), nullptr);
}

TEST_F(RecordsTest, NumbersNamesAndCodesAreReadCutAndDrawnSafely) {
    for (const Text& text : {Text(), Text(""), Text("abc"), Text("1.5x")})
        EXPECT_EQ(HelpFunctions::getFloatValue(text), 0);
    EXPECT_EQ(HelpFunctions::getFloatValue("1.41"), HelpFunctions::AppVersion);

    // Lengths count letters as a reader sees them: the two Arabic letters keep their vowel signs
    // and the thumb its skin tone, though each takes more than one code point.
    EXPECT_EQ(HelpFunctions::cutText("مُحَمَّد", 2), "مُحَ");
    EXPECT_EQ(HelpFunctions::cutText("a👍🏽b", 2), "a👍🏽");
    EXPECT_EQ(HelpFunctions::cutText("ab", 10), "ab");
    EXPECT_EQ(HelpFunctions::textLength("a👍🏽b"), 3);

    const std::string code = RandomIdGenerator::GetBase36(device.random(), 2000);
    // With 2000 draws, the chance that one of the 36 characters never turns up is negligible.
    EXPECT_EQ(std::set(code.begin(), code.end()).size(), 36U);
    EXPECT_EQ(code.find_first_not_of("0123456789abcdefghijklmnopqrstuvwxyz"), std::string::npos);
}

}  // namespace
}  // namespace qorva
