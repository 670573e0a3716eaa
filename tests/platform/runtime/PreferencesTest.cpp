/*
 * Exercises the preferences store from a caller's side: typed values, change tracking, saving,
 * opening and syncing. The first suite runs against an in-memory and an SQLite backend, both
 * wrapped in a spy that counts writes, and reaches saved state by building a new store over the
 * same data. The later suites work on real files: helpers write a damaged, foreign, locked or
 * read-only prefs.db with plain SQLite calls, the store opens it, and the tests compare bytes,
 * status and log lines. Raw connections and stores are mostly closed before the next one opens,
 * because an open connection can hold locks or a WAL. Cases that change the process itself, such
 * as its user or file size limit, run in a forked child that reports through its exit code.
 */
#include "platform/runtime/Preferences.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <map>
#include <set>

#include "platform/runtime/Log.h"
#include "platform/runtime/MemoryPreferencesBackend.h"
#include "platform/runtime/SqlitePreferencesBackend.h"
#include "tests/platform/runtime/PreferencesTestSupport.h"

using namespace hw::platform;
namespace fs = std::filesystem;

namespace {

using store_test::SpyBackend;
using store_test::TempFolder;

// Binary mode keeps the bytes exact for the comparisons. A file that cannot be opened yields an
// empty string, so this alone does not tell a missing file from an empty one.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs every statement in the string in order and stops at the first that fails. The ASSERT
// returns from this helper only: the calling test is marked failed but carries on with its next
// line.
void ExecSql(sqlite3* db, const char* sql) {
    char* error = nullptr;
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
}

// Each backend kind, reopened the way a restarted game would reopen it.
struct BackendKind {
    const char* name;
    // Chooses in Reopen between a database in the test's folder and the memory backend kept by the
    // fixture.
    bool onDisk;
    friend void PrintTo(const BackendKind& kind, std::ostream* os) { *os << kind.name; }
};

// Runs each test once per backend kind, so both must keep the same contract. Tests call Reopen to
// get a store, and call it again to see only what reached the backend.
class PreferencesStore : public ::testing::TestWithParam<BackendKind> {
  protected:
    // A fresh store over what was last saved; the previous store is closed first, as at a restart.
    Preferences& Reopen() {
        // Destroys the old store without saving it, so unsaved changes are dropped here. A
        // reference returned by an earlier call dangles from this point; tests must use only the
        // newest one.
        store_.reset();
        std::shared_ptr<IPreferencesBackend> inner;
        if (GetParam().onDisk) {
            inner = SqlitePreferencesBackend::Open(folder_.Path() / "data").backend;
        } else {
            // Created once and then reused. The fixture's reference keeps the saved entries alive
            // between stores, which is the role the file plays for the SQLite kind.
            if (!memory_) memory_ = std::make_shared<MemoryPreferencesBackend>();
            inner = memory_;
        }
        // A new spy each time starts its counters at zero, so a test that reopens after its setup
        // counts only the writes made since then.
        spy_ = std::make_shared<SpyBackend>(inner);
        store_ = std::make_unique<Preferences>(spy_);
        return *store_;
    }

    // Members are destroyed in reverse order: the store and the backends go first, and the folder
    // is removed last, when no database in it is still open through them.
    TempFolder folder_;
    std::shared_ptr<MemoryPreferencesBackend> memory_;
    std::shared_ptr<SpyBackend> spy_;
    std::unique_ptr<Preferences> store_;
};

TEST_P(PreferencesStore, TypedValuesSurviveSaveAndReopen) {
    // Installed before the first store opens, so the check at the end covers both opens, the save
    // and all the reads.
    ScopedLogCapture capture;
    // The explicit length matters: built from the literal alone, the string would end at the NUL
    // and hold just "a".
    const std::string withNul("a\0b", 3);
    Preferences& prefs = Reopen();
    prefs.SetInt("min", std::numeric_limits<std::int32_t>::min());
    prefs.SetInt("max", std::numeric_limits<std::int32_t>::max());
    prefs.SetFloat("tenth", 0.1f);
    prefs.SetFloat("negzero", -0.f);
    prefs.SetFloat("inf", std::numeric_limits<float>::infinity());
    // A hard value for the SQLite run, since SQLite turns a NaN bound as a double into NULL; the
    // backend has to bring it back as a float that is NaN.
    prefs.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    prefs.SetString("json", R"({"Id":3,"Name":"Ünïcode ☕"})");
    prefs.SetString("nul", withNul);
    prefs.SetString("empty", "");
    ASSERT_TRUE(prefs.Save());

    Preferences& reopened = Reopen();
    EXPECT_EQ(reopened.GetInt("min"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(reopened.GetInt("max"), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(reopened.GetFloat("tenth"), 0.1f);
    // -0.f compares equal to 0.f, so only the sign bit shows that the value survived. The default
    // of 1.f has a clear sign bit, so a lost key fails here too.
    EXPECT_TRUE(std::signbit(reopened.GetFloat("negzero", 1.f)));
    EXPECT_EQ(reopened.GetFloat("inf"), std::numeric_limits<float>::infinity());
    // NaN is unequal even to itself, which rules out EXPECT_EQ.
    EXPECT_TRUE(std::isnan(reopened.GetFloat("nan")));
    EXPECT_EQ(reopened.GetString("json"), R"({"Id":3,"Name":"Ünïcode ☕"})");
    EXPECT_EQ(reopened.GetString("nul"), withNul);
    EXPECT_TRUE(reopened.HasKey("empty"));
    // The non-empty default separates a stored empty string from a key that is missing or has
    // another type; either of those would return "fallback".
    EXPECT_EQ(reopened.GetString("empty", "fallback"), "");
    EXPECT_EQ(reopened.Entries().size(), 9u);
    EXPECT_TRUE(capture.Entries().empty());
}

TEST_P(PreferencesStore, WrongTypeReadsGiveTheDefaultAndSetReplacesTheType) {
    Preferences& prefs = Reopen();
    prefs.SetInt("i", 7);
    prefs.SetFloat("f", 2.5f);
    prefs.SetString("s", "12");
    // The defaults differ from the stored values, so a conversion would show: 7 read as a float
    // would give 7, not -1.
    EXPECT_EQ(prefs.GetFloat("i", -1.f), -1.f);
    EXPECT_EQ(prefs.GetString("i", "d"), "d");
    EXPECT_EQ(prefs.GetInt("f", -1), -1);
    EXPECT_EQ(prefs.GetString("f"), "");
    EXPECT_EQ(prefs.GetInt("s", -1), -1);  // no parsing across types
    EXPECT_EQ(prefs.GetFloat("s"), 0.f);
    EXPECT_EQ(prefs.GetInt("missing"), 0);
    EXPECT_EQ(prefs.GetInt("missing", 5), 5);
    EXPECT_FALSE(prefs.HasKey("missing"));

    // A key has one type at a time. Setting a string on "i" replaces the int 7, and after the
    // reopen the int read falls back to -1, which shows that the stored type changed as well.
    prefs.SetString("i", "now text");
    ASSERT_TRUE(prefs.Save());
    Preferences& reopened = Reopen();
    EXPECT_EQ(reopened.GetInt("i", -1), -1);
    EXPECT_EQ(reopened.GetString("i"), "now text");
    EXPECT_EQ(reopened.GetFloat("f"), 2.5f);
}

// Checks what one Save hands to the backend: the changes since the last save, each key once, in a
// single Write call.
TEST_P(PreferencesStore, SaveWritesChangesAndDeletionsInOneTransaction) {
    Preferences& first = Reopen();
    first.SetInt("a", 1);
    first.SetInt("b", 2);
    first.SetString("c", "keep");
    ASSERT_TRUE(first.Save());

    Preferences& prefs = Reopen();
    prefs.SetInt("a", 10);
    prefs.DeleteKey("b");
    prefs.SetFloat("d", 4.f);
    prefs.SetInt("e", 5);
    prefs.DeleteKey("e");          // never stored: still one change, a deletion
    prefs.SetString("c", "keep");  // unchanged value: nothing to write
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(spy_->writes, 1);
    // The four are a (now 10), b (deleted), d (new) and e (deleted). Setting and then deleting e
    // counts once, because changes are kept per key and not per call.
    EXPECT_EQ(spy_->lastChangeCount, 4u);
    EXPECT_FALSE(prefs.HasKey("b"));

    ASSERT_TRUE(prefs.Save());
    // Sets the value that was just saved. The comparison is with the current value, so this marks
    // nothing as changed and the third Save does not reach the backend.
    prefs.SetInt("a", 10);
    ASSERT_TRUE(prefs.Save());
    EXPECT_EQ(spy_->writes, 1) << "a save with nothing changed writes nothing";

    Preferences& reopened = Reopen();
    // Compares keys, types and values in key order. An entry written as 4.f does not match an int
    // 4, so a changed type would fail as well.
    EXPECT_EQ(reopened.Entries(), (std::vector<PreferenceEntry>{{"a", 10}, {"c", "keep"}, {"d", 4.f}}));
}

TEST_P(PreferencesStore, UnsavedChangesAreLostOnReopen) {
    Preferences& prefs = Reopen();
    prefs.SetInt("a", 1);
    prefs.SetString("b", "saved");
    ASSERT_TRUE(prefs.Save());
    prefs.SetInt("a", 2);
    prefs.DeleteKey("b");
    prefs.SetInt("c", 3);
    // Covers the three kinds of pending change at once: an overwritten value, a deletion and a new
    // key. Destroying the store in the Reopen below must not write any of them.
    EXPECT_TRUE(prefs.HasUnsavedChanges());

    Preferences& reopened = Reopen();
    EXPECT_EQ(reopened.Entries(), (std::vector<PreferenceEntry>{{"a", 1}, {"b", "saved"}}));
}

TEST_P(PreferencesStore, DeleteAllThenSetsReplaceTheWholeStoreInOneSave) {
    Preferences& first = Reopen();
    first.SetInt("old1", 1);
    first.SetString("old2", "x");
    ASSERT_TRUE(first.Save());

    Preferences& prefs = Reopen();
    // Reads see the deletion at once, before any Save; the backend still holds both old entries
    // until then.
    prefs.DeleteAll();
    EXPECT_FALSE(prefs.HasKey("old1"));
    EXPECT_TRUE(prefs.Entries().empty());
    // Reuses a key that the pending DeleteAll covers. The backend must clear first and apply the
    // changes afterwards, or this new 9 would be wiped along with the old 1.
    prefs.SetInt("old1", 9);
    prefs.SetFloat("new", 1.5f);
    ASSERT_TRUE(prefs.Save());
    // The clearing and both new values travel in one Write, so no separate step leaves the store
    // empty on disk between them.
    EXPECT_EQ(spy_->writes, 1);

    Preferences& reopened = Reopen();
    EXPECT_EQ(reopened.Entries(), (std::vector<PreferenceEntry>{{"new", 1.5f}, {"old1", 9}}));
}

TEST_P(PreferencesStore, FailedSaveKeepsTheChangesPendingForTheNextSave) {
    Preferences& prefs = Reopen();
    prefs.SetInt("a", 1);
    prefs.SetInt("b", 2);
    ASSERT_TRUE(prefs.Save());
    prefs.SetInt("a", 3);
    prefs.DeleteKey("b");
    // The spy returns false before it calls the real backend, so the stored data stays at a=1, b=2
    // while the store holds a=3 and no b.
    spy_->failWrites = true;
    EXPECT_FALSE(prefs.Save());
    EXPECT_TRUE(prefs.HasUnsavedChanges());
    spy_->failWrites = false;
    ASSERT_TRUE(prefs.Save());
    // The retry carries both the changed a and the deletion of b. A store that forgot its changes
    // after the failed attempt would not deliver them here.
    EXPECT_EQ(spy_->lastChangeCount, 2u);

    Preferences& reopened = Reopen();
    EXPECT_EQ(reopened.Entries(), (std::vector<PreferenceEntry>{{"a", 3}}));
}

// Entries reflects the live state without a Save: "gone" was set and deleted in memory and must
// not show up.
TEST_P(PreferencesStore, EntriesListEveryLiveKeyWithItsTypeInKeyOrder) {
    Preferences& prefs = Reopen();
    prefs.SetString("zeta", "z");
    prefs.SetInt("alpha", 1);
    prefs.SetFloat("mid", 0.5f);
    prefs.SetInt("gone", 4);
    prefs.DeleteKey("gone");
    const auto entries = prefs.Entries();
    ASSERT_EQ(entries.size(), 3u);
    std::vector<std::string> described;
    for (const auto& e : entries) described.push_back(e.key + ":" + std::string(ToString(e.Type())));
    EXPECT_EQ(described, (std::vector<std::string>{"alpha:int", "mid:float", "zeta:string"}));
    EXPECT_EQ(ParsePreferenceType("float"), PreferenceType::Float);
    // A type name the store does not know gives no value instead of some default type.
    EXPECT_EQ(ParsePreferenceType("bool"), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Backends, PreferencesStore,
                         ::testing::Values(BackendKind{"Memory", false}, BackendKind{"Sqlite", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the file on disk ----

struct UnreadableFile {
    const char* name;
    const char* reason;  // part of the logged line
    // Writes the bad file at the given path.
    std::function<void(const fs::path&)> make;
    friend void PrintTo(const UnreadableFile& file, std::ostream* os) { *os << file.name; }
};

// Long enough to contain a whole SQLite header, yet without the signature that starts one.
void WriteGarbage(const fs::path& path) {
    std::ofstream(path, std::ios::binary) << std::string(5000, '\x5a') << "not a database";
}

// A database of a later schema, with its last commit still in the WAL.
void WriteFutureVersion(const fs::path& path) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // The last connection to close normally copies the WAL into the database and deletes it. This
    // setting, made before the close, leaves the -wal file behind, with the inserted row found
    // only there.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    ExecSql(db,
            "PRAGMA journal_mode=WAL; CREATE TABLE prefs2(k, v); PRAGMA user_version=7;"
            "INSERT INTO prefs2 VALUES('Money', 500);");
    sqlite3_close(db);
}

void WriteForeignSchema(const fs::path& path) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // Leaves user_version at 0, the value a brand-new database has, so the version alone does not
    // tell this file from an empty one; its table does.
    ExecSql(db, "CREATE TABLE something(x); INSERT INTO something VALUES(1);");
    sqlite3_close(db);
}

// Our table's version over a table of other columns, in the rollback journal: opening must not switch it
// to WAL (which rewrites the header) before finding it foreign.
void WriteVersionedForeignTable(const fs::path& path) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // Table name and version match the store's own; only the columns k and v differ from key, type
    // and value.
    ExecSql(db, "CREATE TABLE prefs(k, v); PRAGMA user_version=1; INSERT INTO prefs VALUES('Money', 500);");
    sqlite3_close(db);
}

// A valid header over pages that were overwritten.
void WriteDamagedPages(const fs::path& path) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // The page size has to be set before the first table is created. Two hundred rows with 200 hex
    // digits each fill well over 40 KB, so the overwritten range below lies inside used pages.
    ExecSql(
        db,
        "PRAGMA page_size=1024; CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)"
        " WITHOUT ROWID; PRAGMA user_version=1;"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<200)"
        " INSERT INTO prefs SELECT 'key' || i, 'string', hex(randomblob(100)) FROM n;");
    sqlite3_close(db);
    // Opening for both reading and writing keeps the existing content; an output-only stream would
    // truncate the file.
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    // With 1024-byte pages, offset 3072 is the start of page 4, and the 4096 bytes written cover
    // pages 4 to 7. Page 1, with the header and the schema, stays as it was.
    file.seekp(1024 * 3);
    file << std::string(1024 * 4, '\xff');
}

class PreferencesUnreadableFile : public ::testing::TestWithParam<UnreadableFile> {};

// Runs every bad file through the same steps: open, check the single error line, find the file
// that was moved, compare its bytes, then use the new store.
TEST_P(PreferencesUnreadableFile, IsMovedAsideIntactAndTheStoreStartsEmpty) {
    TempFolder folder;
    const fs::path db = folder.Path() / "prefs.db";
    GetParam().make(db);
    // Taken before the store opens, because afterwards another database stands under this name.
    const std::string mainBytes = ReadBytes(db);
    const bool hadWal = fs::exists(fs::path(db.string() + "-wal"));
    const std::string walBytes = hadWal ? ReadBytes(db.string() + "-wal") : "";

    ScopedLogCapture capture;
    auto prefs = Preferences::OpenInFolder(folder.Path());
    EXPECT_TRUE(prefs->Entries().empty());
    // One problem gives exactly one log line. It must name the original file, the reason and the
    // new place, so that a user can find the data again.
    ASSERT_EQ(capture.Entries().size(), 1u);
    const LogEntry logged = capture.Entries()[0];
    EXPECT_EQ(logged.level, LogLevel::Error);
    EXPECT_NE(logged.message.find("Cannot read " + db.string()), std::string::npos) << logged.message;
    EXPECT_NE(logged.message.find(GetParam().reason), std::string::npos) << logged.message;

    std::vector<fs::path> aside;
    // A -wal or -shm file moved along with the database shares its prefix, so both are filtered
    // out and only main files are counted.
    for (const auto& item : fs::directory_iterator(folder.Path()))
        if (item.path().filename().string().starts_with("prefs.db.corrupt-") &&
            !item.path().string().ends_with("-wal") && !item.path().string().ends_with("-shm"))
            aside.push_back(item.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_NE(logged.message.find(aside[0].string()), std::string::npos) << logged.message;
    EXPECT_EQ(ReadBytes(aside[0]), mainBytes);
    // SQLite finds a WAL by the database's name plus "-wal". It has to move under the matching new
    // name with its bytes unchanged, or the commits in it would be lost to a later reader.
    if (hadWal) {
        EXPECT_EQ(ReadBytes(aside[0].string() + "-wal"), walBytes);
    }

    // A fresh file took its place and works.
    prefs->SetInt("HouseId", 2);
    ASSERT_TRUE(prefs->Save());
    // Closes the store first, so that the next open reads from disk what this one saved.
    prefs.reset();
    auto reopened = Preferences::OpenInFolder(folder.Path());
    EXPECT_EQ(reopened->GetInt("HouseId"), 2);
    // Still the one line from the first open: the replacement file opens without another
    // complaint.
    EXPECT_EQ(capture.Entries().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Files, PreferencesUnreadableFile,
    ::testing::Values(UnreadableFile{"Garbage", "file is not a database", WriteGarbage},
                      UnreadableFile{"FutureVersion", "newer version, schema 7", WriteFutureVersion},
                      UnreadableFile{"ForeignSchema", "unknown schema", WriteForeignSchema},
                      UnreadableFile{"VersionedForeignTable", "unexpected schema",
                                     WriteVersionedForeignTable},
                      UnreadableFile{"DamagedPages", "", WriteDamagedPages}),
    [](const auto& info) { return std::string(info.param.name); });

// Puts two bad files in the same place one after the other; each must get its own name when moved
// aside.
TEST(PreferencesFile, ASecondUnreadableFileNeverOverwritesTheFirstOneAside) {
    TempFolder folder;
    const fs::path db = folder.Path() / "prefs.db";
    ScopedLogCapture capture;
    std::set<std::string> expected;
    for (const char* garbage : {"first garbage", "second garbage"}) {
        // In the second round this truncates the fresh database left by the first. The store
        // returned by OpenInFolder is a temporary, destroyed at the end of its statement, so it is
        // gone before the overwrite.
        std::ofstream(db, std::ios::binary) << garbage;
        expected.insert(garbage);
        Preferences::OpenInFolder(folder.Path());
    }
    std::set<std::string> aside;
    for (const auto& item : fs::directory_iterator(folder.Path()))
        if (item.path().filename().string().starts_with("prefs.db.corrupt-"))
            aside.insert(ReadBytes(item.path()));
    // Compares contents and not names, so the naming scheme is free to change. If the second move
    // replaced the first file, only "second garbage" would remain.
    EXPECT_EQ(aside, expected);
}

TEST(PreferencesFile, FutureVersionKeptAsideStillOpensWithItsData) {
    TempFolder folder;
    WriteFutureVersion(folder.Path() / "prefs.db");
    ScopedLogCapture capture;
    auto prefs = Preferences::OpenInFolder(folder.Path());
    // Closed before the folder is listed, so the new store is not working on its files during the
    // search.
    prefs.reset();
    for (const auto& item : fs::directory_iterator(folder.Path())) {
        const std::string name = item.path().filename().string();
        if (!name.starts_with("prefs.db.corrupt-") || name.ends_with("-wal") || name.ends_with("-shm"))
            continue;
        sqlite3* db = nullptr;
        // The row was only in the WAL, so reading 500 shows that database and WAL were moved as a
        // pair that SQLite still accepts.
        ASSERT_EQ(sqlite3_open_v2(item.path().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt* stmt = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT v FROM prefs2 WHERE k = 'Money'", -1, &stmt, nullptr),
                  SQLITE_OK);
        ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
        EXPECT_EQ(sqlite3_column_int(stmt, 0), 500);
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        // One match is enough. The FAIL below is reached only when the loop finds no main file
        // that was moved aside.
        return;
    }
    FAIL() << "no file was moved aside";
}

TEST(PreferencesFile, RowOfUnknownTypeIsSkippedWithAnErrorAndLeftInTheFile) {
    TempFolder folder;
    {
        // The inner scope closes the store before the raw connection below edits the same file.
        auto prefs = Preferences::OpenInFolder(folder.Path());
        prefs->SetInt("good", 1);
        ASSERT_TRUE(prefs->Save());
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((folder.Path() / "prefs.db").c_str(), &db), SQLITE_OK);
    // Two ways for a row to be unreadable: 'bool' is not a known type name, and 5000000000 is
    // above the 32-bit maximum of 2147483647.
    ExecSql(db, "INSERT INTO prefs VALUES('odd', 'bool', 1), ('big', 'int', 5000000000)");
    sqlite3_close(db);

    ScopedLogCapture capture;
    auto prefs = Preferences::OpenInFolder(folder.Path());
    EXPECT_EQ(prefs->Entries(), (std::vector<PreferenceEntry>{{"good", 1}}));
    EXPECT_TRUE(capture.Contains("Skipping the unreadable entry 'odd'"));
    EXPECT_TRUE(capture.Contains("Skipping the unreadable entry 'big'"));
    // Saving must write just the changed key. Rewriting the table from memory would drop the two
    // skipped rows, which the store never took in.
    prefs->SetInt("good", 2);
    ASSERT_TRUE(prefs->Save());
    prefs.reset();
    ASSERT_EQ(sqlite3_open((folder.Path() / "prefs.db").c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT count(*) FROM prefs", -1, &stmt, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    // The three rows are good, odd and big.
    EXPECT_EQ(sqlite3_column_int(stmt, 0), 3);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
}

// ---- files that are fine but cannot be used now ----

void WriteStore(const fs::path& folder, int money) {
    auto opened = Preferences::Open(folder);
    ASSERT_TRUE(opened.store) << opened.message;
    opened.store->SetInt("MoneyCount", money);
    ASSERT_TRUE(opened.store->Save());
}

// Every file of the folder with its bytes: what "left as it is" compares.
std::map<std::string, std::string> FolderBytes(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& item : fs::directory_iterator(folder))
        files[item.path().filename().string()] = ReadBytes(item.path());
    return files;
}

struct Locker {
    const char* name;
    const char* sql;  // run by another connection, which then holds the file
    friend void PrintTo(const Locker& locker, std::ostream* os) { *os << locker.name; }
};

class PreferencesLockedFile : public ::testing::TestWithParam<Locker> {};

TEST_P(PreferencesLockedFile, WaitsThenRefusesAndChangesNothing) {
    TempFolder folder;
    WriteStore(folder.Path(), 777);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((folder.Path() / "prefs.db").c_str(), &other), SQLITE_OK);
    // The connection stays open while the store tries to open the file, since closing it would
    // give up the lock.
    ExecSql(other, GetParam().sql);
    // Taken after the locking statements, because they may change the files themselves, for
    // example by switching the journal mode.
    const auto before = FolderBytes(folder.Path());

    ScopedLogCapture capture;
    // Caps the wait for the lock at 50 ms to keep the test short; the other connection never lets
    // go by itself.
    auto opened = Preferences::Open(folder.Path(), StoreOpenOptions{.busyTimeoutMs = 50});
    EXPECT_EQ(opened.status, StoreOpenStatus::Locked);
    EXPECT_EQ(opened.store, nullptr);
    EXPECT_NE(opened.message.find((folder.Path() / "prefs.db").string() + " is locked"), std::string::npos)
        << opened.message;
    EXPECT_TRUE(capture.Contains("is locked")) << opened.message;
    EXPECT_EQ(FolderBytes(folder.Path()), before) << "a locked store is never moved aside or written";

    // Closing releases the lock and rolls back a transaction that is still open, so the second
    // locker's row 'x' never becomes part of the store.
    sqlite3_close(other);
    auto reopened = Preferences::Open(folder.Path());
    ASSERT_TRUE(reopened.store) << reopened.message;
    EXPECT_EQ(reopened.store->GetInt("MoneyCount"), 777);
}

// The first locker holds no transaction: in exclusive locking mode the connection keeps its file
// lock after the COMMIT. The second leaves its transaction open with an uncommitted row.
INSTANTIATE_TEST_SUITE_P(
    Lockers, PreferencesLockedFile,
    ::testing::Values(
        Locker{"ExclusiveConnection", "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT;"},
        Locker{"WriterOfTheRollbackJournal",
               "PRAGMA journal_mode=DELETE; BEGIN EXCLUSIVE; INSERT INTO prefs VALUES('x','int',1);"}),
    [](const auto& info) { return std::string(info.param.name); });

// A store with an index that no longer matches its rows: only the full integrity check sees it.
void WriteStaleIndex(const fs::path& folder) {
    WriteStore(folder, 5);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((folder / "prefs.db").c_str(), &db), SQLITE_OK);
    // The index is built over type, then its definition is edited to say value. Its entry still
    // holds 'int' where the new definition expects 5. Table rows stay readable, and the mismatch
    // shows only when index and rows are compared.
    ExecSql(db,
            "CREATE INDEX byType ON prefs(type);"
            "PRAGMA writable_schema=ON;"
            "UPDATE sqlite_master SET sql='CREATE INDEX byType ON prefs(value)' WHERE name='byType';");
    sqlite3_close(db);
}

// Leaves a committed change in the WAL, as a process killed after a save does.
void LeaveWalBehind(const fs::path& folder) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((folder / "prefs.db").c_str(), &db), SQLITE_OK);
    // Without this, the close below would fold the WAL into the database and remove it, and the
    // next open would look like one after a normal shutdown.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    ExecSql(db, "PRAGMA journal_mode=WAL; INSERT INTO prefs VALUES('Later', 'int', 6);");
    sqlite3_close(db);
    ASSERT_GT(fs::file_size(folder / "prefs.db-wal"), 0u);
}

// Uses the same damage in two folders; the only difference is a WAL left behind in the second. The
// outcome therefore shows which check was run.
TEST(PreferencesFile, FullIntegrityCheckRunsOnlyAfterASessionThatDidNotCloseTheFile) {
    TempFolder clean;
    WriteStaleIndex(clean.Path());
    {
        ScopedLogCapture capture;
        auto opened = Preferences::Open(clean.Path());
        ASSERT_TRUE(opened.store) << "the quick check passes a stale index: " << opened.message;
        EXPECT_EQ(opened.store->GetInt("MoneyCount"), 5);
    }

    TempFolder killed;
    WriteStaleIndex(killed.Path());
    LeaveWalBehind(killed.Path());
    ScopedLogCapture capture;
    auto opened = Preferences::Open(killed.Path());
    ASSERT_TRUE(opened.store);
    // The store does open, but as a new empty one: neither MoneyCount nor Later is there, although
    // both rows could still be read.
    EXPECT_TRUE(opened.store->Entries().empty());
    EXPECT_TRUE(capture.Contains("integrity check failed")) << "the full check after a cut-short session";
}

TEST(PreferencesFile, SavesMakeNoFileSyncAndASyncMakesOneOnlyWhenOwed) {
    TempFolder folder;
    auto opened = Preferences::Open(folder.Path());
    ASSERT_TRUE(opened.store);
    Preferences& store = *opened.store;
    store.SetInt("MoneyCount", 1);
    ASSERT_TRUE(store.Save());  // the first write of a log syncs its header
    // The baseline is read after the first save, so the sync that comes with a new log is not
    // counted below.
    const std::uint64_t base = store.SyncCount();
    // Four saves, of the values 2 to 5, must leave the count where it was.
    for (int i = 2; i < 6; ++i) {
        store.SetInt("MoneyCount", i);
        ASSERT_TRUE(store.Save());
    }
    EXPECT_EQ(store.SyncCount(), base);
    store.SetInt("MoneyCount", 6);
    // Sync first saves the pending 6 and then syncs once for it and the four earlier saves
    // together.
    ASSERT_TRUE(store.Sync());
    EXPECT_EQ(store.SyncCount(), base + 1) << "the pending change and the earlier saves, with one sync";
    ASSERT_TRUE(store.Sync());
    EXPECT_EQ(store.SyncCount(), base + 1) << "nothing owed";
    EXPECT_FALSE(store.HasUnsavedChanges());
}

// The end of an event starts its sync and plays on; a pause after it waits for that sync and owes none
// of its own. Each case runs on a store whose log has had its first sync.
struct StartedSyncCase {
    const char* name;
    bool changeBeforeStart, changeBeforeSync;
    // Both count from the same baseline, so the second includes the first: 1 and 2 mean that the
    // later Sync added one.
    int syncsAfterStart, syncsAfterSync;
    friend void PrintTo(const StartedSyncCase& c, std::ostream* os) { *os << c.name; }
};

class PreferencesStartedSync : public ::testing::TestWithParam<StartedSyncCase> {};

TEST_P(PreferencesStartedSync, IsCountedOnceAndAPauseAfterItSyncsOnlyWhatCameLater) {
    const StartedSyncCase& c = GetParam();
    TempFolder folder;
    auto opened = Preferences::Open(folder.Path());
    ASSERT_TRUE(opened.store);
    Preferences& store = *opened.store;
    store.SetInt("MoneyCount", 1);
    // Gets the log's first sync out of the way and leaves nothing owed, so every case starts from
    // the same point.
    ASSERT_TRUE(store.Sync());
    const std::uint64_t base = store.SyncCount();
    if (c.changeBeforeStart) store.SetInt("MoneyCount", 2);
    ASSERT_TRUE(store.StartSync());
    EXPECT_FALSE(store.HasUnsavedChanges()) << "saved before its sync starts";
    // The count is read right after StartSync returns, so a started sync must be counted when it
    // starts and not when it finishes.
    EXPECT_EQ(store.SyncCount() - base, static_cast<std::uint64_t>(c.syncsAfterStart));
    if (c.changeBeforeSync) store.SetInt("MoneyCount", 3);
    // Adds a sync only for a change made after StartSync; otherwise waiting for the started one is
    // enough.
    ASSERT_TRUE(store.Sync());
    EXPECT_EQ(store.SyncCount() - base, static_cast<std::uint64_t>(c.syncsAfterSync));
    // Opens a second store while the first is still alive, which also shows that an ordinary open
    // store does not lock others out.
    auto reopened = Preferences::Open(folder.Path());
    ASSERT_TRUE(reopened.store) << reopened.message;
    EXPECT_EQ(reopened.store->GetInt("MoneyCount"), c.changeBeforeSync ? 3 : c.changeBeforeStart ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PreferencesStartedSync,
    ::testing::Values(StartedSyncCase{"ChangeThenPause", true, false, 1, 1},
                      StartedSyncCase{"ChangeThenChangeThenPause", true, true, 1, 2},
                      StartedSyncCase{"NothingOwed", false, false, 0, 0},
                      StartedSyncCase{"NothingOwedThenChange", false, true, 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Runs body in a child process without the super-user's right to ignore file permissions, and returns
// its exit code (or -1 when it did not exit).
int RunUnprivileged(const std::function<int()>& body) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        // The group is changed first, because a process that has given up its super-user id may no
        // longer do it. Code 90 marks a failed change and stays clear of the small codes body
        // returns. Leaving with _exit skips destructors, so the child does not delete the test's
        // folder.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(90);
        ::_exit(body());
    }
    int status = 0;
    // A child ended by a signal has no exit code; -1 keeps that apart from every code body could
    // return.
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

struct ReadOnlyPlace {
    const char* name;
    const char* chmodTarget;  // relative to the data folder; "" is the folder itself
    fs::perms perms;
    friend void PrintTo(const ReadOnlyPlace& place, std::ostream* os) { *os << place.name; }
};

class PreferencesReadOnly : public ::testing::TestWithParam<ReadOnlyPlace> {};

TEST_P(PreferencesReadOnly, StoreIsRefusedAndLeftAsItIs) {
    TempFolder root;
    const fs::path data = root.Path() / "data";
    WriteStore(data, 42);
    // mkdtemp creates the folder for its owner alone, so another user could not even pass through
    // it.
    fs::permissions(root.Path(), fs::perms::all);  // the unprivileged child must reach the folder
    fs::permissions(data, fs::perms::all);
    fs::permissions(data / "prefs.db", fs::perms::all);
    // Comes last, since the lines above open everything up and would otherwise undo the
    // restriction under test.
    fs::permissions(data / GetParam().chmodTarget, GetParam().perms);
    const auto before = FolderBytes(data);

    // Each check has its own code, so a failure in the parent tells which one it was.
    const int code = RunUnprivileged([&] {
        ScopedLogCapture capture;
        auto opened = Preferences::Open(data);
        if (opened.store) return 1;
        if (opened.status != StoreOpenStatus::Unusable) return 2;
        if (opened.message.find((data / "prefs.db").string()) == std::string::npos) return 3;
        return 0;
    });
    EXPECT_EQ(code, 0) << "1: opened anyway, 2: wrong status, 3: message names no file";
    // Gives the folder its write permission back, so that files can again be created and removed
    // in it.
    fs::permissions(data, fs::perms::all);
    EXPECT_EQ(FolderBytes(data), before);
    auto opened = Preferences::Open(data);
    ASSERT_TRUE(opened.store);
    EXPECT_EQ(opened.store->GetInt("MoneyCount"), 42);
}

// In the first case the file can be read but not written. In the second, files can be listed and
// read, but none can be created beside the database, such as a journal. Owner and others get the
// same rights, so a case means the same whether or not the child switched users.
INSTANTIATE_TEST_SUITE_P(
    Places, PreferencesReadOnly,
    ::testing::Values(ReadOnlyPlace{"File", "prefs.db",
                                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read},
                      ReadOnlyPlace{"Folder", "",
                                    fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read |
                                        fs::perms::others_exec}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PreferencesFile, FullDiskFailsTheSaveAndKeepsTheLastSavedState) {
    TempFolder folder;
    WriteStore(folder.Path(), 100);
    // The file size limit and the ignored signal belong to the process and would disturb later
    // tests, so they are set in a child. WriteStore has closed its store by now; an SQLite
    // connection must not be carried across a fork.
    const pid_t pid = ::fork();
    if (pid == 0) {
        auto opened = Preferences::Open(folder.Path());
        if (!opened.store) ::_exit(1);
        // No file may grow any more: what a full disk does to a write.
        std::signal(SIGXFSZ, SIG_IGN);
        // The store is already open, so only the save runs into the limit. A write beyond it
        // raises SIGXFSZ, which by default ends the process; with the signal ignored, the write
        // fails with an error that SQLite can report.
        const rlimit limit{0, 0};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ScopedLogCapture capture;
        opened.store->SetInt("MoneyCount", 200);
        opened.store->SetString("Big", std::string(20000, 'x'));
        if (opened.store->Save()) ::_exit(2);
        // The failed save must keep both changes pending, as it does with the spy backend.
        if (!opened.store->HasUnsavedChanges()) ::_exit(3);
        if (!capture.Contains("Cannot save " + (folder.Path() / "prefs.db").string())) ::_exit(4);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: no store, 2: saved, 3: changes dropped, 4: nothing logged";
    // The child left through _exit without closing its store, so this also opens a file whose last
    // session was cut short.
    auto opened = Preferences::Open(folder.Path());
    ASSERT_TRUE(opened.store);
    EXPECT_EQ(opened.store->GetInt("MoneyCount"), 100);
    // Neither change arrived: the save is one transaction, so MoneyCount cannot be updated without
    // Big.
    EXPECT_FALSE(opened.store->HasKey("Big"));
}

}  // namespace
