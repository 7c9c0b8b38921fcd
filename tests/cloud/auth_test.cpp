/*
 * Checks how a user's account comes into being, is kept on the device, gains identities and ends,
 * on a simulated phone against a simulated server. The fixture's helpers turn each call into a
 * wait that runs the world until the answer arrives, so time passes only inside them and in
 * `world.run`. What an account may do is probed by writing to the user's own node. The token file
 * links one start of the app with the next: several tests copy or spoil it and then call
 * `switchOn` to see what the client makes of it.
 */
#include "cloud/cloud_fixture.h"
#include "platform/device/files.h"

namespace qorva::cloud {
namespace {

using enum Provider;

class AuthTest : public CloudTest {
protected:
    Auth& auth() { return cloudOf(phone).auth(); }
    std::filesystem::path tokenFile() { return phone.device().folders().data / "servers/local/account.json"; }

    // Also changes who sits at the phone's browser, so a later request or claim is made for this
    // person until the next call. The credential comes straight from the browser, whereas
    // `requestCredential` below goes through the client.
    Credential credential(Provider provider, const std::string& id, const std::string& email = {}) {
        phone.browser().person = {id, "Player " + id, email};
        return phone.browser().credential(provider);
    }
    Result<Account> link(const Credential& with) {
        return await<Account>([&](auto done) { auth().link(scope, with, done); });
    }
    Result<Credential> requestCredential(Provider provider) {
        return await<Credential>([&](auto done) { auth().requestCredential(scope, provider, done); });
    }
};

TEST_F(AuthTest, AGuestOutlivesAppAndServerAndAnOutageSignsNobodyOut) {
    const Account guest = *signInAsGuest(phone);
    EXPECT_TRUE(guest.isGuest());
    using std::filesystem::perms;
    // The token alone is enough to act as this user, as a later test shows by copying the file, so
    // nobody but the file's owner may read it.
    EXPECT_EQ(std::filesystem::status(tokenFile()).permissions(), perms::owner_read | perms::owner_write);

    server.stop();
    phone.switchOn();
    // The write fails for want of a server, yet the account read from the file must stay: only a
    // refusal by the server may end it.
    EXPECT_FALSE(set(ownNode(phone), 1));
    EXPECT_EQ(auth().currentAccount(), guest);
    server.start();
    EXPECT_TRUE(set(ownNode(phone), 1));
    // Asking for a guest while one is signed in returns the same account and does not make a
    // second.
    EXPECT_EQ(*signInAsGuest(phone), guest);
}

TEST_F(AuthTest, ARefusedTokenSignsOutAndAnUnreadableOneCountsAsNone) {
    const Account guest = *signInAsGuest(phone);
    std::vector<std::string> changes;
    scope.keep(
        auth().onAccountChanged([&](const auto& account) { changes.push_back(account ? account->id : "none"); }));
    // Lets whatever the listener reports on subscribing arrive and be dropped, so that `changes`
    // holds only what follows from the wipe.
    world.run(1);
    changes.clear();
    server.wipe();
    const Account next = *signInAsGuest(phone);
    world.run(1);
    EXPECT_NE(next.id, guest.id);
    EXPECT_THAT(changes, testing::ElementsAre("none", next.id));

    // Half a JSON object, as a file that cannot be parsed. The start after it must go on without
    // an account and not fail.
    writeFileAtomically(tokenFile(), "{\"token\": ");
    phone.switchOn();
    EXPECT_FALSE(auth().currentAccount());
}

TEST_F(AuthTest, SigningOutEndsTheRightsEverywhereAndTheWritesStillWaiting) {
    const std::string own = "QorvaGame/GamesPending/" + signInAsGuest(phone)->id;
    const Reference onGameInstance = cloudOf(phone).database("games1").reference(own);
    ASSERT_TRUE(get(onGameInstance));

    Outcome<Snapshot> first;
    Outcome<std::monostate> queued;
    const Reference notes = ownNode(phone);
    // Neither write is awaited, so no time passes before `signOut` and both are still unanswered.
    // Their outcomes are read only after the two awaited calls below have run the world.
    notes.transact(
        scope, [](Value&) { return Verdict::Commit; }, first.take());
    notes.set(scope, 1, queued.take());
    auth().signOut();

    EXPECT_EQ(codeOf(get(onGameInstance)), ErrorCode::PermissionDenied);
    EXPECT_EQ(codeOf(set(notes, 2)), ErrorCode::PermissionDenied);
    EXPECT_EQ(codeOf(first.result.value()), ErrorCode::WriteCanceled);
    EXPECT_EQ(codeOf(queued.result.value()), ErrorCode::WriteCanceled);
    phone.switchOn();
    EXPECT_FALSE(auth().currentAccount());
}

// A sign-out while the server is away reaches it once the link is back, so that the token opens nothing afterwards.
TEST_F(AuthTest, ASignOutWhileTheServerIsAwayEndsTheTokenOnceItIsBack) {
    ASSERT_TRUE(signInAsGuest(phone));
    // Copied before the sign-out, so that the old token can be tried again from another phone.
    const std::string signedIn = readFile(tokenFile()).value();
    server.stop();
    world.run(1);
    auth().signOut();
    server.start();
    // Awaiting a new sign-in shows that the link is up again, and with it that the sign-out has
    // had its chance to arrive.
    ASSERT_TRUE(signInAsGuest(phone)) << "the line is up again";

    sim::Phone& other = world.addPhone();
    ASSERT_TRUE(writeFileAtomically(other.device().folders().data / "servers/local/account.json", signedIn));
    other.switchOn();
    // The planted token is believed at first, because the client has not yet asked the server. The
    // refused read below is what signs this phone out.
    ASSERT_TRUE(cloudOf(other).auth().currentAccount());
    EXPECT_EQ(codeOf(get(cloudOf(other).database().reference("Users/" + cloudOf(other).auth().currentAccount()->id))),
              ErrorCode::PermissionDenied);
    EXPECT_FALSE(cloudOf(other).auth().currentAccount());
}

TEST_F(AuthTest, LinkingKeepsTheAccountAndOpensItToAnotherDevice) {
    const Account guest = *signInAsGuest(phone);
    phone.browser().person = {"001.abc.002", "Salma", "Salma@Example.org"};
    const Credential apple = *requestCredential(Apple);

    phone.link().cutAt("providers");
    // Has to be scheduled before `link`, which blocks until there is an answer. Its wait runs the
    // world, and so the link is mended three seconds into it.
    scope.invoke("mend", 3, [&] { phone.link().restore(); });
    const Account linked = *link(apple);
    // The account keeps the guest's id, and the address is stored in lower case.
    EXPECT_EQ(linked, (Account{guest.id, "salma@example.org", {{Apple, "001.abc.002", "Salma"}}}));
    // The address is already taken, but by this very account, so the second identity joins the
    // first.
    EXPECT_EQ(link(credential(Google, "7", "salma@example.org"))->identities.size(), 2U);

    server.restart();
    EXPECT_EQ(signIn(world.addPhone(), apple)->id, guest.id);
}

TEST_F(AuthTest, LinkingReportsWhatIsTakenAndLeavesTheAccountAsItWas) {
    const Credential taken = credential(Google, "1", "one@example.org");
    const Account owner = *signIn(world.addPhone(), taken);
    EXPECT_EQ(codeOf(link(credential(Facebook, "2"))), ErrorCode::PermissionDenied);
    signInAsGuest(phone);
    const Account mine = *link(credential(Facebook, "2"));

    // Three refusals with a code each: a second Facebook identity for an account that has one, an
    // address that belongs to `owner` whatever its case, and an identity that is itself `owner`'s.
    EXPECT_EQ(codeOf(link(credential(Facebook, "3"))), ErrorCode{6});
    EXPECT_EQ(codeOf(link(credential(Apple, "4", "ONE@example.org"))), ErrorCode{8});
    EXPECT_EQ(codeOf(link(taken)), ErrorCode{10});
    phone.switchOn();
    EXPECT_TRUE(set(ownNode(phone), 1));
    EXPECT_EQ(auth().currentAccount(), mine);

    // Signing in, unlike linking, may move the phone from one account to another, and the rights
    // must follow.
    EXPECT_EQ(*signIn(phone, taken), owner);
    EXPECT_TRUE(set(ownNode(phone), 1));
}

TEST_F(AuthTest, AnAddressThatTheProviderHasNotVerifiedClaimsNothing) {
    Credential squatter = credential(Google, "1", "one@example.org");
    // The claims describe the browser's present person, so they must be taken before the next
    // `credential` call puts someone else there. The token is signed anew, since a changed claim
    // would spoil the old signature.
    auto claims = phone.browser().claims(Google);
    claims["email_verified"] = false;
    squatter.idToken = sim::signIdentityToken(claims);
    EXPECT_EQ(signIn(phone, squatter)->email, "");
    EXPECT_EQ(signIn(phone, credential(Apple, "2", "one@example.org"))->email, "one@example.org");
}

TEST_F(AuthTest, ABrowserThatBringsNothingEndsTheRequest) {
    phone.browser().notSetUp = {Facebook};
    EXPECT_EQ(codeOf(requestCredential(Facebook)), ErrorCode::ApiNotAvailable);
    phone.browser().conduct = sim::Browser::Conduct::ClosesTheWindow;
    // Still open when the second request starts, because no time passes in between. Both have to
    // end, each with its own callback.
    Outcome<Credential> replaced;
    auth().requestCredential(scope, Google, replaced.take());
    EXPECT_EQ(codeOf(requestCredential(Google)), ErrorCode::Cancelled);
    EXPECT_EQ(codeOf(replaced.result.value()), ErrorCode::Cancelled);
}

}  // namespace
}  // namespace qorva::cloud
