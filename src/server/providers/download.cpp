/*
 * Fetches a page with OpenSSL's HTTP client. The URL is checked and split, OpenSSL connects and
 * sends the request, calling withTls() for the TLS layer, and readAll() collects the body. Each
 * failure ends in download() as one line in the log and no value.
 */
#include "server/providers/download.h"

#include <openssl/err.h>
#include <openssl/http.h>
#include <openssl/ssl.h>

#include <array>
#include <ctime>
#include <regex>

#include "server/log.h"
#include "server/providers/openssl.h"

namespace qorva::server {
namespace {

constexpr int kTimeoutSeconds = 8;
constexpr std::size_t kMaxBytes = 256 * 1024;

struct Address {
    bool secure;
    std::string host;
    std::string port;
    std::string path;
};

std::optional<Address> parseAddress(const std::string& url) {
    std::smatch parts;
    if (!std::regex_match(url, parts, std::regex(R"(http(s?)://([-.\w]+)(?::(\d+))?(/\S*))"))) return std::nullopt;
    const bool secure = parts.length(1) > 0;
    if (!secure && parts[2] != "127.0.0.1" && parts[2] != "localhost") return std::nullopt;
    return Address{secure, parts[2], parts[3].matched ? parts.str(3) : secure ? "443" : "80", parts[4]};
}

// OpenSSL's hook for putting TLS on top of the connection that it has made.
BIO* withTls(BIO* connection, void* host, int connecting, int wanted) {
    // OpenSSL calls the hook again when it closes the connection, with `connecting` zero; there is
    // nothing to add then.
    if (!connecting || !wanted) return connection;
    const Owned<SSL_CTX, SSL_CTX_free> context(SSL_CTX_new(TLS_client_method()));
    if (!context || SSL_CTX_set_default_verify_paths(context.get()) != 1) return nullptr;
    SSL_CTX_set_verify(context.get(), SSL_VERIFY_PEER, nullptr);
    // Some servers close without TLS's closing message; this makes that the end of the body
    // instead of an error.
    SSL_CTX_set_options(context.get(), SSL_OP_IGNORE_UNEXPECTED_EOF);
    // The session takes its own reference to the context, so the context may be released on
    // return.
    OwnedBio tls(BIO_new_ssl(context.get(), 1));
    SSL* session = nullptr;
    if (tls) BIO_get_ssl(tls.get(), &session);
    if (!session || SSL_set1_host(session, static_cast<const char*>(host)) != 1) return nullptr;
    SSL_set_tlsext_host_name(session, host);
    return BIO_push(tls.release(), connection);
}

std::optional<std::string> readAll(BIO& body, std::time_t deadline) {
    std::string text;
    std::array<char, 4096> block{};
    // A body of exactly kMaxBytes still passes; one byte more leaves the loop and gives nothing.
    while (text.size() <= kMaxBytes) {
        const int count = BIO_read(&body, block.data(), block.size());
        if (count > 0) {
            text.append(block.data(), count);
        } else if (!BIO_should_retry(&body)) {
            return text;
        } else if (BIO_wait(&body, deadline, 100) <= 0) {
            break;
        }
    }
    return std::nullopt;
}

std::optional<std::string> get(Address address) {
    // Taken before the transfer, so that time spent on connecting also counts against waiting for
    // the body.
    const std::time_t deadline = std::time(nullptr) + kTimeoutSeconds;
    const OwnedBio body(OSSL_HTTP_transfer(nullptr, address.host.c_str(), address.port.c_str(), address.path.c_str(),
                                           address.secure, "", nullptr, nullptr, nullptr, withTls, address.host.data(),
                                           0, nullptr, nullptr, nullptr, nullptr, 0, kMaxBytes, kTimeoutSeconds, 0));
    return body ? readAll(*body, deadline) : std::nullopt;
}

}  // namespace

std::optional<std::string> download(const std::string& url) {
    const auto address = parseAddress(url);
    auto page = address ? get(*address) : std::nullopt;
    if (!page) {
        const char* reason = address ? ERR_reason_error_string(ERR_peek_error()) : "not an https address";
        log(LogLevel::Warning, "cannot fetch " + url + ": " + (reason ? reason : "no answer"));
    }
    // Empties this thread's error queue, so that a later failure is not explained by an old error.
    ERR_clear_error();
    return page;
}

}  // namespace qorva::server
