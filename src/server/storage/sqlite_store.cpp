/*
 * Keeps the rows in one SQLite file, held by a single connection under an exclusive lock. The
 * constructor opens, locks and migrates the file, then prepares the two statements that commit
 * uses again for each row. Every statement with arguments or rows goes through run, and check
 * turns a bad status into a StoreError, on which commit rolls back the whole batch.
 */
#include <sqlite3.h>

#include <initializer_list>

#include "server/storage/store.h"

namespace qorva::server {
namespace {

using Connection = std::unique_ptr<sqlite3, decltype(&sqlite3_close)>;
using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// The text is fetched before its size, as SQLite advises, since fetching may convert the value.
// The view is good only until the statement steps again or is reset, so a visitor must copy what
// it keeps.
std::string_view column(sqlite3_stmt* statement, int index) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(statement, index))};
}

class SqliteStore final : public Store {
public:
    explicit SqliteStore(const std::string& file) {
        sqlite3* opened = nullptr;
        const int status = sqlite3_open(file.c_str(), &opened);
        // SQLite usually hands out a connection even when opening fails. It is taken over before
        // the check, so that it gets closed and can still supply the error message.
        connection_.reset(opened);
        check(status);
        // The exclusive lock is what refuses a second server. Most records that change are a game's current action,
        // of about 1.5 KB, and each change writes its whole page: pages of 2 KB, which a new file gets (an older one
        // keeps its own), took a tenth more moves a second than those of 4 KB.
        execute(
            "PRAGMA page_size = 2048; PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL;"
            "PRAGMA synchronous = FULL; PRAGMA cache_size = -32768; PRAGMA wal_autocheckpoint = 4096; BEGIN EXCLUSIVE");
        // Runs inside the exclusive transaction, so a failure here leaves no half-made table
        // behind.
        migrate();
        execute("COMMIT");
        // Prepared only after migrate, because preparing fails while the table does not exist.
        put_ = prepare("INSERT INTO records VALUES (?1, ?2, ?3) ON CONFLICT (tree, path) DO UPDATE SET value = ?3");
        remove_ = prepare("DELETE FROM records WHERE tree = ?1 AND path = ?2");
    }

    void load(const std::string& tree, const Visit& visit) override {
        run(prepare("SELECT path, value FROM records WHERE tree = ?1"), {tree},
            [&](sqlite3_stmt* row) { visit(column(row, 0), column(row, 1)); });
    }

    void commit(std::span<const Row> rows) override {
        try {
            execute("BEGIN");
            for (const Row& row : rows) {
                if (row.text) {
                    run(put_, {row.tree, row.path, *row.text});
                } else {
                    run(remove_, {row.tree, row.path});
                }
            }
            execute("COMMIT");
        } catch (const StoreError&) {
            // The result is ignored: if BEGIN itself failed there is nothing to roll back, and the
            // caller should get the first error.
            sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

private:
    void migrate() {
        int version = 0;
        run(prepare("PRAGMA user_version"), {}, [&](sqlite3_stmt* row) { version = sqlite3_column_int(row, 0); });
        if (version > kSchemaVersion) throw StoreError("the data was written by a newer server");
        // SQLite reports user_version 0 for a new file. The table and the new version are
        // committed together.
        if (version == 0) {
            execute(
                "CREATE TABLE records (tree TEXT NOT NULL, path TEXT NOT NULL, value TEXT NOT NULL,"
                "PRIMARY KEY (tree, path)); PRAGMA user_version = 1");
        }
    }

    void check(int status) const {
        if (status == SQLITE_BUSY) throw StoreError("another server is using this data");
        if (status != SQLITE_OK) throw StoreError(std::string("SQLite: ") + sqlite3_errmsg(connection_.get()));
    }

    void execute(const char* sql) { check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr)); }

    Statement prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
        return {statement, sqlite3_finalize};
    }

    // A statement that yields rows needs an onRow, for calling an empty std::function throws.
    void run(const Statement& statement, std::initializer_list<std::string_view> arguments,
             const std::function<void(sqlite3_stmt*)>& onRow = {}) {
        int index = 0;
        for (const std::string_view text : arguments) {
            // Parameters count from 1. SQLITE_STATIC means SQLite keeps the pointer without
            // copying, so the texts must live until the stepping is done.
            check(sqlite3_bind_text64(statement.get(), ++index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
        }
        while (sqlite3_step(statement.get()) == SQLITE_ROW) onRow(statement.get());
        // The loop ends on an error as it does on the last row; sqlite3_reset returns the error of
        // the last step, so this check catches it. It also readies put_ and remove_ for their next
        // row.
        check(sqlite3_reset(statement.get()));
    }

    // Declared before the statements so that it is destroyed after them: sqlite3_close refuses
    // while a statement is still open.
    Connection connection_{nullptr, sqlite3_close};
    Statement put_{nullptr, sqlite3_finalize};
    Statement remove_{nullptr, sqlite3_finalize};
};

}  // namespace

std::unique_ptr<Store> openSqlite(const std::string& file) {
    return std::make_unique<SqliteStore>(file);
}

}  // namespace qorva::server
