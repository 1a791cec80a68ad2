/*
 * Serves reads from a map and mirrors each change to an SQLite table. Open loads the whole table
 * into the map; afterwards Set and the deletions change the map first and then pass a statement to
 * Store, which skips it when no database is open. Database throws on failure, and its callers run
 * it under Log::Guard. A Batch puts a transaction around the statements made on the same
 * connection.
 */
#include "platform/device/Preferences.h"

#include "platform/base/Log.h"
#include "platform/base/Math.h"

#include <sqlite3.h>

#include <limits>

namespace Platform {
namespace {

// Told apart from other failures because only this one makes the constructor set the file aside; a
// locked file, for one, stays in place.
struct CorruptFileError : FileError {
    using FileError::FileError;
};

// sqlite3_close refuses while statements are open. Each Statement here is local to a method of
// Database, so it is finalized before the connection goes.
struct Closer {
    void operator()(sqlite3* connection) const { sqlite3_close(connection); }
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

void Bind(const Statement& statement, int index, int number) {
    sqlite3_bind_int(statement.get(), index, number);
}

void Bind(const Statement& statement, int index, float number) {
    sqlite3_bind_double(statement.get(), index, number);
}

// SQLITE_STATIC means that SQLite does not copy the text, so it must stay alive until the
// statement has run. The explicit size keeps zero bytes inside it.
void Bind(const Statement& statement, int index, const std::string& text) {
    sqlite3_bind_text64(statement.get(), index, text.data(), text.size(), SQLITE_STATIC,
                        SQLITE_UTF8);
}

std::string ReadText(const Statement& row, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row.get(), column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(row.get(), column)) : std::string();
}

Preferences::Value ReadValue(const Statement& row, int column) {
    // The stored type decides the variant's type, so 1.0f comes back as a float and not as the int
    // 1.
    switch (sqlite3_column_type(row.get(), column)) {
        case SQLITE_INTEGER:
            return Saturate<int>(sqlite3_column_int64(row.get(), column));
        case SQLITE_FLOAT:
            // A double holds every float exactly, so the way there and back changes nothing.
            return static_cast<float>(sqlite3_column_double(row.get(), column));
        case SQLITE_NULL: // How SQLite stores a NaN.
            return std::numeric_limits<float>::quiet_NaN();
        default:
            return ReadText(row, column);
    }
}

/// Renames the database and its journal to a name not yet taken, and returns that.
std::string SetAside(const std::string& file) {
    std::string aside = file + ".corrupt";
    // Tries ".corrupt", then ".corrupt2", ".corrupt3" and so on, so earlier copies are not
    // overwritten.
    for (int number = 2; std::filesystem::exists(aside); ++number)
        aside = fmt::format("{}.corrupt{}", file, number);
    // The journal files must go along, or the new database would find the old one's journal beside
    // it.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        if (std::filesystem::exists(file + suffix))
            std::filesystem::rename(file + suffix, aside + suffix);
    }
    return aside;
}

} // namespace

/// The file behind the values. Every failure is thrown.
class Preferences::Database {
public:
    explicit Database(const std::filesystem::path& file) : file(file) {
        std::filesystem::create_directories(file.parent_path());
        sqlite3* opened = nullptr;
        const int result = sqlite3_open(file.c_str(), &opened);
        // SQLite usually hands out a connection even when opening fails. Owning it before the
        // check gets it closed, and lets Check read its message.
        connection.reset(opened);
        Check(result);
        // In milliseconds: a lock held by another process is waited for up to a second before it
        // counts as a failure.
        sqlite3_busy_timeout(opened, 1000);
        Run("PRAGMA journal_mode = WAL");
        // In WAL mode this skips the sync at each commit. Commits survive a killed process, but a
        // loss of power can undo those since the last checkpoint, which is why Save runs one.
        Run("PRAGMA synchronous = NORMAL");
        // The value column has no type of its own, so each value keeps the one it came with.
        Run("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    }

    auto ReadAll() {
        decltype(values) all;
        const Statement rows = Prepare("SELECT key, value FROM preferences");
        while (Check(sqlite3_step(rows.get())) == SQLITE_ROW)
            all.emplace(ReadText(rows, 0), ReadValue(rows, 1));
        return all;
    }

    template <class... Parameters>
    void Run(const char* sql, const Parameters&... parameters) {
        const Statement statement = Prepare(sql);
        // SQLite numbers parameters from 1, and the fold binds them from left to right. One step
        // completes a statement whose rows are not needed.
        [[maybe_unused]] int index = 0;
        (Bind(statement, ++index, parameters), ...);
        Check(sqlite3_step(statement.get()));
    }

private:
    Statement Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
        return Statement(statement);
    }

    int Check(int result) const {
        // Stepping reports a row or the end with codes of their own, which are successes too.
        if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE)
            return result;
        const std::string message =
            fmt::format("Cannot use {}: {}", file.string(), sqlite3_errmsg(connection.get()));
        // Our statements are sound, so a plain error means a header or a table that is not ours.
        if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR)
            throw CorruptFileError(message);
        throw FileError(message);
    }

    std::filesystem::path file;
    std::unique_ptr<sqlite3, Closer> connection;
};

Preferences::Preferences() {
    const std::filesystem::path file = Engine::Current().options.dataFolder / "preferences.db";
    Log::Guard([&] {
        try {
            Open(file);
        } catch (const CorruptFileError& error) {
            // The exception has already destroyed the Database and closed its connection, so the
            // files can be renamed and opened afresh.
            Log::Error("{}. The file is kept as {}, and the preferences start afresh.",
                       error.what(), SetAside(file));
            Open(file);
        }
    });
}

Preferences::~Preferences() = default;

// The members are assigned only after everything was read, so database is either null or fully
// usable.
void Preferences::Open(const std::filesystem::path& file) {
    auto opened = std::make_unique<Database>(file);
    values = opened->ReadAll();
    database = std::move(opened);
}

template <class... Parameters>
void Preferences::Store(const char* sql, const Parameters&... parameters) {
    if (database)
        Log::Guard([&] { database->Run(sql, parameters...); });
}

template <class T>
T Preferences::Get(std::string_view key, T fallback) const {
    const auto entry = values.find(key);
    // Types are not converted: GetFloat on a stored int 3 gives the fallback, not 3.0.
    const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return Get(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    return Get(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    return Get(key, std::string(fallback));
}

std::optional<Preferences::Value> Preferences::Find(std::string_view key) const {
    const auto entry = values.find(key);
    return entry == values.end() ? std::nullopt : std::optional(entry->second);
}

void Preferences::Set(std::string_view key, Value value) {
    const auto entry = values.insert_or_assign(std::string(key), std::move(value)).first;
    // Visiting picks the Bind for the value's own type. Key and value are bound in place from the
    // map's node, which outlives the statement.
    const auto store = [&](const auto& typed) {
        Store("INSERT OR REPLACE INTO preferences VALUES (?, ?)", entry->first, typed);
    };
    std::visit(store, entry->second);
}

void Preferences::DeleteKey(std::string_view key) {
    const std::string name(key);
    // A key that is not there costs no statement.
    if (values.erase(name))
        Store("DELETE FROM preferences WHERE key = ?", name);
}

void Preferences::DeleteAll() {
    values.clear();
    Store("DELETE FROM preferences");
}

// SQLite cannot checkpoint inside a transaction, so within a Batch this only leaves a flag.
// Outside one it clears the flag and checkpoints at once.
void Preferences::Save() {
    saveAfterBatch = openBatches > 0;
    if (!saveAfterBatch)
        Store("PRAGMA wal_checkpoint(PASSIVE)");
}

Preferences::Batch::Batch() : preferences(Service<Preferences>()) {
    // SQLite does not nest BEGIN, so only the outermost batch issues it.
    if (preferences.openBatches++ == 0)
        preferences.Store("BEGIN");
}

Preferences::Batch::~Batch() {
    // With two nested batches the inner end takes the count from 2 to 1 and returns; the outer
    // takes it to 0 and commits. Save comes after the COMMIT, when no transaction is in its way.
    if (--preferences.openBatches > 0)
        return;
    preferences.Store("COMMIT");
    if (preferences.saveAfterBatch)
        preferences.Save();
}

} // namespace Platform
