/*
 * Wraps one SQLite connection. Queries go through run, which takes a cached statement from
 * compiled, binds the values and collects all rows; first and number only pick from its result.
 * Failures reach check, which throws with the connection's latest message. The statements are
 * declared after the connection, so they are finalized before it closes, as sqlite3_close
 * requires.
 */
#include "server/database.h"

#include <sqlite3.h>

namespace server {
namespace {

constexpr int kBusyMilliseconds = 5000;

Row readRow(sqlite3_stmt* statement) {
    Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        // Whatever is not text is read as an integer, so NULL arrives as 0.
        if (sqlite3_column_type(statement, column) == SQLITE_TEXT) {
            row.columns.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
        } else {
            row.columns.emplace_back(std::int64_t{sqlite3_column_int64(statement, column)});
        }
    }
    return row;
}

int bind(sqlite3_stmt* statement, int place, const Value& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) return sqlite3_bind_int64(statement, place, *number);
    // SQLITE_TRANSIENT makes SQLite copy the text, so the value need not outlive the call.
    return sqlite3_bind_text(statement, place, std::get<std::string>(value).c_str(), -1, SQLITE_TRANSIENT);
}

}  // namespace

std::int64_t Row::number(std::size_t column) const {
    const auto* value = std::get_if<std::int64_t>(&columns.at(column));
    return value ? *value : 0;
}

std::string Row::text(std::size_t column) const {
    const auto* value = std::get_if<std::string>(&columns.at(column));
    return value ? *value : "";
}

Database::Database(const std::string& path) : connection_(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(path.c_str(), &opened);
    // Stored before the check, because a failed open usually still yields a handle, which has to
    // be closed and holds the error message.
    connection_.reset(opened);
    check(result == SQLITE_OK);
    sqlite3_busy_timeout(opened, kBusyMilliseconds);
    // FULL syncs the log at each commit; the promise that a finished transaction is on disk rests
    // on it.
    runScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
}

void Database::runScript(const char* sql) {
    check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK);
}

std::vector<Row> Database::run(const char* sql, const std::vector<Value>& values) {
    // Resets the statement on every way out, even a throw, so that it can run again. A reset keeps
    // old bindings, so each call must pass a value for every place.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(compiled(sql), sqlite3_reset);
    int place = 0;
    for (const Value& value : values) check(server::bind(statement.get(), ++place, value) == SQLITE_OK);

    std::vector<Row> rows;
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(statement.get())) == SQLITE_ROW) rows.push_back(readRow(statement.get()));
    check(result == SQLITE_DONE);
    return rows;
}

std::optional<Row> Database::first(const char* sql, const std::vector<Value>& values) {
    const std::vector<Row> rows = run(sql, values);
    return rows.empty() ? std::nullopt : std::optional(rows.front());
}

std::int64_t Database::number(const char* sql, const std::vector<Value>& values) {
    const std::optional<Row> row = first(sql, values);
    return row ? row->number(0) : 0;
}

void Database::transaction(const std::function<void()>& work) {
    // Takes the write lock at once, so waiting for another writer happens here and not halfway
    // through the work. Transactions cannot be nested: a second BEGIN fails.
    runScript("BEGIN IMMEDIATE");
    try {
        work();
        runScript("COMMIT");
    } catch (...) {
        // Called directly, not through runScript, so that a failing rollback cannot replace the
        // exception being passed on.
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

// The cache compares the address of the SQL, not its text. A buffer that is reused for other SQL
// would get the old statement. After a failed compile the entry stays empty, and the next call
// tries again.
sqlite3_stmt* Database::compiled(const char* sql) {
    auto& statement = statements_.try_emplace(sql, nullptr, sqlite3_finalize).first->second;
    if (!statement) {
        sqlite3_stmt* fresh = nullptr;
        check(sqlite3_prepare_v2(connection_.get(), sql, -1, &fresh, nullptr) == SQLITE_OK);
        statement.reset(fresh);
    }
    return statement.get();
}

void Database::check(bool succeeded) const {
    if (!succeeded) throw DatabaseError(sqlite3_errmsg(connection_.get()));
}

}  // namespace server
