// Durable storage: rows of (tree, path, JSON text). It is read once, at the start; after that it only takes commits.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace qorva::server {

// Raise it, and migrate, when the tables change or data/layout.cpp cuts the tree into other records.
constexpr int kSchemaVersion = 1;

struct StoreError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Row {
    std::string tree;
    std::string path;
    std::shared_ptr<const std::string> text;  // None removes the row.
};

// Used by one thread at a time. Every failure is a StoreError.
class Store {
public:
    using Visit = std::function<void(std::string_view path, std::string_view text)>;

    virtual ~Store() = default;

    // Claims the tree for this server and visits its rows. Fails when another server holds it.
    virtual void load(const std::string& tree, const Visit& visit) = 0;
    // Stores all of the rows, which are distinct, or none; they are durable when it returns.
    virtual void commit(std::span<const Row> rows) = 0;
};

// Commits, and gives a failure rather than throwing it. No rows are no commit.
inline std::optional<StoreError> commitOrFailure(Store& store, std::span<const Row> rows) {
    try {
        if (!rows.empty()) store.commit(rows);
        return std::nullopt;
    } catch (const StoreError& error) {
        return error;
    }
}

// A store in one file, which it keeps locked. ":memory:" is a store that lasts as long as the object.
std::unique_ptr<Store> openSqlite(const std::string& file);
// A store in PostgreSQL. Several servers may share it, each with trees of its own. It reconnects by itself.
std::unique_ptr<Store> openPostgres(const std::string& url);

}  // namespace qorva::server
