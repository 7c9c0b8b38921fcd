/*
 * Puts the client together and hands out one Database per socket address, made at the first
 * request for it. Auth sends each token through passOn, which keeps it for instances made later
 * and gives it to those already there. Operator instances live in a map of their own, which passOn
 * leaves alone, so they keep the operator's token.
 */
#include "platform/cloud/cloud.h"

#include <QUrl>

#include "platform/cloud/connection.h"
#include "tree/path.h"
#include "tree/wire.h"

namespace qorva::cloud {
namespace {

std::string socketAddress(const std::string& server, std::string_view address) {
    const bool isName = address.find("://") == std::string_view::npos;
    QUrl url(QString::fromStdString(isName ? server + "/db/" + std::string(address) : std::string(address)));
    if (url.path().size() <= 1) url.setPath("/db/" + url.host().section('.', 0, 0));
    url.setScheme(url.scheme() == "http" || url.scheme() == "ws" ? "ws" : "wss");
    return url.toEncoded(QUrl::StripTrailingSlash).toStdString();
}

// A folder for each server: a token is never shown to another one, and trying another one costs nobody their account.
std::filesystem::path secretsFolder(const std::filesystem::path& dataFolder, const Settings& settings) {
    const std::string host = QUrl(QString::fromStdString(settings.server())).host().toStdString();
    return dataFolder / "servers" / (settings.serverIsLocal() ? "local" : tree::safeKey(host));
}

std::string linkPrefix(const Settings& settings) {
    const std::string prefix = settings.text("link_prefix");
    return prefix.empty() ? settings.server() + "/l" : prefix;
}

}  // namespace

// Members are built in the order of their declaration: default_ needs server_, pump_ and
// databases_, and auth_ may call passOn while it is being built, which needs token_ and
// databases_.
Cloud::Cloud(Clock& clock, Backend& backend, const Settings& settings, const std::filesystem::path& dataFolder,
             LinkInbox& openedLinks)
    : backend_(backend),
      server_(settings.server()),
      pump_(clock),
      default_(database(tree::wire::kDefaultInstance)),
      auth_(*default_.connection_, backend, SecretFile(secretsFolder(dataFolder, settings) / "account.json"),
            std::bind_front(&Cloud::passOn, this)),
      push_(*default_.connection_, auth_, SecretFile(secretsFolder(dataFolder, settings) / "push-token")),
      links_(*default_.connection_, openedLinks, settings.text("link_domain"), linkPrefix(settings)) {
    default_.connection_->endTokensOnSignOut();
}

Database& Cloud::database(std::string_view address) {
    const std::string url = socketAddress(server_, address);
    // Entries of a std::map stay where they are, so the references handed out, default_ among
    // them, outlive later insertions.
    const auto [entry, isNew] = databases_.try_emplace(url, pump_, backend_, url);
    if (isNew) entry->second.connection_->actAs(token_);
    return entry->second;
}

Database& Cloud::operatorDatabase(std::string_view address, const std::string& operatorToken) {
    const std::string url = socketAddress(server_, address);
    Database& database = operatorDatabases_.try_emplace(url, pump_, backend_, url).first->second;
    database.connection_->actAs(operatorToken);
    return database;
}

void Cloud::passOn(const std::string& token, Auth::Change change) {
    token_ = token;
    for (auto& [url, database] : databases_) {
        // Cancelled before the new token goes out, so that the old account's writes are not sent
        // under another's name.
        if (change == Auth::Change::Left) database.cancelWrites();
        if (change == Auth::Change::Renewed) {
            database.connection_->renewToken(token);
        } else {
            database.connection_->actAs(token);
        }
    }
}

}  // namespace qorva::cloud
