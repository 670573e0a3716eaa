#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"

using namespace hw::platform;
namespace fs = std::filesystem;

namespace {

// Saved state number n: every key carries n; "odd" exists only in odd states, so a torn save that mixed
// two states would show up as a wrong key set as well as wrong values.
void WriteState(Preferences& prefs, int n) {
    for (int i = 0; i < 16; ++i) prefs.SetInt("int" + std::to_string(i), n);
    prefs.SetFloat("float", static_cast<float>(n) + 0.5f);
    // Long rows, so that one save spans several pages of the file.
    for (int i = 0; i < 6; ++i)
        prefs.SetString("text" + std::to_string(i), std::string(700, 'a' + i) + std::to_string(n));
    if (n % 2 == 1) {
        prefs.SetInt("odd", n);
    } else {
        prefs.DeleteKey("odd");
    }
    prefs.SetInt("state", n);
}

std::vector<PreferenceEntry> EntriesOfState(int n) {
    auto expected = Preferences::CreateInMemory();
    if (n > 0) WriteState(*expected, n);
    return expected->Entries();
}

// The killed child: saves state after state, acknowledging each one once Save returned.
[[noreturn]] void RunWriter(const fs::path& folder, int ackFd) {
    auto prefs = Preferences::OpenInFolder(folder);
    for (int n = prefs->GetInt("state") + 1;; ++n) {
        WriteState(*prefs, n);
        if (!prefs->Save()) _exit(2);
        if (::write(ackFd, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) _exit(3);
    }
}

// The highest state the child acknowledged, or `previous` when it acknowledged none.
int LastAcknowledged(int readFd, int previous) {
    int last = previous;
    int n = 0;
    while (::read(readFd, &n, sizeof n) == static_cast<ssize_t>(sizeof n)) last = n;
    return last;
}

struct RemoveOnExit {
    fs::path path;
    ~RemoveOnExit() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

TEST(PreferencesCrash, KilledWriterAlwaysLeavesOneWholeSavedState) {
    char pattern[] = "/tmp/hw_prefs_crash_XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const RemoveOnExit cleanup{pattern};
    const fs::path& folder = cleanup.path;

    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMicros(0, 6000);

    constexpr int kKills = 200;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(40);
    int state = 0;
    int kills = 0;
    int advanced = 0;
    while (kills < kKills && std::chrono::steady_clock::now() < deadline) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        // No connection is open here: the child starts its own, as a fresh process would.
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(fds[0]);
            RunWriter(folder, fds[1]);
        }
        ::close(fds[1]);
        // Every other round waits for the first save, so that kills land among the saves even when
        // the machine is slow to start the child; the others may also hit it while it opens the file.
        int acknowledged = state;
        if (kills % 2 == 1 && ::read(fds[0], &acknowledged, sizeof acknowledged) != sizeof acknowledged)
            acknowledged = state;
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ++kills;
        ASSERT_TRUE(WIFSIGNALED(status)) << "writer exited by itself with " << WEXITSTATUS(status);
        acknowledged = LastAcknowledged(fds[0], acknowledged);
        ::close(fds[0]);

        ScopedLogCapture capture;
        auto prefs = Preferences::OpenInFolder(folder);
        const int found = prefs->GetInt("state");
        // The save in flight at the kill may or may not have committed; nothing else is allowed.
        ASSERT_TRUE(found == acknowledged || found == acknowledged + 1)
            << "kill " << kills << ": found state " << found << ", last acknowledged " << acknowledged;
        ASSERT_EQ(prefs->Entries(), EntriesOfState(found)) << "kill " << kills << ": a mix of states";
        ASSERT_TRUE(capture.Entries().empty()) << capture.Entries()[0].message;
        if (found > state) ++advanced;
        state = found;
    }
    for (const auto& item : fs::directory_iterator(folder))
        EXPECT_FALSE(item.path().filename().string().starts_with("prefs.db.corrupt")) << item.path();
    // The kills must land among the saves, not only before the first one.
    EXPECT_GE(kills, 50);
    EXPECT_GE(advanced, kills / 4) << "state " << state << " after " << kills << " kills";
    RecordProperty("kills", kills);
    RecordProperty("final_state", state);
}

}  // namespace
