/*
 * Runs a player's app as a child process and works it by lines of JSON, one request on its
 * standard input for one answer on its standard output. The waiting methods repeat such requests
 * until the app gives the wanted answer or patience runs out, which throws. Starts, restarts and
 * link openings of one player share a profile and a log.
 */
#include "e2e/puppet.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <exception>
#include <iostream>
#include <stdexcept>

#include "harness/real_app.h"

namespace qorva::sim {
namespace {

constexpr int kPollMillis = 100;
constexpr int kLogBytesShown = 4000;

}  // namespace

Puppet::Puppet(const QString& home, std::string name, const std::string& link) : home_(home), name_(std::move(name)) {
    start(link);
}

Puppet::~Puppet() {
    kill();
    QFile log(logFile());
    // The process is dead by now, so the log is complete. It is shown when a test has failed or an
    // exception is passing through.
    if ((std::uncaught_exceptions() > 0 || testing::Test::HasFailure()) && log.open(QIODevice::ReadOnly)) {
        std::cerr << "--- " << name_ << "'s log ends:\n" << log.readAll().right(kLogBytesShown).toStdString();
    }
}

QString Puppet::logFile() const {
    return home_ + "/" + QString::fromStdString(name_) + ".log";
}

void Puppet::launch(QProcess& process, const QString& program, const std::string& link) {
    QProcessEnvironment environment = environmentAt(home_);
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    process.setProcessEnvironment(environment);
    process.setStandardErrorFile(logFile(), QIODevice::Append);
    QStringList arguments{"--verbose", "--profile", QString::fromStdString(name_)};
    if (!link.empty()) arguments << QString::fromStdString(link);
    process.start(QCoreApplication::applicationDirPath() + "/" + program, arguments);
}

void Puppet::start(const std::string& link) {
    launch(process_, "qorva-puppet", link);
}

void Puppet::kill() {
    process_.kill();
    process_.waitForFinished(kPatienceMillis);
}

// The end of its input is what tells the app to quit.
int Puppet::close() {
    process_.closeWriteChannel();
    return exitCodeOf(process_);
}

int Puppet::openLink(const std::string& link) {
    QProcess second;
    launch(second, "qorva", link);
    return exitCodeOf(second);
}

boost::json::value Puppet::exchange(const Texts& words) {
    const std::string request = boost::json::serialize(boost::json::value_from(words));
    process_.write(QByteArray::fromStdString(request + "\n"));
    while (!process_.canReadLine()) {
        // Also fails when the app has died, so a crash shows up as an unanswered request.
        if (!process_.waitForReadyRead(kPatienceMillis)) throw std::runtime_error(name_ + " never answered " + request);
    }
    return boost::json::parse(process_.readLine().toStdString());
}

void Puppet::await(const std::string& what, const std::function<bool()>& condition) {
    // Waiting for the app's end serves as the pause between two tries, and is cut short if the app
    // dies.
    for (const QDeadlineTimer limit(kPatienceMillis); !condition(); process_.waitForFinished(kPollMillis)) {
        if (limit.hasExpired()) throw std::runtime_error(name_ + " waited in vain for " + what);
    }
}

void Puppet::awaitView(const std::string& view) {
    await(view, [&] { return ask({"shows", view}); });
}

void Puppet::awaitScene(const std::string& scene) {
    await(scene, [&] { return ask<std::string>({"scene"}) == scene; });
}

// A tap that isn't possible yet answers false and is tried again; the first that succeeds ends the
// wait, so the button is pressed once.
void Puppet::press(const std::string& button) {
    await(button, [&] { return ask({"tap", button}); });
}

}  // namespace qorva::sim
