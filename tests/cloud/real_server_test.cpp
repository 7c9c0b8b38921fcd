// The desktop backend over real sockets, against the real qorva-server and the OpenID Connect provider in oidc/.
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QSslConfiguration>
#include <QThread>
#include <QUrlQuery>

#include "cloud/cloud_fixture.h"
#include "platform/cloud/desktop/desktop_backend.h"
#include "server/providers/download.h"

namespace qorva::cloud {
namespace {

using testing::HasSubstr;
using testing::Not;

// A program that runs until the test ends, and says on its first line that it is ready.
class Daemon {
public:
    // Runs when a test throws as well, so the program does not outlive the fixture and hold on to
    // its port or its data.
    ~Daemon() { kill(); }

    // Blocks until a whole line has come on standard output, and answers with it. It may be called
    // again after kill(), which is how a test restarts the server.
    QString start(const QString& program, const QStringList& arguments) {
        process_.start(program, arguments);
        while (!process_.canReadLine()) {
            // The minute counts for each wait for more output, not for the whole start. The wait
            // also fails when the program ends early, and the exception then carries what it wrote
            // to standard error.
            if (!process_.waitForReadyRead(60'000)) throw std::runtime_error("it did not start: " + log());
        }
        return process_.readLine().trimmed();
    }
    void kill() {
        process_.kill();
        process_.waitForFinished();
    }
    // Reading drains the buffer: a second call gives only what was written after the first.
    std::string log() { return process_.readAllStandardError().toStdString(); }

private:
    QProcess process_;
};

// A failure here is recorded but does not throw, so the caller goes on with whatever the program
// printed.
std::string outputOf(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(60'000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return process.readAllStandardOutput().toStdString();
}

class RealServerTest : public testing::Test {
protected:
    // The first start finds address empty, so port(0) yields 0 and the system picks a free port.
    // The server names its address in the last word of its first line. A later start reads the
    // port from there and takes the same data folder, so an app that is still running finds the
    // server again where it was.
    void startServer(const QStringList& options = {}) {
        const QStringList fixed{"--data", folder.filePath("server"), "--port", QString::number(address.port(0)),
                                "--verbose"};
        address = server.start(serverProgram, fixed + options).section(' ', -1);
        settings.set("server", address.toString().toStdString());
    }

    // Called a second time, this is a restart of the app: new objects over the same settings and
    // the same folder.
    void startApp() {
        // The cloud is built on the backend, so it has to go before emplace destroys the old one.
        cloud.reset();
        backend.emplace(settings,
                        [this](const std::string& url) { return browser(QUrl(QString::fromStdString(url))); });
        cloud.emplace(clock, *backend, settings, folder.filePath("app").toStdString(), opened);
    }

    // The app lives in this process and moves only while events are processed here, so every wait
    // has to go through this loop. The limit is measured in real time, not on the test's clock. A
    // condition that already holds returns at once, without handling a single event.
    void runUntil(const std::function<bool()>& condition) {
        QElapsedTimer waited;
        for (waited.start(); !condition(); QThread::msleep(4)) {
            if (waited.hasExpired(120'000)) throw std::runtime_error("waited in vain");
            QCoreApplication::processEvents();
            // Slower than real time, so that no deadline passes on a busy machine.
            clock.advance(0.001);
        }
    }

    // Turns a call that answers through a callback into one that returns its result. T has to be
    // named by the caller, as it can't be deduced from a lambda.
    template <class T>
    Result<T> await(const std::function<void(Callback<T>)>& start) {
        Outcome<T> outcome;
        start(outcome.take());
        runUntil([&] { return outcome.result.has_value(); });
        return *outcome.result;
    }

    Result<Account> signInAsGuest() {
        return await<Account>([&](auto done) { cloud->auth().signInAsGuest(scope, done); });
    }

    const QString serverProgram = QCoreApplication::applicationDirPath() + "/qorva-server";
    // Declared before the server, so that the server is dead by the time its data folder is
    // removed.
    QTemporaryDir folder;
    Daemon server;
    QUrl address;
    Settings settings;
    // Starts at the real time, because the servers are processes of their own and go by the
    // system's clock.
    Clock clock{QDateTime::currentMSecsSinceEpoch()};
    LinkInbox opened;
    std::function<bool(QUrl)> browser;
    std::optional<DesktopBackend> backend;
    std::optional<Cloud> cloud;
    // Declared last and so destroyed first: what it holds is let go while the cloud, the backend
    // and the clock still exist.
    Scope scope{clock};
};

TEST_F(RealServerTest, AGuestCarriesOnThroughAKilledServerAndHearsTheOperator) {
    startServer();
    startApp();
    const std::string id = signInAsGuest()->id;
    // The new app does not sign in again; it has to carry on as the guest from what the first one
    // left behind.
    startApp();
    // A record begins with its coins; the counter is a key that the owner may write as they like.
    bool made = false;
    // A refused write leaves made false, and the wait below then throws.
    cloud->database().reference("Users/" + id).set(scope, Value{{"coins", 100}}, [&](const auto& status) {
        made = status.ok();
    });
    runUntil([&] { return made; });
    const Reference count = cloud->database().reference("Users/" + id + "/lastOpen");
    std::int64_t heard = 0;
    std::string token;
    std::optional<PushMessage> message;
    scope.keep(count.onValue([&](const auto& value) { heard = value->integer().value_or(0); }));
    scope.keep(cloud->push().onMessage([&](const PushMessage& pushed) { message = pushed; }));
    scope.keep(cloud->push().onToken([&](const std::string& given) { token = given; }));

    int successes = 0;
    // All twenty are started without waiting for one another. The server is killed once five have
    // succeeded, which leaves up to fifteen to be finished after the restart. The counter goes
    // from missing, read as 0, to 20: a lost increment would leave it at 19, and one applied twice
    // would make it 21.
    for (int i = 0; i < 20; ++i) {
        const auto increment = [](Value& node) {
            node = tree::asInteger(node).value_or(0) + 1;
            return Verdict::Commit;
        };
        count.transact(scope, increment, [&](const auto& result) { successes += result.ok(); });
    }
    runUntil([&] { return successes >= 5; });
    server.kill();
    startServer();
    // The push below has to reach one device, so the app's token is awaited too.
    runUntil([&] { return successes == 20 && !token.empty(); });
    EXPECT_EQ(heard, 20);

    // The same program, run as an operator's command on the data folder of the running server. The
    // Arabic title shows that text beyond ASCII survives the command line and the socket, and the
    // button arrives under the key btn_text.
    EXPECT_THAT(outputOf(serverProgram, {"--data", folder.filePath("server"), "push", "--user", id.c_str(), "--title",
                                         "بطولة", "--button", "next"}),
                HasSubstr("reached: 1"));
    runUntil([&] { return message.has_value(); });
    EXPECT_EQ(message->notification->title, "بطولة");
    EXPECT_THAT(message->data, testing::ElementsAre(testing::Pair("btn_text", "next")));

    const LinkParts room{"https://qorvagame.example/k3x9", cloud->links().domainPrefix()};
    const std::string link = *await<std::string>([&](auto done) { cloud->links().shorten(scope, room, done); });
    // The short link is fetched as a plain web page, which has to show the last part of the room's
    // address.
    EXPECT_THAT(server::download(link).value_or(""), HasSubstr(">k3x9<"));
}

TEST_F(RealServerTest, TlsIsSpokenOnlyWithACertificateThatIsTrustedAndNamesTheHost) {
    const QString certificate = folder.filePath("certificate.pem");
    const QString key = folder.filePath("key.pem");
    // The certificate signs itself and names only localhost. The key has no passphrase, so the
    // server can read it unattended.
    outputOf("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=localhost", "-addext",
                         "subjectAltName=DNS:localhost", "-keyout", key, "-out", certificate});
    startServer({"--tls-cert", certificate, "--tls-key", key});
    const std::string port = std::to_string(address.port());
    // Replaces the address that startServer stored, so that the app asks for the name in the
    // certificate.
    settings.set("server", "https://localhost:" + port);
    startApp();

    // Whichever callback comes first decides. The socket is declared after open and so is
    // destroyed before it, as its callbacks write to that variable.
    const auto opens = [&](const std::string& host) {
        std::optional<bool> open;
        const auto socket = backend->connect("wss://" + host + ":" + port + "/db/default",
                                             {.opened = [&] { open = true; }, .closed = [&] { open = false; }});
        runUntil([&] { return open.has_value(); });
        return *open;
    };
    EXPECT_FALSE(opens("localhost"));
    EXPECT_FALSE(server::download("https://localhost:" + port + "/health"));

    QSslConfiguration trust = QSslConfiguration::defaultConfiguration();
    trust.addCaCertificates(certificate);
    QSslConfiguration::setDefaultConfiguration(trust);
    // Qt's default configuration covers Qt's own connections. This variable is where OpenSSL looks
    // for trusted certificates, for code that doesn't go through Qt.
    qputenv("SSL_CERT_FILE", certificate.toUtf8());
    EXPECT_TRUE(signInAsGuest());
    EXPECT_THAT(server::download("https://localhost:" + port + "/health").value_or(""), HasSubstr("ok"));
    // The certificate is trusted by now, so only the host name, which it doesn't contain, can be
    // the reason for a refusal.
    EXPECT_FALSE(opens("127.0.0.1"));
    EXPECT_FALSE(server::download("https://127.0.0.1:" + port + "/health"));
    // The environment belongs to the whole process, so later tests would inherit the variable.
    qunsetenv("SSL_CERT_FILE");
}

class RealProviderTest : public RealServerTest {
protected:
    // The provider comes first, because its first line is the issuer from which the server's
    // options and the app's endpoints are made. The client id has to be the same on both sides.
    void SetUp() override {
        const std::string issuer = provider.start("node", {QORVA_TEST_PROVIDER}).toStdString();
        startServer({"--google-client-id", "qorva", "--google-issuer", issuer.c_str(), "--google-keys-url",
                     (issuer + "/jwks").c_str()});
        settings.set("google.client_id", "qorva");
        settings.set("google.authorization_endpoint", issuer + "/auth");
        settings.set("google.token_endpoint", issuer + "/token");
        startApp();
    }

    // A browser in which `person` is at the keyboard: it keeps cookies and follows redirects, the last of which
    // leads to the app. `tamper` may first change the address that it is given.
    Result<Credential> visitAs(const char* person, const std::function<void(QUrlQuery&)>& tamper = {}) {
        // A new manager has no cookies, so nobody is still signed in at the provider from an
        // earlier visit.
        QNetworkAccessManager network;
        browser = [&](QUrl page) {
            QUrlQuery query(page);
            if (tamper) tamper(query);
            page.setQuery(query);
            QNetworkRequest request(page);
            request.setRawHeader("x-person", person);
            // Nothing waits for the reply here. The visit moves on while await processes events,
            // which also lets the app receive the redirect.
            network.get(request);
            return true;
        };
        return await<Credential>([&](auto done) { cloud->auth().requestCredential(scope, Provider::Google, done); });
    }

    Result<Account> signIn(const Credential& credential) {
        return await<Account>([&](auto done) { cloud->auth().signIn(scope, credential, done); });
    }

    Daemon provider;
};

// Global because Qt takes the message handler as a plain function pointer, so the lambda can't
// capture anything.
std::string appLog;

TEST_F(RealProviderTest, AGuestLinksAProviderAndSignsInWithItLaterAndNoTokenIsLogged) {
    QLoggingCategory::setFilterRules("qorva.*=true");
    const auto handler =
        qInstallMessageHandler([](auto, const auto&, const QString& line) { appLog += line.toStdString(); });

    // Linking has to keep the guest's id. Omar then gets another id, while Salma comes back to
    // this one.
    const std::string id = signInAsGuest()->id;
    const Credential first = *visitAs("salma");
    EXPECT_EQ(*await<Account>([&](auto done) { cloud->auth().link(scope, first, done); }),
              (Account{id, "salma@example.org", {{Provider::Google, "salma", "Player salma"}}}));
    cloud->auth().signOut();
    EXPECT_NE(signIn(*visitAs("omar"))->id, id);
    EXPECT_EQ(signIn(*visitAs("salma"))->id, id);
    // The token is the genuine one from the first visit; only the nonce differs.
    EXPECT_EQ(codeOf(signIn({first.provider, first.idToken, "a thief's nonce"})), ErrorCode::InvalidCredential);
    server.kill();
    // Waiting for this line proves that the app's messages do reach appLog. Otherwise the check
    // below would also pass on an empty log.
    runUntil([] { return appLog.find("disconnected") != std::string::npos; });

    qInstallMessageHandler(handler);
    QLoggingCategory::setFilterRules("");
    // Every JWT, ours and the provider's, begins so.
    EXPECT_THAT(appLog + server.log(), Not(testing::AnyOf(HasSubstr("eyJ"), HasSubstr(first.nonce))));
}

TEST_F(RealProviderTest, RefusalsForgedRedirectsAndAnotherAppsTokensSignNobodyIn) {
    EXPECT_EQ(codeOf(visitAs("nobody")), ErrorCode::Cancelled);
    EXPECT_FALSE(cloud->auth().isConfigured(Provider::Facebook));

    // A page that calls the app's port without knowing the state is ignored, and the real visit goes through.
    QNetworkAccessManager stranger;
    EXPECT_TRUE(visitAs("salma", [&](const QUrlQuery& query) {
        const QString app = query.queryItemValue("redirect_uri", QUrl::FullyDecoded);
        EXPECT_GT(QUrl(app).port(), 1023) << "only root may listen there";
        QNetworkReply* reply = stranger.get(QNetworkRequest(app + "?state=guessed&code=planted"));
        // The app's port is served by this same process, so events have to be processed for it to
        // answer. Waiting here also makes sure that the planted call comes before the real one.
        runUntil([&] { return reply->isFinished(); });
    }));

    // A code that was issued for another verifier buys nothing.
    const auto swapChallenge = [](QUrlQuery& query) {
        query.removeQueryItem("code_challenge");
        // 43 characters are the length of a SHA-256 digest in unpadded base64url (32 bytes), so
        // the challenge is well formed but doesn't belong to the app's verifier.
        query.addQueryItem("code_challenge", QString(43, 'x'));
    };
    EXPECT_EQ(codeOf(visitAs("salma", swapChallenge)), ErrorCode::InvalidCredential);

    // The provider now issues a token for another-app, while the server still expects qorva.
    settings.set("google.client_id", "another-app");
    startApp();
    EXPECT_EQ(codeOf(signIn(*visitAs("salma"))), ErrorCode::InvalidCredential);
    EXPECT_FALSE(cloud->auth().currentAccount());
}

}  // namespace
}  // namespace qorva::cloud
