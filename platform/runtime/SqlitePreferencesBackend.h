#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/runtime/IPreferencesBackend.h"

struct sqlite3;
struct sqlite3_stmt;

namespace hw::platform {

// The store on disk: one SQLite file (WAL journal) with a single table of key, type and value.
class SqlitePreferencesBackend final : public IPreferencesBackend {
  public:
    static constexpr const char* kFileName = "prefs.db";
    // PRAGMA user_version of the files this build writes.
    static constexpr int kSchemaVersion = 1;

    // Opens dataFolder/prefs.db, creating the folder and the file when missing. A file that cannot be
    // read (not a database, unknown or newer schema, failed integrity check or read) is logged and moved
    // aside as prefs.db.corrupt-<UTC stamp>, with its -wal and -shm, and a fresh file takes its place.
    // Null when no usable file can be had (logged); the caller then keeps preferences in memory only.
    static std::unique_ptr<SqlitePreferencesBackend> Open(const std::filesystem::path& dataFolder);

    ~SqlitePreferencesBackend() override;
    SqlitePreferencesBackend(const SqlitePreferencesBackend&) = delete;
    SqlitePreferencesBackend& operator=(const SqlitePreferencesBackend&) = delete;

    std::vector<PreferenceEntry> ReadAll() override;
    bool Write(bool deleteAllFirst, std::span<const PreferenceChange> changes) override;

    const std::filesystem::path& Path() const { return path_; }

  private:
    SqlitePreferencesBackend(std::filesystem::path path, sqlite3* db);
    // Checks the schema and reads every row; false with a reason when the file is unusable.
    bool Prepare(std::string& reason);
    bool WriteInTransaction(bool deleteAllFirst, std::span<const PreferenceChange> changes,
                            std::string& error);

    std::filesystem::path path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    std::vector<PreferenceEntry> loaded_;
};

}  // namespace hw::platform
