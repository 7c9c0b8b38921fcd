#include "load/process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <ctime>
#include <fstream>
#include <system_error>

namespace qorva::load {
namespace {

void check(bool succeeded, const char* what) {
    if (!succeeded) throw std::system_error(errno, std::generic_category(), what);
}

}  // namespace

TempFolder::TempFolder() {
    std::string name = std::filesystem::temp_directory_path() / "qorva-XXXXXX";
    check(mkdtemp(name.data()), "mkdtemp");
    path_ = name;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

Process::Process(std::vector<std::string> arguments, std::optional<User> as) {
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    std::array<int, 2> ends{};
    check(pipe2(ends.data(), O_CLOEXEC) == 0, "pipe");
    id_ = fork();
    check(id_ >= 0, "fork");
    if (id_ == 0) {
        dup2(ends[1], STDOUT_FILENO);
        if (as && (chdir("/") != 0 || setgid(as->gid) != 0 || setuid(as->uid) != 0)) _exit(126);
        prctl(PR_SET_PDEATHSIG, SIGKILL);  // After the change of user, which would clear it.
        execvp(argv[0], argv.data());
        _exit(127);
    }
    close(ends[1]);
    output_ = ends[0];
}

Process::~Process() {
    stop(SIGKILL);
    close(output_);
}

std::string Process::readLine() {
    std::string line;
    for (char byte = 0; read(output_, &byte, 1) == 1 && byte != '\n';) line += byte;
    return line;
}

int Process::wait() {
    if (!status_) {
        int status = 0;
        waitpid(id_, &status, 0);
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    return *status_;
}

int Process::stop(int signal) {
    if (!status_) kill(id_, signal);
    return wait();
}

double Process::cpuSeconds() const {
    clockid_t clock{};
    timespec time{};
    check(clock_getcpuclockid(id_, &clock) == 0 && clock_gettime(clock, &time) == 0, "processor time");
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

double Process::residentBytes() const {
    double total = 0;
    double resident = 0;
    std::ifstream("/proc/" + std::to_string(id_) + "/statm") >> total >> resident;
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE));
}

}  // namespace qorva::load
