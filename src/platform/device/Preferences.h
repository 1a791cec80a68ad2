#pragma once

#include "platform/scene/Engine.h"

#include <map>
#include <string>
#include <variant>

namespace Platform {

/// The key-value store, a database in the data folder. A write has survived the process by the time
/// it returns; reads come from memory. When the disk fails, that is logged and values last for this
/// run. Reach it as `Service<Preferences>()`, on the main thread.
class Preferences {
public:
    using Value = std::variant<int, float, std::string>;

    /// Holds back the writes made while it lives, and stores them as one at its end: a process
    /// that is killed keeps all of them or none. Batches may nest.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        Preferences& preferences;
    };

    /// Sets a corrupt file aside under another name, and starts afresh.
    Preferences();
    ~Preferences();

    /// These give `fallback` for a missing key, and for a value of another type.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;

    /// The value in whichever type it has.
    std::optional<Value> Find(std::string_view key) const;
    bool HasKey(std::string_view key) const { return values.contains(key); }

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void Set(std::string_view key, Value value);

    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Makes the writes so far survive a loss of power too; within a Batch, at its end.
    void Save();

private:
    class Database;

    void Open(const std::filesystem::path& file);
    template <class... Parameters>
    void Store(const char* sql, const Parameters&... parameters);
    template <class T>
    T Get(std::string_view key, T fallback) const;

    std::map<std::string, Value, std::less<>> values;
    std::unique_ptr<Database> database;
    int openBatches = 0;
    bool saveAfterBatch = false;
};

} // namespace Platform
