#include "platform/runtime/AsyncFileSync.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "tests/platform/runtime/PreferencesTestSupport.h"

using namespace hw::platform;

namespace {

// A sync started on a file ends without anyone waiting for it; one the kernel refuses (a pipe cannot
// be synced) is reported by the collection, once, and a closed queue waits for what it started.
TEST(AsyncFileSync, ReportsEachStartedSyncWhenCollectedAndAFailureOnce) {
    store_test::TempFolder folder;
    const std::string path = (folder.Path() / "log").string();
    const int fd = ::open(path.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "saved", 5), 5);
    auto sync = AsyncFileSync::Open(fd);
    if (!sync) GTEST_SKIP() << "this system gives no asynchronous I/O queue";
    ASSERT_EQ(sync->Start(), 0);
    ASSERT_EQ(sync->Start(), 0);
    EXPECT_EQ(sync->InFlight(), 2);
    EXPECT_EQ(sync->Collect(true), 0);
    EXPECT_EQ(sync->InFlight(), 0);
    EXPECT_EQ(sync->Collect(true), 0) << "nothing left to collect";

    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    ::close(pipeEnds[1]);
    auto refused = AsyncFileSync::Open(pipeEnds[0]);
    ASSERT_TRUE(refused);
    ASSERT_EQ(refused->Start(), 0);
    EXPECT_EQ(refused->Collect(true), EINVAL);
    EXPECT_EQ(refused->Collect(true), 0) << "a failure is reported once";
    ASSERT_EQ(refused->Start(), 0);  // left in flight: the queue waits for it as it closes
}

}  // namespace
