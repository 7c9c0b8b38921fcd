#pragma once

#include <QProcess>
#include <boost/json.hpp>
#include <functional>
#include <string>
#include <vector>

namespace qorva::sim {

using Texts = std::vector<std::string>;

// One player's app as a process of its own, in real time: a qorva-puppet on the profile of that name. Whatever does
// not happen in time throws, and a test that fails shows the end of the app's log.
class Puppet {
public:
    Puppet(const QString& home, std::string name, const std::string& link = "");
    ~Puppet();

    const std::string& name() const { return name_; }

    void start(const std::string& link = "");
    void kill();
    // The exit status of an orderly end.
    int close();
    // Runs the real `qorva` with the link on the same profile, and answers with its exit status.
    int openLink(const std::string& link);

    // One of the commands in puppet_main.cpp.
    template <class Answer = bool>
    Answer ask(const Texts& words) {
        return boost::json::value_to<Answer>(exchange(words));
    }
    Texts read(const std::string& view, const std::string& name) { return ask<Texts>({"read", view, name}); }
    Texts cards() { return ask<Texts>({"cards"}); }

    void await(const std::string& what, const std::function<bool()>& condition);
    void awaitView(const std::string& view);
    void awaitScene(const std::string& scene);
    // Waits until it can be pressed.
    void press(const std::string& button);

private:
    void launch(QProcess& process, const QString& program, const std::string& link);
    boost::json::value exchange(const Texts& words);
    QString logFile() const;

    QString home_;
    std::string name_;
    QProcess process_;
};

}  // namespace qorva::sim
