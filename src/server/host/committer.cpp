#include "server/host/committer.h"

#include <boost/asio/post.hpp>

namespace qorva::server {

Committer::Committer(boost::asio::io_context& io, Core& core) : io_(io), core_(core) {
    core_.sessions().onWaiting = [this] { wake(); };
    wake();
}

Committer::~Committer() {
    core_.sessions().onWaiting = nullptr;
    thread_.join();
}

// Posted, so that the messages that have already arrived get into the batch.
void Committer::wake() {
    if (busy_ || !core_.hasWork()) return;
    busy_ = true;
    boost::asio::post(io_, [this] { commit(); });
}

void Committer::commit() {
    std::vector<Row> rows = core_.beginCommit();
    if (rows.empty()) return finish(std::nullopt);
    boost::asio::post(thread_, [this, rows = std::move(rows)] {
        boost::asio::post(io_, [this, failure = core_.store(rows)] { finish(failure); });
    });
}

void Committer::finish(const std::optional<StoreError>& failure) {
    core_.endCommit(failure);
    busy_ = false;
    wake();
}

}  // namespace qorva::server
