/*
 * Checks that a data folder has one holder at a time, whether the rival is in the same process or
 * in a forked child. Acquire returns null on refusal and describes the holder in the error text.
 * The hold ends when the returned object is destroyed or its process is killed.
 */
#include "platform/runtime/DataFolderLock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/platform/runtime/PreferencesTestSupport.h"

namespace hw::platform {
namespace {

TEST(DataFolderLock, ASecondHolderIsRefusedWithTheFolderAndTheHolder) {
    store_test::TempFolder folder;
    std::string error;
    auto first = DataFolderLock::Acquire(folder.Path(), error);
    ASSERT_NE(first, nullptr) << error;

    EXPECT_EQ(DataFolderLock::Acquire(folder.Path(), error), nullptr);
    EXPECT_NE(error.find("the data folder " + folder.Path().string() + " is in use"), std::string::npos)
        << error;
    // The holder here is this same process, so the refusal has to name our own pid.
    EXPECT_NE(error.find("process " + std::to_string(::getpid())), std::string::npos) << error;

    first.reset();
    EXPECT_NE(DataFolderLock::Acquire(folder.Path(), error), nullptr) << "released with its holder";
}

TEST(DataFolderLock, AKilledHolderLeavesTheFolderFree) {
    store_test::TempFolder folder;
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
        std::string error;
        auto lock = DataFolderLock::Acquire(folder.Path(), error);
        const char byte = lock ? 1 : 0;
        // The byte tells the parent that the attempt is over, so its own Acquire cannot run too
        // early; 0 reports a failed one.
        [[maybe_unused]] ssize_t n = ::write(ready[1], &byte, 1);
        ::pause();
        ::_exit(0);
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ASSERT_EQ(byte, 1);
    std::string error;
    EXPECT_EQ(DataFolderLock::Acquire(folder.Path(), error), nullptr);
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    EXPECT_NE(DataFolderLock::Acquire(folder.Path(), error), nullptr) << error;
    ::close(ready[0]);
    ::close(ready[1]);
}

}  // namespace
}  // namespace hw::platform
