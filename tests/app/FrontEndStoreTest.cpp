// The front end's store: saved within a second and at the application's pause and focus loss; and over a
// store it cannot use, it says so, exits non-zero, and never plays a new family as the player's game.
#include <gtest/gtest.h>

#include "tests/support/FinishedFtue.h"
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "app/FrontEnd.h"
#include "platform/runtime/DataFolderLock.h"
#include "platform/runtime/DeviceClock.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"

using namespace hw::app;
using namespace hw::platform;
namespace fs = std::filesystem;

namespace {

class FrontEndStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("hw_store_failure_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        data_ = dir_ / "data";
    }
    void TearDown() override {
        Preferences::SetCurrent(nullptr);
        DeviceClock::SetCurrent(nullptr);
        fs::remove_all(dir_);
    }

    Options ScriptOptions(const std::string& script) {
        const std::string path = (dir_ / "script.hws").string();
        std::ofstream(path) << script;
        Options options;
        options.dataDir = data_.string();
        options.script = path;
        options.now = "2026-01-05T09:00:00Z";
        options.seed = 7;
        hw::test::StartWithTheSequencePlayed(options.importFiles);
        return options;
    }

    // Boots with the script; the boot error, or "" and the run's exit code.
    std::string Boot(const std::string& script, int* code = nullptr) {
        std::ostringstream out, err;
        ScopedLogCapture quiet;
        FrontEnd frontEnd(ScriptOptions(script), out, err);
        std::string error;
        if (!frontEnd.Boot(error)) return error;
        const int exit = frontEnd.Run();
        if (code) *code = exit;
        return "";
    }

    fs::path dir_, data_;
};

// Runs body in a child process and gives its exit code (-1 when it did not exit): for what must not touch
// this process, such as a file-size limit or another user.
int InChild(const std::function<int()>& body) {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(body());
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// The first boot's family is in the file, and the balance the failed run tried to keep is not.
void ExpectTheFamilyWithoutANewBalance(const fs::path& data) {
    auto store = Preferences::Open(data);
    ASSERT_TRUE(store.store) << store.message;
    EXPECT_FALSE(store.store->HasKey("MoneyCount"));
    EXPECT_EQ(store.store->GetString("AllPersonDataIds"), "[1]");
}

struct SaveCase {
    const char* name;
    const char* command;  // run after a change made between frames
    bool savedAfter;
    bool syncedAfter;  // made to outlast a power cut as well, with a file sync
    friend void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.name; }
};

class FrontEndSaves : public FrontEndStoreTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(FrontEndSaves, AChangeReachesTheFileWithinASecondOrAtOnceOnPauseAndFocusLoss) {
    std::ostringstream out, err;
    ScopedLogCapture quiet;
    FrontEnd frontEnd(ScriptOptions(""), out, err);
    std::string error;
    ASSERT_TRUE(frontEnd.Boot(error)) << error;
    frontEnd.Loop().RunFor(2);  // the boot's own changes are on disk by now
    Preferences::Current().SetInt("Probe", 1);
    const std::uint64_t syncs = Preferences::Current().SyncCount();
    ASSERT_TRUE(frontEnd.Execute(GetParam().command)) << err.str();
    EXPECT_EQ(Preferences::Current().SyncCount() - syncs, GetParam().syncedAfter ? 1u : 0u);

    // What a restart would read now, through a connection of its own.
    auto file = Preferences::Open(data_);
    ASSERT_TRUE(file.store) << file.message;
    EXPECT_EQ(file.store->HasKey("Probe"), GetParam().savedAfter);
}

INSTANTIATE_TEST_SUITE_P(Commands, FrontEndSaves,
                         ::testing::Values(SaveCase{"HalfASecond", "wait 0.5", false, false},
                                           SaveCase{"OneSecond", "wait 1", true, false},
                                           SaveCase{"Pause", "app pause", true, true},
                                           SaveCase{"FocusLoss", "app focus-lost", true, true},
                                           SaveCase{"Save", "save", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Play saves every second without a file sync; only an event's end, a pause and the quit sync, once each
// at most, as the store's own counter shows.
// (The game starts past the first-time sequence: each event costs its energy.)
TEST_F(FrontEndStoreTest, APlaySyncsTheStoreOnlyAtEventEndsPausesAndTheQuit) {
    const std::string script = R"(until $1500 20
wait 1.5
click GameScreen/EventButton
until "Tap to close" 5
click Popups/MonologuePopup/ClickDetector
until "Where do I even start?" 5
click Popups/DialoguePopup/View/Answers/Answer0
until Continue 5
wait 1
click Popups/GraphResultPopup/View/Close
until 27 / 32 5
wait 3
app pause
app resume
wait 3
click GameScreen/EventButton
until "The fridge is empty." 5
click Popups/EventPopup/View/Answers/Answer1
until Continue 5
wait 1
click Popups/GraphResultPopup/View/Close
until 22 / 32 5
wait 3
)";
    std::ostringstream out, err;
    ScopedLogCapture quiet;
    FrontEnd frontEnd(ScriptOptions(script), out, err);
    std::string error;
    ASSERT_TRUE(frontEnd.Boot(error)) << error;
    const std::uint64_t atBoot = Preferences::Current().SyncCount();
    ASSERT_EQ(frontEnd.Run(), 0) << err.str();
    const std::uint64_t syncs = Preferences::Current().SyncCount() - atBoot;
    // Two event ends, a pause and the quit (focus loss, pause and quit at once, synced after the game has
    // written what it writes on them).
    EXPECT_GE(syncs, 2u) << "the event ends sync";
    EXPECT_LE(syncs, 2u + 1u + 1u);
}

TEST_F(FrontEndStoreTest, ARemoteConfigNestedAHundredThousandDeepIsRefusedAtStartAndOnReload) {
    fs::create_directories(data_);
    const fs::path remote = data_ / "remote_config.json";
    std::ofstream(remote) << "{\"house1_area_costs\":" << std::string(100000, '[') << std::string(100000, ']')
                          << "}";
    std::ostringstream out, err;
    ScopedLogCapture capture;
    FrontEnd frontEnd(ScriptOptions(""), out, err);
    std::string error;
    ASSERT_TRUE(frontEnd.Boot(error)) << error;
    EXPECT_FALSE(frontEnd.Execute("remote reload"));
    EXPECT_NE(err.str().find("remote_config.json is malformed"), std::string::npos) << err.str();
    const std::string refused = "[Json] " + remote.string() + ": nested deeper than 64 levels; refused";
    int refusals = 0;
    for (const LogEntry& entry : capture.Entries()) refusals += entry.message == refused ? 1 : 0;
    EXPECT_EQ(refusals, 2) << "refused at start and on reload, each time with its file";
    EXPECT_TRUE(frontEnd.Execute("until $1500 20")) << "the game plays on the values it had";
}

TEST_F(FrontEndStoreTest, ASecondCopyOnTheSameFolderIsRefusedNamingIt) {
    fs::create_directories(data_);
    std::string error;
    auto running = DataFolderLock::Acquire(data_, error);
    ASSERT_NE(running, nullptr) << error;
    const std::string refused = Boot("quit\n");
    EXPECT_NE(refused.find("the data folder " + data_.string() + " is in use"), std::string::npos) << refused;
    EXPECT_FALSE(fs::exists(data_ / "prefs.db")) << "the second copy touched nothing";
    EXPECT_FALSE(fs::exists(data_ / "hearthwick.log"));

    running.reset();
    int code = -1;
    EXPECT_EQ(Boot("quit\n", &code), "");
    EXPECT_EQ(code, 0);
}

TEST_F(FrontEndStoreTest, ALockedStoreStopsTheBootAndIsLeftAsItIs) {
    int code = -1;
    ASSERT_EQ(Boot("until $1500 20\nquit\n", &code), "");
    ASSERT_EQ(code, 0);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((data_ / "prefs.db").c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT;", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);

    const std::string refused = Boot("quit\n");
    EXPECT_NE(refused.find((data_ / "prefs.db").string() + " is locked"), std::string::npos) << refused;
    EXPECT_NE(refused.find("the game was not started"), std::string::npos) << refused;
    sqlite3_close(other);
    for (const auto& item : fs::directory_iterator(data_))
        EXPECT_FALSE(item.path().filename().string().starts_with("prefs.db.corrupt")) << item.path();
    auto store = Preferences::Open(data_);
    ASSERT_TRUE(store.store);
    EXPECT_EQ(store.store->GetString("AllPersonDataIds"), "[1]") << "the family is still there";
}

TEST_F(FrontEndStoreTest, AnImportIntoAStoreThatCannotBeWrittenIsRefusedAndNothingChanges) {
    int code = -1;
    ASSERT_EQ(Boot("until $1500 20\nquit\n", &code), "");
    const std::string snapshot = (dir_ / "snapshot.json").string();
    std::ofstream(snapshot) << R"({"entries":[{"key":"MoneyCount","value":"777","type":"int"}]})";
    // Only the store is read-only; the folder and its lock stay usable.
    fs::permissions(data_, fs::perms::all);
    fs::permissions(data_ / DataFolderLock::kFileName, fs::perms::all);
    for (const auto& item : fs::directory_iterator(data_))
        if (item.path().filename().string().starts_with("hearthwick.log"))
            fs::permissions(item.path(), fs::perms::all);
    fs::permissions(data_ / "prefs.db",
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    const int child = InChild([&] {
        // Without the super-user's right to write whatever it likes.
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 20;
        std::ostringstream out, err;
        ScopedLogCapture quiet;
        Options options = ScriptOptions("quit\n");
        options.importFiles = {snapshot};
        FrontEnd frontEnd(options, out, err);
        std::string error;
        if (frontEnd.Boot(error)) return 21;
        if (error.find((data_ / "prefs.db").string() + ": the file cannot be written") == std::string::npos)
            return 22;
        if (error.find("the game was not started") == std::string::npos) return 23;
        return 0;
    });
    EXPECT_EQ(child, 0) << "21: booted anyway, 22 and 23: the message";
    fs::permissions(data_ / "prefs.db", fs::perms::owner_read | fs::perms::owner_write);
    ExpectTheFamilyWithoutANewBalance(data_);
}

TEST_F(FrontEndStoreTest, SaveAndQuitOnAFullDiskFailWithAMessageAndExitCodeOne) {
    int code = -1;
    ASSERT_EQ(Boot("until $1500 20\nquit\n", &code), "");
    const int exit = InChild([&] {
        std::ostringstream out, err;
        ScopedLogCapture quiet;
        FrontEnd frontEnd(ScriptOptions("prefs MoneyCount 99\nsave\n"), out, err);
        std::string error;
        if (!frontEnd.Boot(error)) return 10;
        Preferences::Current().SetInt("MoneyCount", 99);
        // From here no file may grow: a full disk.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{0, 0};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        if (frontEnd.Run() != 1) return 11;
        const std::string said = err.str();
        if (said.find("error: the store " + (data_ / "prefs.db").string() + " could not be saved") ==
            std::string::npos)
            return 12;
        if (said.find("script stopped at line 2: save") == std::string::npos) return 13;
        return 0;
    });
    EXPECT_EQ(exit, 0) << "10: no boot, 11: exit code, 12: no message, 13: script went on";
    ExpectTheFamilyWithoutANewBalance(data_);
}

}  // namespace
