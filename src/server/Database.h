#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace Vaultrix::Server {

/// A query's result, read one row at a time.
class Rows {
public:
    /// Moves to the first or the next row; false after the last.
    bool Next();
    std::int64_t Int(int column) const;
    /// Empty for NULL.
    std::string Text(int column) const;

private:
    friend class Database;
    Rows(sqlite3* connection, const char* sql);
    void Bind(int index, std::int64_t value);
    void Bind(int index, std::string_view value);

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement;
};

/// The server's one SQLite file. Use it only while holding a `Transaction`. Failures throw
/// `std::runtime_error`.
class Database {
public:
    /// Creates the file, its folder and its tables when they are missing.
    explicit Database(const std::filesystem::path& file);

    /// `values` fill the statement's `?` parameters in order.
    template <class... Values>
    Rows Query(const char* sql, const Values&... values) {
        Rows rows(connection.get(), sql);
        [[maybe_unused]] int index = 0;
        (rows.Bind(++index, values), ...);
        return rows;
    }

    /// Runs a statement that writes, and tells whether it changed any row.
    template <class... Values>
    bool Run(const char* sql, const Values&... values) {
        Query(sql, values...).Next();
        return ChangedRows();
    }

private:
    friend class Transaction;
    void RunScript(const char* sql);
    bool ChangedRows() const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
    std::mutex mutex;
};

/// Sole use of the database, against other threads and other processes. Rolls back unless
/// committed.
class Transaction {
public:
    explicit Transaction(Database& database);
    ~Transaction();

    void Commit();

private:
    Database& database;
    std::scoped_lock<std::mutex> lock;
};

} // namespace Vaultrix::Server
