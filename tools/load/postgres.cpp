#include "load/postgres.h"

#include <pwd.h>
#include <unistd.h>

#include <thread>

namespace qorva::load {
namespace {

namespace fs = std::filesystem;

// Debian keeps the server's programs off the PATH.
std::string program(const std::string& name) {
    std::error_code none;
    for (const auto& version : fs::directory_iterator("/usr/lib/postgresql", none)) {
        if (fs::exists(version.path() / "bin" / name)) return version.path() / "bin" / name;
    }
    return name;
}

}  // namespace

Postgres::Postgres() {
    if (geteuid() == 0) {  // It refuses to run as root.
        const passwd* nobody = getpwnam("nobody");
        if (!nobody || chown(folder_.path().c_str(), nobody->pw_uid, nobody->pw_gid) != 0) {
            throw std::runtime_error("no user to run PostgreSQL as");
        }
        user_ = {nobody->pw_uid, nobody->pw_gid};
    }
    Process initdb({program("initdb"), "--pgdata", folder_.path() / "data", "--username=qorva", "--auth=trust",
                    "--encoding=UTF8", "--no-locale", "--no-sync"},
                   user_);
    if (initdb.wait() != 0) throw std::runtime_error("initdb failed; is PostgreSQL installed?");
    start();
}

std::string Postgres::url() const {
    return "postgresql:///postgres?user=qorva&port=5432&host=" + folder_.path().string();
}

void Postgres::crash() {
    if (process_) process_->stop(SIGQUIT);
    process_.reset();
}

void Postgres::start() {
    process_.emplace(std::vector<std::string>{program("postgres"), "-D", folder_.path() / "data", "-k", folder_.path(),
                                              "--port=5432", "--listen_addresses=", "--log_min_messages=panic"},
                     user_);
    for (int attempt = 0; Process({program("pg_isready"), "--quiet", "--dbname", url()}).wait() != 0; ++attempt) {
        if (attempt == 1200) throw std::runtime_error("PostgreSQL did not start");
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

}  // namespace qorva::load
