#include "platform/runtime/SqlitePreferencesBackend.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <array>
#include <cmath>
#include <ctime>
#include <limits>
#include <system_error>

#include "platform/runtime/AsyncFileSync.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/SyncCountingVfs.h"

namespace hw::platform {

namespace fs = std::filesystem;

namespace {

// --- statements and rows -----------------------------------------------------------------------------------

// Closes a statement used only while opening.
struct Statement {
    sqlite3_stmt* stmt = nullptr;
    ~Statement() { sqlite3_finalize(stmt); }
};

// The SQLite result code of each helper: SQLITE_OK when it worked, else with the error text in `error`.
int Exec(sqlite3* db, const char* sql, std::string& error) {
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) error = sqlite3_errmsg(db);
    return rc;
}

// Runs a query and hands its first row (if any) to `read`.
template <class Read>
int QueryFirstRow(sqlite3* db, const char* sql, std::string& error, Read read) {
    Statement s;
    if (int rc = sqlite3_prepare_v2(db, sql, -1, &s.stmt, nullptr); rc != SQLITE_OK) {
        error = sqlite3_errmsg(db);
        return rc;
    }
    const int rc = sqlite3_step(s.stmt);
    if (rc == SQLITE_ROW) read(s.stmt);
    if (rc == SQLITE_ROW || rc == SQLITE_DONE) return SQLITE_OK;
    error = sqlite3_errmsg(db);
    return rc;
}

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    if (text == nullptr) return {};
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column)));
}

int QueryText(sqlite3* db, const char* sql, std::string& out, std::string& error) {
    out.clear();
    return QueryFirstRow(db, sql, error, [&](sqlite3_stmt* row) { out = ColumnText(row, 0); });
}

int QueryInt(sqlite3* db, const char* sql, long long& out, std::string& error) {
    out = 0;
    return QueryFirstRow(db, sql, error, [&](sqlite3_stmt* row) { out = sqlite3_column_int64(row, 0); });
}

// Runs a statement that returns no rows and readies it for the next use.
bool StepOnce(sqlite3_stmt* stmt, std::string& error) {
    const bool done = sqlite3_step(stmt) == SQLITE_DONE;
    if (!done) error = sqlite3_errmsg(sqlite3_db_handle(stmt));
    sqlite3_reset(stmt);
    return done;
}

std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    std::array<char, 32> buffer{};
    std::strftime(buffer.data(), buffer.size(), "%Y%m%dT%H%M%SZ", &utc);
    return buffer.data();
}

fs::path WithSuffix(const fs::path& path, const std::string& suffix) {
    fs::path result = path;
    result += suffix;
    return result;
}

// SQLite's companion files of a database; they belong to that database and move with it.
constexpr std::array<const char*, 3> kCompanions = {"-wal", "-shm", "-journal"};

// Keeps an unreadable file (and its companions) under a new name so nothing the player had is lost.
bool MoveAside(const fs::path& path, const std::string& reason) {
    const std::string stamp = UtcStamp();
    fs::path aside = WithSuffix(path, ".corrupt-" + stamp);
    std::error_code ec;
    for (int n = 2; fs::exists(aside, ec) || fs::exists(WithSuffix(aside, "-wal"), ec); ++n)
        aside = WithSuffix(path, ".corrupt-" + stamp + "-" + std::to_string(n));

    fs::rename(path, aside, ec);
    for (const char* companion : kCompanions) {
        if (ec) break;
        fs::path file = WithSuffix(path, companion);
        if (fs::exists(file, ec)) fs::rename(file, WithSuffix(aside, companion), ec);
    }
    if (ec) {
        // A companion left behind would be applied to the fresh file, so give up on the file entirely.
        Log::Error("[Preferences] Cannot read " + path.string() + " (" + reason +
                   ") and cannot move it aside: " + ec.message() + "; the store is not used.");
        return false;
    }
    Log::Error("[Preferences] Cannot read " + path.string() + " (" + reason + "); moved it aside to " +
               aside.string() + " and started with empty preferences.");
    return true;
}

// One row of the table, or none when its type or value does not fit.
std::optional<PreferenceValue> ReadValue(sqlite3_stmt* row) {
    auto type = ParsePreferenceType(ColumnText(row, 1));
    if (!type) return std::nullopt;
    const int storage = sqlite3_column_type(row, 2);
    switch (*type) {
        case PreferenceType::Int: {
            if (storage != SQLITE_INTEGER) return std::nullopt;
            sqlite3_int64 v = sqlite3_column_int64(row, 2);
            if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
                return std::nullopt;
            return PreferenceValue(static_cast<std::int32_t>(v));
        }
        case PreferenceType::Float:
            // SQLite stores NaN as NULL.
            if (storage == SQLITE_NULL) return PreferenceValue(std::numeric_limits<float>::quiet_NaN());
            if (storage != SQLITE_FLOAT && storage != SQLITE_INTEGER) return std::nullopt;
            return PreferenceValue(static_cast<float>(sqlite3_column_double(row, 2)));
        case PreferenceType::String: {
            if (storage != SQLITE_TEXT) return std::nullopt;
            return PreferenceValue(ColumnText(row, 2));
        }
    }
    return std::nullopt;
}

// --- faults ------------------------------------------------------------------------------------------------

// A file is moved aside only for what SQLite says about its contents; a lock, a permission or an I/O
// fault says nothing about the player's data, so such a file stays where it is.
bool IsContentFault(int resultCode) {
    const int primary = resultCode & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

bool IsLockFault(int resultCode) {
    const int primary = resultCode & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// A WAL left with content means the last connection did not close the file (a kill, a crash, a power cut).
bool LastSessionEndedCleanly(const fs::path& path) {
    std::error_code ec;
    const auto size = fs::file_size(WithSuffix(path, "-wal"), ec);
    return ec || size == 0;
}

}  // namespace

// --- opening the file --------------------------------------------------------------------------------------

SqlitePreferencesBackend::OpenResult SqlitePreferencesBackend::Open(const fs::path& dataFolder,
                                                                    const StoreOpenOptions& options) {
    OpenResult result;
    auto refuse = [&](StoreOpenStatus status, std::string message) {
        result.status = status;
        result.message = std::move(message);
        Log::Error("[Preferences] " + result.message);
        return std::move(result);
    };
    std::error_code ec;
    fs::create_directories(dataFolder, ec);
    if (ec)
        return refuse(StoreOpenStatus::Unusable,
                      "Cannot create the data folder " + dataFolder.string() + ": " + ec.message());
    const fs::path path = dataFolder / kFileName;
    // The file as found; then, once an unreadable one is moved aside, a fresh one.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const bool existed = fs::exists(path, ec);
        const bool fullCheck = existed && !LastSessionEndedCleanly(path);
        std::string reason;
        Refusal refusal = Refusal::Unusable;
        sqlite3* db = nullptr;
        auto vfs = std::make_unique<SyncCountingVfs>();
        const int rc =
            sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, vfs->Name());
        if (rc == SQLITE_OK) {
            std::unique_ptr<SqlitePreferencesBackend> backend(
                new SqlitePreferencesBackend(path, std::move(vfs), db, options.busyTimeoutMs));
            // SQLite falls back to reading a file it may not write; the game must not play on such a store.
            if (sqlite3_db_readonly(db, "main") == 1) {
                reason = "the file cannot be written";
            } else {
                refusal = backend->Prepare(fullCheck, reason);
            }
            if (refusal == Refusal::None) {
                result.backend = std::move(backend);
                result.status = StoreOpenStatus::Ready;
                return result;
            }
            // Closed here, before any move: a file moved aside keeps its WAL as it was found.
        } else {
            reason = db != nullptr ? sqlite3_errmsg(db) : "cannot open";
            refusal = IsLockFault(rc)      ? Refusal::Locked
                      : IsContentFault(rc) ? Refusal::Corrupt
                                           : Refusal::Unusable;
            sqlite3_close(db);
        }
        if (refusal == Refusal::Locked)
            return refuse(StoreOpenStatus::Locked, path.string() + " is locked by another program (" +
                                                       reason + "); it was left as it is");
        if (refusal == Refusal::Unusable || !existed || attempt == 1)
            return refuse(StoreOpenStatus::Unusable,
                          "Cannot use " + path.string() + ": " + reason + "; it was left as it is");
        if (!MoveAside(path, reason)) {
            result.message = "Cannot read " + path.string() + " (" + reason + ") and cannot move it aside";
            return result;
        }
    }
    return refuse(StoreOpenStatus::Unusable, "Cannot use " + path.string());
}

SqlitePreferencesBackend::SqlitePreferencesBackend(fs::path path, std::unique_ptr<SyncCountingVfs> vfs,
                                                   sqlite3* db, int busyTimeoutMs)
    : path_(std::move(path)), vfs_(std::move(vfs)), db_(db) {
    // Until the file is known to be good, closing must not checkpoint a WAL into it: a file we move
    // aside keeps its WAL as it was found.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, busyTimeoutMs);
}

SqlitePreferencesBackend::~SqlitePreferencesBackend() {
    CollectStartedSyncs(true);
    logSync_.reset();
    for (sqlite3_stmt* s : {begin_, commit_, rollback_, upsert_, delete_, deleteAll_}) sqlite3_finalize(s);
    sqlite3_close(db_);
}

SqlitePreferencesBackend::Refusal SqlitePreferencesBackend::Prepare(bool fullCheck, std::string& reason) {
    // What a failed call says about the file.
    auto fault = [](int rc) {
        return IsLockFault(rc) ? Refusal::Locked : IsContentFault(rc) ? Refusal::Corrupt : Refusal::Unusable;
    };
    long long version = 0;
    if (int rc = QueryInt(db_, "PRAGMA user_version", version, reason)) return fault(rc);
    if (version > kSchemaVersion) {
        reason = "written by a newer version, schema " + std::to_string(version);
        return Refusal::Corrupt;
    }
    if (version < 0) {
        reason = "unknown schema " + std::to_string(version);
        return Refusal::Corrupt;
    }
    // The quick check finds damaged pages; the full one also cross-checks every index, which only a
    // file whose last session was cut short needs.
    std::string check;
    if (int rc = QueryText(db_, fullCheck ? "PRAGMA integrity_check" : "PRAGMA quick_check", check, reason))
        return fault(rc);
    if (check != "ok") {
        reason = "integrity check failed: " + check;
        return Refusal::Corrupt;
    }
    if (version == 0) {
        long long objects = 0;
        if (int rc = QueryInt(db_, "SELECT count(*) FROM sqlite_master", objects, reason)) return fault(rc);
        if (objects != 0) {
            reason = "unknown schema without a version";
            return Refusal::Corrupt;
        }
    } else {
        // Every row is read before anything is written, so a file refused for its rows is as found.
        Statement rows;
        if (int rc = sqlite3_prepare_v2(db_, "SELECT key, type, value FROM prefs", -1, &rows.stmt, nullptr)) {
            reason = std::string("unexpected schema: ") + sqlite3_errmsg(db_);
            return (rc & 0xff) == SQLITE_ERROR ? Refusal::Corrupt : fault(rc);
        }
        int rc;
        while ((rc = sqlite3_step(rows.stmt)) == SQLITE_ROW) {
            std::string keyText = ColumnText(rows.stmt, 0);
            if (auto value = ReadValue(rows.stmt)) {
                loaded_.push_back({std::move(keyText), std::move(*value)});
            } else {
                // Left in the file untouched; the game sees the key as absent.
                Log::Error("[Preferences] Skipping the unreadable entry '" + keyText + "' of " +
                           path_.string());
            }
        }
        if (rc != SQLITE_DONE) {
            reason = std::string("read failed: ") + sqlite3_errmsg(db_);
            loaded_.clear();
            return fault(rc);
        }
    }

    // The journal mode is switched outside any transaction. NORMAL appends each commit to the log
    // without a sync: a killed process loses nothing committed, and Sync makes the log outlast a power
    // cut where a device may die next. The log is checkpointed only there (the hook below replaces
    // SQLite's own checkpoint after a commit), so a save in play never waits for a sync.
    std::string mode;
    if (int rc = QueryText(db_, "PRAGMA journal_mode=WAL", mode, reason)) return fault(rc);
    if (mode != "wal") Log::Warning("[Preferences] " + path_.string() + " keeps journal mode " + mode);
    if (int rc = Exec(db_, "PRAGMA synchronous=NORMAL", reason)) return fault(rc);
    sqlite3_wal_hook(
        db_,
        [](void* self, sqlite3*, const char*, int frames) {
            static_cast<SqlitePreferencesBackend*>(self)->logFrames_ = frames;
            return SQLITE_OK;
        },
        this);

    if (version == 0) {
        // A new file, or one whose creation was cut short: the table and its version appear together.
        if (int rc = Exec(
                db_,
                "BEGIN IMMEDIATE;"
                "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID;"
                "PRAGMA user_version=1;"
                "COMMIT;",
                reason)) {
            std::string ignored;
            Exec(db_, "ROLLBACK", ignored);
            return fault(rc);
        }
    }

    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&begin_, "BEGIN IMMEDIATE"},
        {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
        {&upsert_, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)"},
        {&delete_, "DELETE FROM prefs WHERE key = ?1"},
        {&deleteAll_, "DELETE FROM prefs"},
    };
    for (const auto& [stmt, sql] : statements) {
        if (int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr)) {
            reason = std::string("unexpected schema: ") + sqlite3_errmsg(db_);
            return fault(rc);
        }
    }
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return Refusal::None;
}

// --- reads, writes and syncs -------------------------------------------------------------------------------

std::vector<PreferenceEntry> SqlitePreferencesBackend::ReadAll() {
    return std::move(loaded_);
}

bool SqlitePreferencesBackend::WriteInTransaction(bool deleteAllFirst,
                                                  std::span<const PreferenceChange> changes,
                                                  std::string& error) {
    if (!StepOnce(begin_, error)) return false;
    if (deleteAllFirst && !StepOnce(deleteAll_, error)) return false;
    for (const PreferenceChange& change : changes) {
        sqlite3_stmt* stmt = change.value != nullptr ? upsert_ : delete_;
        sqlite3_bind_text64(stmt, 1, change.key.data(), change.key.size(), SQLITE_STATIC, SQLITE_UTF8);
        if (change.value != nullptr) {
            const std::string_view type = ToString(TypeOf(*change.value));
            sqlite3_bind_text64(stmt, 2, type.data(), type.size(), SQLITE_STATIC, SQLITE_UTF8);
            if (const auto* i = std::get_if<std::int32_t>(change.value)) {
                sqlite3_bind_int(stmt, 3, *i);
            } else if (const auto* f = std::get_if<float>(change.value)) {
                sqlite3_bind_double(stmt, 3, static_cast<double>(*f));
            } else {
                const auto& s = std::get<std::string>(*change.value);
                sqlite3_bind_text64(stmt, 3, s.data(), s.size(), SQLITE_STATIC, SQLITE_UTF8);
            }
        }
        const bool ok = StepOnce(stmt, error);
        sqlite3_clear_bindings(stmt);
        if (!ok) return false;
    }
    return StepOnce(commit_, error);
}

bool SqlitePreferencesBackend::Write(bool deleteAllFirst, std::span<const PreferenceChange> changes) {
    std::string error;
    if (WriteInTransaction(deleteAllFirst, changes, error)) {
        unsynced_ = true;
        return true;
    }
    std::string ignored;
    if (sqlite3_get_autocommit(db_) == 0) StepOnce(rollback_, ignored);
    Log::Error("[Preferences] Cannot save " + path_.string() + ": " + error);
    return false;
}

std::uint64_t SqlitePreferencesBackend::SyncCount() const {
    return vfs_->Syncs() + startedSyncs_;
}

AsyncFileSync* SqlitePreferencesBackend::LogSyncQueue() {
    const fs::path log = path_.string() + "-wal";
    struct stat now {};
    if (::stat(log.c_str(), &now) != 0) return nullptr;
    if (logSync_) {
        // The queue syncs the log it opened. A log made anew since is synced at once first, as a new
        // log is, and then queued anew.
        struct stat held {};
        if (::fstat(logSync_->Descriptor(), &held) == 0 && held.st_dev == now.st_dev && held.st_ino == now.st_ino)
            return logSync_.get();
        CollectStartedSyncs(true);
        logSync_.reset();
        logSynced_ = false;
        return nullptr;
    }
    if (noSyncQueue_) return nullptr;
    logSync_ = AsyncFileSync::Open(::open(log.c_str(), O_RDONLY | O_CLOEXEC));
    noSyncQueue_ = !logSync_;
    return logSync_.get();
}

void SqlitePreferencesBackend::CollectStartedSyncs(bool wait) {
    if (!logSync_) return;
    if (int error = logSync_->Collect(wait)) {
        Log::Error("[Preferences] Cannot sync " + path_.string() + ": " + std::generic_category().message(error));
        unsynced_ = true;
    }
}

bool SqlitePreferencesBackend::StartSync() {
    CollectStartedSyncs(false);
    if (!unsynced_) return true;
    // The first sync of a log also makes its entry in the folder last, which only SQLite's own does.
    if (!logSynced_ || logFrames_ >= kCheckpointFrames) return Sync();
    AsyncFileSync* queue = LogSyncQueue();
    if (!queue) return Sync();
    if (int error = queue->Start()) {
        Log::Warning("[Preferences] Syncing " + path_.string() + " at once: " +
                     std::generic_category().message(error));
        return Sync();
    }
    ++startedSyncs_;
    unsynced_ = false;
    return true;
}

bool SqlitePreferencesBackend::Sync() {
    CollectStartedSyncs(true);
    if (!unsynced_) return true;
    int rc = SQLITE_OK;
    if (logFrames_ >= kCheckpointFrames) {
        // Syncs the log before it copies it into the database, and the database after.
        rc = sqlite3_wal_checkpoint_v2(db_, "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    } else {
        sqlite3_file* log = nullptr;
        rc = sqlite3_file_control(db_, "main", SQLITE_FCNTL_JOURNAL_POINTER, &log);
        if (rc == SQLITE_OK && log && log->pMethods) rc = log->pMethods->xSync(log, SQLITE_SYNC_NORMAL);
    }
    if (rc != SQLITE_OK) {
        Log::Error("[Preferences] Cannot sync " + path_.string() + ": " + sqlite3_errstr(rc));
        return false;
    }
    unsynced_ = false;
    logSynced_ = true;
    return true;
}

}  // namespace hw::platform
