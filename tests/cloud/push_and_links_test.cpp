/*
 * Checks three things that reach an app from outside: push messages, shared room links and the
 * browser's return after signing in. The push tests follow a token through restarts and a change
 * of user, and count the receivers that the server reports. The link tests make short links
 * through the client, then visit them as web pages and open them in newly added phones. Some go
 * behind the client's back, with a raw socket or entries written straight into the server's vault,
 * to see that the server makes its own checks.
 */
#include "cloud/cloud_fixture.h"
#include "server/core/core.h"

namespace qorva::cloud {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using PushTest = CloudTest;

TEST_F(PushTest, MessagesReachTheirAddresseesAndTheTokenStaysWithDeviceAndUser) {
    std::vector<std::string> tokens;
    std::vector<PushMessage> messages;
    // Needed once more after `switchOn`, since the app that starts then has no listeners yet.
    const auto subscribe = [&] {
        scope.keep(cloudOf(phone).push().onToken([&](const std::string& token) { tokens.push_back(token); }));
        scope.keep(cloudOf(phone).push().onMessage([&](const PushMessage& message) { messages.push_back(message); }));
    };
    subscribe();
    sim::Phone& other = world.addPhone();
    scope.keep(cloudOf(other).push().onMessage([](const PushMessage&) {}));
    const std::string first = signInAsGuest(phone)->id;
    signInAsGuest(other);
    world.run(1);
    ASSERT_EQ(tokens.size(), 1U);

    // The tokens have to survive in the server's storage. The three seconds give both phones time
    // to connect again.
    server.restart();
    world.run(3);
    // Without an address the message goes to everyone, here the two phones. With a token, as in
    // the next line, it goes to one.
    EXPECT_EQ(server.push({{"notification", {{"title", "T"}, {"body", "B"}}}}), 2);
    EXPECT_EQ(server.push({{"token", tokens[0]}, {"data", {{"btn_action", "register"}}}}), 1);
    world.run(1);
    ASSERT_EQ(messages.size(), 2U);
    EXPECT_EQ(messages[0].notification->body, "B");
    EXPECT_FALSE(messages[1].notification);
    EXPECT_THAT(messages[1].data, ElementsAre(testing::Pair("btn_action", "register")));

    phone.switchOn();
    subscribe();
    world.run(1);
    // The same token is reported again after the start, because neither the device nor the user
    // has changed.
    EXPECT_THAT(tokens, ElementsAre(tokens[0], tokens[0]));
    EXPECT_EQ(server.push({{"user", first}}), 1);

    cloudOf(phone).auth().signOut();
    signInAsGuest(phone);
    world.run(1);
    EXPECT_NE(tokens.back(), tokens[0]);
    // Neither the former user's id nor the former token may lead to this phone now, so both counts
    // must be 0.
    EXPECT_EQ(server.push({{"user", first}}) + server.push({{"token", tokens[0]}}), 0);
}

TEST_F(PushTest, APlayerCannotSend) {
    std::string answers;
    // A bare connection, since the client offers no call for this. `answers` keeps only the latest
    // text, which after the three requests should be the refusal of the push; the guest sign-in
    // before it shows that being a user is not enough.
    const auto socket =
        server.accept("/db/default",
                      {.opened = [] {}, .received = [&](const std::string& text) { answers = text; }, .closed = [] {}});
    socket->send(R"({"id": 1, "op": "hello", "version": 1, "client": "a-player"})");
    socket->send(R"({"id": 2, "op": "guest"})");
    socket->send(R"({"id": 3, "op": "push"})");
    world.step();
    EXPECT_THAT(answers, HasSubstr("permission-denied"));
}

class LinksTest : public CloudTest {
protected:
    LinkParts partsFor(const std::string& code) {
        return {"https://" + links.webDomain() + "/" + code, links.domainPrefix()};
    }
    Result<std::string> shorten(const LinkParts& parts) {
        return await<std::string>([&](auto done) { links.shorten(scope, parts, done); });
    }
    // Cuts off everything before "/l/", as the server's core is asked without a network. A link
    // without that part makes `substr` throw.
    server::HttpReply visit(const std::string& link) { return server.core().httpGet(link.substr(link.find("/l/"))); }

    // What an app that is started with the link, and has no user yet, makes of it.
    std::string opened(const std::string& link) {
        sim::Phone& friendly = world.addPhone();
        // Delivered before anyone listens, so the link has to be kept until `onReceived` is
        // called. If nothing arrives, the result is an empty string.
        friendly.host().links.deliver(link);
        std::string received;
        const Subscription listener =
            cloudOf(friendly).links().onReceived([&](const QUrl& url) { received = url.toString().toStdString(); });
        world.run(1);
        return received;
    }

    Links& links = cloudOf(phone).links();
};

TEST_F(LinksTest, EveryFormOfARoomLinkLeadsToItsCode) {
    signInAsGuest(phone);
    const LinkParts room = partsFor("k3x9");
    const std::string shortLink = *shorten(room);
    // The short link must be found again after a restart, so it cannot live in memory alone.
    server.restart();
    EXPECT_THAT(room.deepLink, HasSubstr("qorvagame"));
    for (const std::string& link : {shortLink, shortLink + "?from=chat", Links::longLink(room), room.deepLink}) {
        EXPECT_EQ(opened(link), room.deepLink) << link;
    }
    // The brackets belong to the page's markup, so the code has to stand there as the whole text
    // of an element.
    EXPECT_THAT(visit(shortLink).body, HasSubstr(">k3x9<"));
    EXPECT_THAT(visit(Links::longLink(room)).body, HasSubstr(">k3x9<"));
}

TEST_F(LinksTest, LinksRunOutAndCannotBeAbused) {
    EXPECT_EQ(codeOf(shorten(partsFor("k3x9"))), ErrorCode::PermissionDenied);
    signInAsGuest(phone);
    // Only the apps' own room links: the link domain of the settings and a room's code.
    for (const std::string& link : std::vector<std::string>{
             "javascript:alert(1)", "https://evil.example/abcd", "http://" + links.webDomain() + "/abcd",
             "https://" + links.webDomain() + ".evil.example/abcd", "https://" + links.webDomain() + "/FREECOINS",
             "https://" + links.webDomain() + "/abc", "https://" + links.webDomain() + "/abcdef",
             "https://" + links.webDomain() + "/abcd/x", "https://" + links.webDomain() + "/ab<b>",
             "https://" + links.webDomain() + "/abcd?x=1"}) {
        EXPECT_EQ(codeOf(shorten({link, links.domainPrefix()})), ErrorCode::InvalidRequest) << link;
    }
    EXPECT_TRUE(shorten(partsFor("0z9y8")));
    // Only the one accepted link was stored; the refused ones left nothing behind.
    EXPECT_EQ(server.core().vault().keys("links").size(), 1U);
    EXPECT_EQ(visit("/l/../accounts").status, 404U);
    // Nor does the page show a stranger's text: not from a long link, nor from a link that was kept before.
    for (const char* target :
         {"/l/?link=https%3A%2F%2Fevil.example%2Fabcd", "/l/?link=https%3A%2F%2Fqorvagame.example%2FFREE",
          "/l/?link=https%3A%2F%2Fqorvagame.example%2F%3Cb%3Eab"}) {
        EXPECT_EQ(visit(target).status, 404U) << target;
    }
    // Written past the check in `shorten`, with an hour still to live, so the page and the app
    // have to judge the target for themselves.
    server.core().vault().set("links/strangerkey", tree::Object{{"expires", world.clock().unixMillis() + 3'600'000},
                                                                {"link", "https://evil.example/WINNER"}});
    EXPECT_EQ(visit("/l/strangerkey").status, 404U);
    // The stored target is ignored, and the link's own last part is taken as the room code
    // instead.
    EXPECT_EQ(opened(links.domainPrefix() + "/strangerkey"), partsFor("strangerkey").deepLink);
    // Removed so that the count of stored links at the end comes out even.
    server.core().vault().set("links/strangerkey", nullptr);

    const std::string old = *shorten(partsFor("k3x9"));
    server.stop();
    // Eight days go by while the server is down, so it meets the expired links only when it
    // starts.
    world.clock().setUnixMillis(world.clock().unixMillis() + 8 * 24 * 3'600'000);
    server.start();
    // With its entry expired, the short link is treated like an unknown one: its key stands in for
    // the code.
    EXPECT_EQ(opened(old), partsFor(old.substr(old.rfind('/') + 1)).deepLink);
    // The loop ends at the first refusal, and 1000 merely keeps it finite. A single user must be
    // stopped before 100.
    int made = 0;
    while (made < 1000 && shorten(partsFor("abcd"))) ++made;
    EXPECT_LT(made, 100);
    // Equal only if the two links from before the eight days have left the vault.
    EXPECT_EQ(std::ssize(server.core().vault().keys("links")), made);
}

TEST_F(CloudTest, TheSignInRelaySendsTheBrowserOnlyToThisMachine) {
    const auto locationFor = [&](const char* target) { return server.core().httpGet(target).location; };
    // The digits in front of the dash in `state` become the port on the local address.
    EXPECT_EQ(locationFor("/signed-in?code=a&state=5123-x"), "http://127.0.0.1:5123/signed-in?code=a&state=5123-x");
    // Pasted in unchecked, this would make everything before the @ a user name and evil.example
    // the host. The line break in the next case would begin a header of its own. Both get no
    // location at all.
    EXPECT_EQ(locationFor("/signed-in?state=80@evil.example-x"), "");
    EXPECT_EQ(locationFor("/signed-in?state=80-x\r\nSet-Cookie: a"), "");
}

}  // namespace
}  // namespace qorva::cloud
