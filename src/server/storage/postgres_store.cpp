/*
 * Keeps the rows in PostgreSQL over a single connection. load claims a tree with a session lock
 * and a raised serial, then reads its rows page by page; commit writes a batch in one statement. A
 * failed commit drops the connection, and the next one reconnects, takes the locks again and
 * compares the serials in claims_, so that it never writes over the work of a server that had the
 * tree in between. Only trees that went through load have this protection.
 */
#include <libpq-fe.h>

#include <array>
#include <map>
#include <vector>

#include "server/storage/store.h"
#include "tree/value.h"

namespace qorva::server {
namespace {

using Connection = std::unique_ptr<PGconn, decltype(&PQfinish)>;
using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

// The keepalives make PostgreSQL notice a server that vanished, and so free its locks.
constexpr const char* kSession = R"(
    SET client_min_messages = error; SET lock_timeout = '3s';
    SET tcp_keepalives_idle = 5; SET tcp_keepalives_interval = 2; SET tcp_keepalives_count = 3;
    SELECT set_config('synchronous_commit', 'on', false) WHERE current_setting('synchronous_commit') = 'off')";

// PQexec runs the whole string as one transaction, so the advisory lock holds until the tables
// exist and servers that start together take turns. Its result is that of the last statement, the
// version.
constexpr const char* kSchema = R"(
    SELECT pg_advisory_xact_lock(hashtext('qorva schema'));
    CREATE TABLE IF NOT EXISTS schema_version AS SELECT 1 AS version;
    CREATE TABLE IF NOT EXISTS claims (tree text PRIMARY KEY, serial bigint NOT NULL);
    CREATE TABLE IF NOT EXISTS records (
        tree text COLLATE "C", path text COLLATE "C", value text NOT NULL, PRIMARY KEY (tree, path));
    SELECT version FROM schema_version)";

// One statement, so that a whole batch is one round trip and one transaction. $1 is [[tree, path, value], …].
constexpr const char* kCommit = R"(
    WITH batch AS (
        SELECT entry->>0 AS tree, entry->>1 AS path, entry->>2 AS value FROM jsonb_array_elements($1::jsonb) entry),
    removed AS (
        DELETE FROM records USING batch
        WHERE batch.value IS NULL AND records.tree = batch.tree AND records.path = batch.path)
    INSERT INTO records SELECT * FROM batch WHERE value IS NOT NULL
    ON CONFLICT (tree, path) DO UPDATE SET value = excluded.value)";

// The view points into the result and ends with it. Callers that pass a temporary result must copy
// the text within the same expression.
std::string_view field(const Result& result, int row, int column) {
    return {PQgetvalue(result.get(), row, column), static_cast<std::size_t>(PQgetlength(result.get(), row, column))};
}

class PostgresStore final : public Store {
public:
    explicit PostgresStore(std::string url) : url_(std::move(url)) {
        // What libpq says about a malformed URL quotes it, password and all.
        PQconninfoOption* options = PQconninfoParse(url_.c_str(), nullptr);
        if (!options) throw StoreError("the PostgreSQL URL is malformed");
        PQconninfoFree(options);

        connect();
        if (std::stoi(std::string(field(run(kSchema), 0, 0))) > kSchemaVersion) {
            throw StoreError("the data was written by a newer server");
        }
    }

    void load(const std::string& tree, const Visit& visit) override {
        // The lock comes before the claim: a server that fails to get it must not raise the
        // serial, or the rightful holder would be refused at its next reconnect.
        lock(tree);
        const char* claim =
            "INSERT INTO claims VALUES ($1, 1) ON CONFLICT (tree) DO UPDATE SET serial = claims.serial + 1 "
            "RETURNING serial";
        // Say this load gets serial 7. If another server loads the tree later, the row says 8, and
        // reconnect finds no row with 7.
        claims_[tree] = field(run(claim, {tree}), 0, 0);

        // Each page goes on after the last path of the one before, so no more than 10,000 rows are
        // held at once. 25,000 rows take four queries: two full pages, one of 5,000 and an empty
        // one that ends the loop.
        const char* page = "SELECT path, value FROM records WHERE tree = $1 AND path > $2 ORDER BY path LIMIT 10000";
        for (std::string after;;) {
            const Result rows = run(page, {tree, after});
            const int count = PQntuples(rows.get());
            if (count == 0) break;
            for (int row = 0; row < count; ++row) visit(field(rows, row, 0), field(rows, row, 1));
            after = field(rows, count - 1, 0);
        }
    }

    void commit(std::span<const Row> rows) override {
        boost::json::array batch;
        for (const Row& row : rows) {
            // The record's JSON text travels as a JSON string, not as nested JSON, so it is stored
            // as it was given. A row without text sends null, which ->> turns into the SQL NULL
            // that marks a removal.
            batch.push_back(boost::json::array{row.tree, row.path, row.text ? tree::Value(*row.text) : tree::Value()});
        }
        try {
            // The connection is missing only after an earlier commit failed.
            if (!connection_) reconnect();
            run(kCommit, {boost::json::serialize(batch)});
        } catch (const StoreError&) {
            // This also covers a reconnect that failed half-way. Were that connection kept, the
            // next commit would use it without all of the locks and serials having been checked.
            // The batch is not tried again here; the caller gets the error.
            connection_.reset();
            throw;
        }
    }

private:
    void connect() {
        // The URL comes last, so that it can overrule the time-outs.
        const std::array<const char*, 7> keys{"connect_timeout",
                                              "tcp_user_timeout",
                                              "keepalives_idle",
                                              "keepalives_interval",
                                              "client_encoding",
                                              "dbname",
                                              nullptr};
        const std::array<const char*, 7> values{"5", "10000", "5", "2", "UTF8", url_.c_str(), nullptr};
        // The 1 lets "dbname" hold a whole URL, whose settings replace those listed before it. The
        // connection is stored before its status is checked, because fail reads the message from
        // it.
        connection_.reset(PQconnectdbParams(keys.data(), values.data(), 1));
        if (PQstatus(connection_.get()) != CONNECTION_OK) fail();
        run(kSession);
    }

    // The locks went with the old connection. If another server has had a tree since, our copy of it is stale.
    void reconnect() {
        connect();
        for (const auto& [tree, serial] : claims_) {
            // Locked first, so that no other server can raise the serial between the comparison
            // and the commits that follow.
            lock(tree);
            const Result same = run("SELECT 1 FROM claims WHERE tree = $1 AND serial = $2", {tree, serial});
            if (PQntuples(same.get()) == 0) throw StoreError("another server has had '" + tree + "'; restart this one");
        }
    }

    // Waits a moment, for the session of a server that was just killed may still be ending.
    void lock(const std::string& tree) {
        try {
            // A session lock: it lasts as long as the connection, not just for this statement. The
            // wait is bounded by the lock_timeout in kSession, so connect must have run that
            // first.
            run("SELECT pg_advisory_lock(hashtext('qorva tree'), hashtext($1))", {tree});
        } catch (const StoreError&) {
            // A broken connection keeps its own message; a failure on a live one is reported as
            // the lock being held.
            if (PQstatus(connection_.get()) != CONNECTION_OK) throw;
            throw StoreError("another server is using this data ('" + tree + "')");
        }
    }

    // Without arguments it uses PQexec, which accepts several statements in one string, as
    // kSession and kSchema need. PQexecParams takes a single statement and sends the values apart
    // from the SQL.
    Result run(const char* sql, const std::vector<std::string>& arguments = {}) {
        std::vector<const char*> texts;
        texts.reserve(arguments.size());
        for (const std::string& argument : arguments) texts.push_back(argument.c_str());
        const int count = static_cast<int>(texts.size());
        Result result(count == 0
                          ? PQexec(connection_.get(), sql)
                          : PQexecParams(connection_.get(), sql, count, nullptr, texts.data(), nullptr, nullptr, 0),
                      PQclear);
        const ExecStatusType status = PQresultStatus(result.get());
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) fail();
        return result;
    }

    // Only the first line: the details may quote the data.
    [[noreturn]] void fail() const {
        const std::string message = PQerrorMessage(connection_.get());
        throw StoreError("PostgreSQL: " + message.substr(0, message.find('\n')));
    }

    std::string url_;
    Connection connection_{nullptr, PQfinish};
    // The serial that each loaded tree had when this server claimed it, as text, ready to be sent
    // back as an argument.
    std::map<std::string, std::string> claims_;
};

}  // namespace

std::unique_ptr<Store> openPostgres(const std::string& url) {
    return std::make_unique<PostgresStore>(url);
}

}  // namespace qorva::server
