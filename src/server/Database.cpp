/*
 * Wraps one SQLite connection, its statements and its transactions in objects that release them.
 * Opening creates the tables; after that a caller takes a `Transaction`, runs statements, reads
 * their `Rows` and commits. `Check` turns SQLite failures into exceptions, and one that leaves the
 * caller's scope makes the `Transaction` roll back. `Rows` must be gone before the database
 * closes, since `sqlite3_close` refuses while a statement is open.
 */
#include "server/Database.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <stdexcept>

namespace Vaultrix::Server {
namespace {

constexpr int BusyTimeoutMs = 5000;

constexpr const char* Schema = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    BEGIN IMMEDIATE;
    CREATE TABLE IF NOT EXISTS players (
        id TEXT PRIMARY KEY, display_name TEXT UNIQUE COLLATE NOCASE,
        facebook_id TEXT UNIQUE, facebook_name TEXT, referrer TEXT,
        credits INTEGER NOT NULL DEFAULT 0, data_version INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE IF NOT EXISTS identifiers (
        kind INTEGER, hash TEXT, player TEXT NOT NULL, PRIMARY KEY (kind, hash));
    CREATE TABLE IF NOT EXISTS sessions (ticket_hash TEXT PRIMARY KEY, player TEXT NOT NULL);
    CREATE INDEX IF NOT EXISTS sessions_by_player ON sessions (player);
    CREATE TABLE IF NOT EXISTS user_data (
        player TEXT, key TEXT, value TEXT NOT NULL, permission TEXT NOT NULL,
        PRIMARY KEY (player, key));
    CREATE TABLE IF NOT EXISTS statistics (
        name TEXT, player TEXT, value INTEGER NOT NULL, PRIMARY KEY (name, player));
    CREATE TABLE IF NOT EXISTS progress (
        player TEXT PRIMARY KEY, records TEXT NOT NULL, total INTEGER NOT NULL, md5 TEXT NOT NULL,
        bundle TEXT NOT NULL, version INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS paid_steps (
        player TEXT, achievement TEXT, step INTEGER, PRIMARY KEY (player, achievement, step));
    CREATE TABLE IF NOT EXISTS paid_quests (
        player TEXT, quest TEXT, rounds INTEGER NOT NULL, unlock_time INTEGER NOT NULL,
        PRIMARY KEY (player, quest));
    CREATE TABLE IF NOT EXISTS ad_views (
        player TEXT, kind TEXT, placement TEXT, views INTEGER NOT NULL,
        PRIMARY KEY (player, kind, placement));
    CREATE TABLE IF NOT EXISTS promo_registrations (
        login TEXT NOT NULL, game INTEGER NOT NULL, time INTEGER NOT NULL);
    COMMIT;
)";

void Check(sqlite3* connection, int result) {
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE)
        throw std::runtime_error(sqlite3_errmsg(connection));
}

} // namespace

Rows::Rows(sqlite3* connection, const char* sql) : statement(nullptr, sqlite3_finalize) {
    sqlite3_stmt* prepared = nullptr;
    Check(connection, sqlite3_prepare_v2(connection, sql, -1, &prepared, nullptr));
    statement.reset(prepared);
}

void Rows::Bind(int index, std::int64_t value) {
    Check(sqlite3_db_handle(statement.get()), sqlite3_bind_int64(statement.get(), index, value));
}

void Rows::Bind(int index, std::string_view value) {
    // SQLITE_TRANSIENT makes SQLite copy the text, which may be gone before `Next` runs. An empty
    // view may hold a null pointer, which would bind NULL instead of empty text.
    Check(sqlite3_db_handle(statement.get()),
          sqlite3_bind_text64(statement.get(), index, value.empty() ? "" : value.data(),
                              value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

// A call after false would run the statement again, because stepping a finished statement resets
// it.
bool Rows::Next() {
    const int result = sqlite3_step(statement.get());
    Check(sqlite3_db_handle(statement.get()), result);
    return result == SQLITE_ROW;
}

std::int64_t Rows::Int(int column) const {
    return sqlite3_column_int64(statement.get(), column);
}

std::string Rows::Text(int column) const {
    // Fetched before its size, since fetching may convert the value and change the byte count.
    const unsigned char* text = sqlite3_column_text(statement.get(), column);
    return {text, text + sqlite3_column_bytes(statement.get(), column)};
}

Database::Database(const std::filesystem::path& file) : connection(nullptr, sqlite3_close) {
    try {
        std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
        sqlite3* opened = nullptr;
        const int result = sqlite3_open(file.c_str(), &opened);
        // SQLite usually hands out a connection even when opening fails, so it is stored before
        // the check and gets closed either way.
        connection.reset(opened);
        Check(opened, result);
        sqlite3_busy_timeout(opened, BusyTimeoutMs);
        RunScript(Schema);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

void Database::RunScript(const char* sql) {
    Check(connection.get(), sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr));
}

// An update to the same value still counts as a change; an ignored insert does not.
bool Database::ChangedRows() const {
    return sqlite3_changes(connection.get()) > 0;
}

Transaction::Transaction(Database& database) : database(database), lock(database.mutex) {
    // The mutex is already held, and a second `Transaction` on this thread would wait for it
    // forever. IMMEDIATE takes the write lock at once, so no other process can write between this
    // caller's reads and its writes.
    database.RunScript("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    sqlite3* connection = database.connection.get();
    // Autocommit is off only while a transaction is open, so nothing happens after a successful
    // `Commit`. The result is ignored because a destructor must not throw.
    if (!sqlite3_get_autocommit(connection))
        sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::Commit() {
    database.RunScript("COMMIT");
}

} // namespace Vaultrix::Server
