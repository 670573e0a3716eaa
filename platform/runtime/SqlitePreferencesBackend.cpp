#include "platform/runtime/SqlitePreferencesBackend.h"

#include <sqlite3.h>

#include <array>
#include <cmath>
#include <ctime>
#include <limits>
#include <system_error>

#include "platform/runtime/Log.h"

namespace hw::platform {

namespace fs = std::filesystem;

namespace {

// Closes a statement used only while opening.
struct Statement {
    sqlite3_stmt* stmt = nullptr;
    ~Statement() { sqlite3_finalize(stmt); }
};

bool Exec(sqlite3* db, const char* sql, std::string& error) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    error = sqlite3_errmsg(db);
    return false;
}

// Runs a query and hands its first row (if any) to `read`.
template <class Read>
bool QueryFirstRow(sqlite3* db, const char* sql, std::string& error, Read read) {
    Statement s;
    if (sqlite3_prepare_v2(db, sql, -1, &s.stmt, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db);
        return false;
    }
    const int rc = sqlite3_step(s.stmt);
    if (rc == SQLITE_ROW) read(s.stmt);
    if (rc == SQLITE_ROW || rc == SQLITE_DONE) return true;
    error = sqlite3_errmsg(db);
    return false;
}

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    if (text == nullptr) return {};
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, column)));
}

bool QueryText(sqlite3* db, const char* sql, std::string& out, std::string& error) {
    out.clear();
    return QueryFirstRow(db, sql, error, [&](sqlite3_stmt* row) { out = ColumnText(row, 0); });
}

bool QueryInt(sqlite3* db, const char* sql, long long& out, std::string& error) {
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
                   ") and cannot move it aside: " + ec.message() + ". Preferences will not be saved.");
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

}  // namespace

std::unique_ptr<SqlitePreferencesBackend> SqlitePreferencesBackend::Open(const fs::path& dataFolder) {
    std::error_code ec;
    fs::create_directories(dataFolder, ec);
    if (ec) {
        Log::Error("[Preferences] Cannot create the data folder " + dataFolder.string() + ": " +
                   ec.message());
        return nullptr;
    }
    const fs::path path = dataFolder / kFileName;
    // The file as found; then, once an unreadable one is moved aside, a fresh one.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const bool existed = fs::exists(path, ec);
        sqlite3* db = nullptr;
        std::string reason;
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) ==
            SQLITE_OK) {
            std::unique_ptr<SqlitePreferencesBackend> backend(new SqlitePreferencesBackend(path, db));
            if (backend->Prepare(reason)) return backend;
        } else {
            reason = db != nullptr ? sqlite3_errmsg(db) : "cannot open";
            sqlite3_close(db);
        }
        if (!existed || attempt == 1) {
            Log::Error("[Preferences] Cannot create " + path.string() + ": " + reason +
                       ". Preferences will not be saved.");
            return nullptr;
        }
        if (!MoveAside(path, reason)) return nullptr;
    }
    return nullptr;
}

SqlitePreferencesBackend::SqlitePreferencesBackend(fs::path path, sqlite3* db)
    : path_(std::move(path)), db_(db) {
    // Until the file is known to be good, closing must not checkpoint a WAL into it: a file we move
    // aside keeps its WAL as it was found.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, 2000);
}

SqlitePreferencesBackend::~SqlitePreferencesBackend() {
    for (sqlite3_stmt* s : {begin_, commit_, rollback_, upsert_, delete_, deleteAll_}) sqlite3_finalize(s);
    sqlite3_close(db_);
}

bool SqlitePreferencesBackend::Prepare(std::string& reason) {
    long long version = 0;
    if (!QueryInt(db_, "PRAGMA user_version", version, reason)) return false;
    if (version > kSchemaVersion) {
        reason = "written by a newer version, schema " + std::to_string(version);
        return false;
    }
    if (version < 0) {
        reason = "unknown schema " + std::to_string(version);
        return false;
    }
    std::string check;
    if (!QueryText(db_, "PRAGMA integrity_check", check, reason)) return false;
    if (check != "ok") {
        reason = "integrity check failed: " + check;
        return false;
    }
    if (version == 0) {
        long long objects = 0;
        if (!QueryInt(db_, "SELECT count(*) FROM sqlite_master", objects, reason)) return false;
        if (objects != 0) {
            reason = "unknown schema without a version";
            return false;
        }
    }

    // The journal mode is switched outside any transaction. FULL syncs the WAL on every commit, so a
    // saved state also survives a power cut, not only a killed process; saves are few enough to afford it.
    std::string mode;
    if (!QueryText(db_, "PRAGMA journal_mode=WAL", mode, reason)) return false;
    if (mode != "wal") Log::Warning("[Preferences] " + path_.string() + " keeps journal mode " + mode);
    if (!Exec(db_, "PRAGMA synchronous=FULL", reason)) return false;

    if (version == 0) {
        // A new file, or one whose creation was cut short: the table and its version appear together.
        if (!Exec(
                db_,
                "BEGIN IMMEDIATE;"
                "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID;"
                "PRAGMA user_version=1;"
                "COMMIT;",
                reason)) {
            std::string ignored;
            Exec(db_, "ROLLBACK", ignored);
            return false;
        }
    }

    {
        Statement rows;
        if (sqlite3_prepare_v2(db_, "SELECT key, type, value FROM prefs", -1, &rows.stmt, nullptr) !=
            SQLITE_OK) {
            reason = std::string("unexpected schema: ") + sqlite3_errmsg(db_);
            return false;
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
            return false;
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
        if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr) != SQLITE_OK) {
            reason = std::string("unexpected schema: ") + sqlite3_errmsg(db_);
            return false;
        }
    }
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return true;
}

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
    if (WriteInTransaction(deleteAllFirst, changes, error)) return true;
    std::string ignored;
    if (sqlite3_get_autocommit(db_) == 0) StepOnce(rollback_, ignored);
    Log::Error("[Preferences] Cannot save " + path_.string() + ": " + error);
    return false;
}

}  // namespace hw::platform
