// Saving the store: 1,000 changed keys through Preferences against the same rows written by plain
// SQLite in one transaction, with the same file settings (the floor). Opening it, as every start does: a
// file closed cleanly, and one left by a killed session (its WAL still there).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchFolder.h"
#include "platform/runtime/Preferences.h"

using namespace hw::platform;
namespace fs = std::filesystem;

namespace {

// The save pair feeds the same 1,000 rows a round, built from Keys and TextValue, to Preferences
// and to a hand-written upsert. Values are made while the clock is paused, so the two item rates
// compare the writing alone. The open pair takes its files from StoreFiles, which builds each size
// once, and OpenStore puts a fresh copy in a scratch folder before every timed open.
constexpr int kKeys = 1000;

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (int i = 0; i < kKeys; ++i) keys.push_back("Key_" + std::to_string(i));
    return keys;
}

// Half ints, half JSON-sized texts, all different from the previous round.
std::string TextValue(int round, int i) {
    // The round is part of the text, so a key never gets the same text twice in a run: round 3,
    // key 7 gives {"Id":7,"Round":3,"Items":[1,2,3]}.
    return R"({"Id":)" + std::to_string(i) + R"(,"Round":)" + std::to_string(round) + R"(,"Items":[1,2,3]})";
}

void BM_PreferencesSave(benchmark::State& state) {
    BenchFolder folder;
    auto prefs = Preferences::OpenInFolder(folder.Path());
    const auto keys = Keys();
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Raised before the values are set, so each save finds all 1,000 keys changed; with a
        // constant round, later saves would have nothing new to write.
        ++round;
        for (int i = 0; i < kKeys; ++i) {
            if (i % 2 == 0) {
                prefs->SetInt(keys[i], round);
            } else {
                prefs->SetString(keys[i], TextValue(round, i));
            }
        }
        state.ResumeTiming();
        if (!prefs->Save()) state.SkipWithError("save failed");
    }
    state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(BM_PreferencesSave)->Unit(benchmark::kMicrosecond);

// A store of a played game's size (a few hundred keys, half of them records), or of a much longer one.
struct StoreFiles {
    BenchFolder clean;   // prefs.db as a closed game leaves it
    BenchFolder killed;  // prefs.db and prefs.db-wal as a killed game leaves them
    // Both states come from one store, so they hold the same rows and differ only in how the
    // session ended.
    explicit StoreFiles(int count) {
        BenchFolder work;
        auto prefs = Preferences::OpenInFolder(work.Path());
        for (int i = 0; i < count; ++i) {
            const std::string key = "Key_" + std::to_string(i);
            if (i % 2 == 0) {
                prefs->SetInt(key, i);
            } else {
                prefs->SetString(key, TextValue(1, i));
            }
        }
        prefs->Save();
        // Copied while the store is still open: SQLite normally folds the WAL into the database
        // and deletes it when the last connection closes, so after the reset below there would be
        // no prefs.db-wal to take.
        for (const char* name : {"prefs.db", "prefs.db-wal"})
            fs::copy_file(work.Path() / name, killed.Path() / name);
        prefs.reset();
        fs::copy_file(work.Path() / "prefs.db", clean.Path() / "prefs.db");
    }
    // The benchmark library may call a benchmark function several times while it settles on an
    // iteration count; the static map keeps the 20,000-key store from being rebuilt on each call.
    static const StoreFiles& OfSize(int count) {
        static std::map<int, std::unique_ptr<StoreFiles>> made;
        auto& files = made[count];
        if (!files) files = std::make_unique<StoreFiles>(count);
        return *files;
    }
};

void OpenStore(benchmark::State& state, const fs::path& files) {
    BenchFolder folder;
    for (auto _ : state) {
        state.PauseTiming();
        // The copy needs an empty target, since fs::copy with default options fails on a file that
        // already exists. It also discards whatever the previous open did to the files, such as
        // recovering the WAL.
        fs::remove_all(folder.Path());
        fs::copy(files, folder.Path());
        state.ResumeTiming();
        auto opened = Preferences::Open(folder.Path());
        if (!opened.store) state.SkipWithError("open failed");
        benchmark::DoNotOptimize(opened.store);
        state.PauseTiming();
        // Closed off the clock, and before the next round removes the folder under it.
        opened.store.reset();
        state.ResumeTiming();
    }
}

void BM_OpenCleanStore(benchmark::State& state) {
    OpenStore(state, StoreFiles::OfSize(static_cast<int>(state.range(0))).clean.Path());
}
BENCHMARK(BM_OpenCleanStore)->Arg(300)->Arg(20000)->Unit(benchmark::kMicrosecond);

void BM_OpenStoreAfterAKill(benchmark::State& state) {
    OpenStore(state, StoreFiles::OfSize(static_cast<int>(state.range(0))).killed.Path());
}
BENCHMARK(BM_OpenStoreAfterAKill)->Arg(300)->Arg(20000)->Unit(benchmark::kMicrosecond);

void BM_PlainSqliteTransaction(benchmark::State& state) {
    BenchFolder folder;
    sqlite3* db = nullptr;
    sqlite3_open((folder.Path() / "plain.db").c_str(), &db);
    sqlite3_exec(
        db,
        "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"  // as the store writes
        "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID;",
        nullptr, nullptr, nullptr);
    sqlite3_stmt* upsert = nullptr;
    sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)", -1, &upsert,
                       nullptr);
    const auto keys = Keys();
    // Bound with SQLITE_STATIC, so SQLite keeps only pointers: keys and texts must stay alive and
    // unmoved until each step has run. Even slots stay empty because those rows are ints.
    std::vector<std::string> texts(kKeys);
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++round;
        for (int i = 1; i < kKeys; i += 2) texts[i] = TextValue(round, i);
        state.ResumeTiming();
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (int i = 0; i < kKeys; ++i) {
            sqlite3_bind_text(upsert, 1, keys[i].data(), static_cast<int>(keys[i].size()), SQLITE_STATIC);
            if (i % 2 == 0) {
                sqlite3_bind_text(upsert, 2, "int", 3, SQLITE_STATIC);
                sqlite3_bind_int(upsert, 3, round);
            } else {
                sqlite3_bind_text(upsert, 2, "string", 6, SQLITE_STATIC);
                sqlite3_bind_text(upsert, 3, texts[i].data(), static_cast<int>(texts[i].size()),
                                  SQLITE_STATIC);
            }
            sqlite3_step(upsert);
            // A stepped statement must be reset before it takes new bindings.
            sqlite3_reset(upsert);
        }
        if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
            state.SkipWithError("commit failed");
    }
    state.SetItemsProcessed(state.iterations() * kKeys);
    // Finalized first, because sqlite3_close refuses to close a connection that still has a
    // prepared statement.
    sqlite3_finalize(upsert);
    sqlite3_close(db);
}
BENCHMARK(BM_PlainSqliteTransaction)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
