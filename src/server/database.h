// SQLite, with every value bound and every failure thrown.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

struct DatabaseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

using Value = std::variant<std::int64_t, std::string>;

struct Row {
    std::vector<Value> columns;

    /// NULL reads as 0, or as empty.
    std::int64_t number(std::size_t column) const;
    std::string text(std::size_t column) const;
};

/// For one thread at a time.
class Database {
public:
    explicit Database(const std::string& path);

    /// Statements without values.
    void runScript(const char* sql);
    /// The values fill ?1, ?2 and so on. The SQL is a literal, and is compiled once.
    std::vector<Row> run(const char* sql, const std::vector<Value>& values = {});
    std::optional<Row> first(const char* sql, const std::vector<Value>& values = {});
    /// The first column of the first row; 0 when there is none.
    std::int64_t number(const char* sql, const std::vector<Value>& values = {});

    /// What `work` changes is on disk when this returns; when it throws, nothing is changed.
    void transaction(const std::function<void()>& work);

private:
    sqlite3_stmt* compiled(const char* sql);
    void check(bool succeeded) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
    std::map<const char*, std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>> statements_;
};

}  // namespace server
