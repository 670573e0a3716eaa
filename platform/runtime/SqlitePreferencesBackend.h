#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/runtime/IPreferencesBackend.h"

struct sqlite3;
struct sqlite3_stmt;

namespace hw::platform {

class AsyncFileSync;
class SyncCountingVfs;

// How opening the store file went.
enum class StoreOpenStatus {
    Ready,     // read and writable
    Locked,    // another connection held the file past the busy timeout; nothing was changed
    Unusable,  // cannot be read or written here (permissions, read-only folder, I/O); nothing was changed
};

struct StoreOpenOptions {
    // How long a file locked by another connection is waited for.
    int busyTimeoutMs = 3000;
};

// The store on disk: one SQLite file (WAL journal) with a single table of key, type and value. A write
// is appended to the log without a file sync: the system keeps it across a killed process. Sync makes
// the log outlast a power cut too, with one sync of the log; when the log has grown past
// kCheckpointFrames pages it is moved into the database there instead (a sync of each), and closing the
// file does the same, so that the next start reads one file. StartSync hands the log's sync to the
// kernel's asynchronous I/O and collects its result at the next sync; the first sync of a log (which
// also makes its entry in the folder last), a checkpoint, and a system without that queue sync at once.
class SqlitePreferencesBackend final : public IPreferencesBackend {
  public:
    static constexpr const char* kFileName = "prefs.db";
    // PRAGMA user_version of the files this build writes.
    static constexpr int kSchemaVersion = 1;
    // Pages of log (4 KB each) past which a sync also checkpoints.
    static constexpr int kCheckpointFrames = 1000;

    struct OpenResult {
        std::unique_ptr<SqlitePreferencesBackend> backend;  // set when Ready
        StoreOpenStatus status = StoreOpenStatus::Unusable;
        std::string message;  // why it is not Ready, naming the file
    };

    // Opens dataFolder/prefs.db, creating the folder and the file when missing. Only a file that SQLite
    // reports as not a database or damaged, or that holds a newer or foreign schema, is logged and moved
    // aside as prefs.db.corrupt-<UTC stamp> (with its -wal and -shm, byte for byte as found) and a fresh
    // file takes its place. A locked, unreadable or unwritable file is left as it is. The full integrity
    // check runs only when the last session did not close the file (its WAL is still there); otherwise
    // the quick one.
    static OpenResult Open(const std::filesystem::path& dataFolder, const StoreOpenOptions& options = {});

    ~SqlitePreferencesBackend() override;
    SqlitePreferencesBackend(const SqlitePreferencesBackend&) = delete;
    SqlitePreferencesBackend& operator=(const SqlitePreferencesBackend&) = delete;

    std::vector<PreferenceEntry> ReadAll() override;
    bool Write(bool deleteAllFirst, std::span<const PreferenceChange> changes) override;
    bool Sync() override;
    bool StartSync() override;
    std::uint64_t SyncCount() const override;

    const std::filesystem::path& Path() const { return path_; }

  private:
    // Why Prepare refused the file.
    enum class Refusal { None, Corrupt, Locked, Unusable };

    SqlitePreferencesBackend(std::filesystem::path path, std::unique_ptr<SyncCountingVfs> vfs, sqlite3* db,
                             int busyTimeoutMs);
    // Checks the schema and reads every row; what is wrong, with a reason, when the file is unusable.
    Refusal Prepare(bool fullCheck, std::string& reason);
    bool WriteInTransaction(bool deleteAllFirst, std::span<const PreferenceChange> changes,
                            std::string& error);
    // The log's own queue of started syncs; null where there is none (yet, or on this system).
    AsyncFileSync* LogSyncQueue();
    // Collects the started syncs that have ended (all of them, when `wait`); one that failed is logged
    // and leaves the log owed a sync.
    void CollectStartedSyncs(bool wait);

    std::filesystem::path path_;
    std::unique_ptr<SyncCountingVfs> vfs_;  // outlives db_
    sqlite3* db_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;
    std::vector<PreferenceEntry> loaded_;
    int logFrames_ = 0;      // pages in the log after the last write
    bool unsynced_ = false;  // a write since the last sync
    bool logSynced_ = false;  // the log has been synced at once since it was opened
    std::unique_ptr<AsyncFileSync> logSync_;
    bool noSyncQueue_ = false;  // the system gives none: every sync is made at once
    std::uint64_t startedSyncs_ = 0;
};

}  // namespace hw::platform
