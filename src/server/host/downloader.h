// Fetches pages on threads of its own, so that a slow provider holds no game up.
#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/thread_pool.hpp>

#include "server/providers/download.h"
#include "server/providers/identity_verifier.h"

namespace qorva::server {

class Downloader {
public:
    // The results come back on `io`.
    explicit Downloader(boost::asio::io_context& io) : io_(io) {}

    FetchPage fetcher() {
        return [this](const std::string& url, const auto& done) {
            boost::asio::post(threads_,
                              [this, url, done] { boost::asio::post(io_, std::bind_front(done, download(url))); });
        };
    }

private:
    boost::asio::io_context& io_;
    boost::asio::thread_pool threads_{knownProviders().size()};
};

}  // namespace qorva::server
