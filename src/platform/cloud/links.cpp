#include "platform/cloud/links.h"

#include <QUrlQuery>
#include <utility>

#include "platform/cloud/connection.h"
#include "platform/cloud/errors.h"

namespace qorva::cloud {
namespace {

std::string textField(const tree::Value& answer, std::string_view name) {
    return tree::asText(tree::child(answer, name)).value_or("");
}

}  // namespace

Links::Links(Connection& connection, LinkInbox& opened, std::string webDomain, std::string domainPrefix)
    : connection_(connection),
      opened_(opened),
      webDomain_(std::move(webDomain)),
      domainPrefix_(std::move(domainPrefix)) {}

void Links::shorten(Scope& scope, const LinkParts& parts, Callback<std::string> done, PathLength length) {
    connection_.request({{"op", "shortLink"}, {"link", parts.deepLink}, {"long", length == PathLength::Unguessable}},
                        [prefix = parts.domainPrefix, done = within(scope, std::move(done))](const auto& answer) {
                            if (!answer) return done(answer.error());
                            done(prefix + "/" + textField(*answer, "key"));
                        });
}

std::string Links::longLink(const LinkParts& parts) {
    return parts.domainPrefix + "/?link=" + QByteArray::fromStdString(parts.deepLink).toPercentEncoding().toStdString();
}

void Links::open(const std::string& link) {
    const QUrl url(QString::fromStdString(link).trimmed());
    if (const QUrlQuery query(url); query.hasQueryItem("link")) {
        return receive(QUrl(query.queryItemValue("link", QUrl::FullyDecoded)));
    }
    // A friend may know our server by another name, so the path alone can show a link to be one of its short ones.
    const bool isShort = link.starts_with(domainPrefix_ + "/") || url.path().startsWith("/l/");
    if (!isShort || url.host().toStdString() == webDomain_) return receive(url);

    const std::string key = url.fileName().toStdString();
    connection_.request({{"op", "openLink"}, {"key", key}}, [this, key](const auto& answer) {
        if (!answer) kLog.info("The link cannot be opened: ", answer.error().message);
        // A key is longer than any room's code, so the lobby tells the player of a dead link as of a vanished room.
        receive(
            QUrl(QString::fromStdString(answer ? textField(*answer, "link") : "https://" + webDomain_ + "/" + key)));
    });
}

Subscription Links::onReceived(std::function<void(const QUrl&)> report) {
    if (!opening_) opening_ = opened_.listen([this](const std::string& link) { open(link); });
    return received_.connect(std::move(report));
}

void Links::receive(const QUrl& deepLink) {
    connection_.pump().post([this, deepLink] { received_.emit(deepLink); });
}

}  // namespace qorva::cloud
