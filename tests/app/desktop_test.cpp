/*
 * Tests the desktop build from outside and from within: some tests start the real program as a
 * child process, others use DesktopHost directly with a local server, the clipboard or a window.
 * Whatever finishes later is awaited through waitFor, which keeps this process's event loop
 * running. The fixture points the data directories at a temporary folder, which the child
 * processes inherit.
 */
#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include "app/desktop_host.h"
#include "app/profile.h"

namespace qorva {
namespace {

// Handles events while it waits, because sockets, processes and windows in this thread make no
// progress otherwise. It gives up after 30 s and checks the condition one last time, so a success
// during the final round still counts.
bool waitFor(const std::function<bool()>& condition) {
    for (const QDeadlineTimer limit(30'000); !condition() && !limit.hasExpired();) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return condition();
}

class DesktopTest : public testing::Test {
protected:
    DesktopTest() {
        for (const char* name : {"XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"}) {
            // Set before a test creates a Profile or starts the program, so that both look in the
            // same folders and neither touches the user's own.
            qputenv(name, home.path().toUtf8());
        }
    }

    int runApp(const QStringList& arguments) {
        QProcess app;
        app.start(QCoreApplication::applicationDirPath() + "/qorva", arguments);
        // Waiting through the event loop, not by blocking on the process, lets this process answer
        // the child, as the handover of a link may need.
        EXPECT_TRUE(waitFor([&] { return app.state() == QProcess::NotRunning; }));
        // Replaces the text of the previous run, so a test must check `complaint` before it calls
        // runApp again.
        complaint = app.readAllStandardError();
        return app.exitCode();
    }

    QTemporaryDir home;
    QByteArray complaint;
};

TEST_F(DesktopTest, AWrongCommandLineGetsOneLineAndAFailure) {
    const QStringList wrong[] = {{"--colour"},
                                 {"--edition", "deluxe"},
                                 {"--profile", "../other"},
                                 {"--server", "ftp://x"},
                                 {"--settings", "/none"},
                                 {"word"}};
    for (const QStringList& arguments : wrong) {
        EXPECT_NE(runApp(arguments), 0) << arguments.front().toStdString();
        // Exactly one line break means one line of explanation, with no usage text or further
        // messages after it.
        EXPECT_EQ(complaint.count('\n'), 1) << complaint.toStdString();
    }
    EXPECT_EQ(runApp({"--help"}), 0);
    EXPECT_EQ(runApp({"--version"}), 0);
}

TEST_F(DesktopTest, ASecondAppOnAProfileIsRefusedButHandsOverItsLink) {
    Profile running("shared");
    // The test process itself plays the first app: it holds the profile while the child processes
    // try to use it.
    ASSERT_TRUE(running.claim());
    std::string received;
    running.receiveLinks([&](const std::string& link) { received = link; });

    // Without a link the second app has nothing to hand over and must fail; with one, below, the
    // same situation counts as success.
    EXPECT_NE(runApp({"--profile", "shared"}), 0);
    EXPECT_THAT(complaint.toStdString(), testing::HasSubstr("in use"));
    EXPECT_EQ(runApp({"--profile", "shared", "https://qorvagame.example.com/abcd"}), 0);
    // The child may have exited before this process has read the link, so the arrival gets a wait
    // of its own.
    EXPECT_TRUE(waitFor([&] { return received == "https://qorvagame.example.com/abcd"; }));
}

TEST_F(DesktopTest, RealHttpReportsErrorStatusesAndBreaksOffLongAnswers) {
    QTcpServer server;
    // With no port given the system picks a free one, which serverPort() reports below.
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    QByteArray answer;
    QObject::connect(&server, &QTcpServer::newConnection, [&] {
        QTcpSocket* client = server.nextPendingConnection();
        // `client` is captured by value because the local pointer is gone by the time data
        // arrives, while `answer` is read by reference so that each fetch can set its own.
        QObject::connect(client, &QTcpSocket::readyRead, [&, client] {
            client->write(answer);
            // Closing marks the end of the body, as the answer carries no length. Qt sends the
            // bytes still waiting before it disconnects.
            client->disconnectFromHost();
        });
    });
    DesktopHost host({});
    const auto fetch = [&](const QByteArray& status, const QByteArray& body) {
        answer = "HTTP/1.0 " + status + "\r\n\r\n" + body;
        std::optional<HttpResponse> response;
        const auto request = host.fetch({"http://127.0.0.1:" + std::to_string(server.serverPort()), 1000},
                                        [&](HttpResponse result) { response = std::move(result); });
        EXPECT_TRUE(waitFor([&] { return response.has_value(); }));
        // If no response came, the expectation above has already failed; the empty one only lets
        // the test carry on.
        return response.value_or(HttpResponse{});
    };
    EXPECT_EQ(fetch("200 OK", "fine").body, "fine");
    EXPECT_FALSE(fetch("404 Not Found", "").ok());
    // The status is a success here, so only the 100,000 bytes of the body can make this fetch
    // fail.
    EXPECT_FALSE(fetch("200 OK", QByteArray(100'000, 'x')).ok());
}

// The desktop has no share sheet: a picture goes to the clipboard, and the share's callback hears whether it did.
TEST_F(DesktopTest, ASharedPictureGoesToTheClipboardAndTheShareHearsOfIt) {
    DesktopHost host({});
    const QString file = home.filePath("shared.png");
    QImage picture(4, 3, QImage::Format_RGB888);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(file));
    std::vector<std::pair<ShareResult, std::string>> heard;
    const auto done = [&heard](ShareResult result, const std::string& app) { heard.emplace_back(result, app); };
    host.share({.picture = file.toStdString(), .done = done});
    host.share({.picture = home.filePath("missing.png").toStdString(), .done = done});
    // Checked without a wait, so both callbacks must have run inside share(). The order shows that
    // the existing file succeeded and the missing one failed.
    EXPECT_THAT(heard, testing::ElementsAre(std::pair(ShareResult::Shared, std::string()),
                                            std::pair(ShareResult::NotShared, std::string())));
}

TEST_F(DesktopTest, APhysicalKeyboardReportsNoHeightWhenAFieldTakesIt) {
    DesktopHost host({});
    QQuickWindow window;
    window.resize(960, 540);
    host.setWindow(window);
    std::vector<std::string> reports;
    const auto listening =
        host.keyboardHeightReported.connect([&](const std::string& height) { reports.push_back(height); });

    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nTextInput { width: 200; height: 40 }", {});
    // The visual parent set below does not own the field. Declared after the window and the
    // engine, this pointer destroys the field before either of them.
    std::unique_ptr<QQuickItem> field(qobject_cast<QQuickItem*>(component.create()));
    ASSERT_TRUE(field) << component.errorString().toStdString();
    field->setParentItem(window.contentItem());
    window.show();
    window.requestActivate();
    // An item gets active focus only in an active window, so focusing it earlier could leave the
    // test without a report.
    ASSERT_TRUE(waitFor([&] { return window.isActive(); }));
    // Shows that opening the window reports nothing, so the single "0" below comes from the focus.
    EXPECT_TRUE(reports.empty());
    field->forceActiveFocus();
    EXPECT_TRUE(waitFor([&] { return !reports.empty(); }));
    EXPECT_THAT(reports, testing::ElementsAre("0"));
}

}  // namespace
}  // namespace qorva
