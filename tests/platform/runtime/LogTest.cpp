/*
 * Checks the log from both ends: what a scoped capture records and what a file sink puts on disk
 * while it is registered.
 */
#include "platform/runtime/Log.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace hw::platform;

TEST(Log, CaptureKeepsExactTextAndLevel) {
    ScopedLogCapture capture;
    Log::Warning("[HardCurrencyController] Not enough currency to spend. Current: 3, Needed: 5");
    Log::Error("[Loading] Error at step 'x': boom");
    auto entries = capture.Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].level, LogLevel::Warning);
    EXPECT_EQ(entries[0].message,
              "[HardCurrencyController] Not enough currency to spend. Current: 3, Needed: 5");
    EXPECT_TRUE(capture.ContainsExactly("[Loading] Error at step 'x': boom"));
    // A prefix is not enough for ContainsExactly, whereas Contains accepts any part of the
    // message.
    EXPECT_FALSE(capture.ContainsExactly("[Loading] Error at step 'x'"));
    EXPECT_TRUE(capture.Contains("step 'x'"));
}

TEST(Log, FileSinkAppendsLines) {
    // The process id keeps test runs at the same time from sharing a file.
    auto path =
        std::filesystem::temp_directory_path() / ("hw_log_test_" + std::to_string(::getpid()) + ".log");
    // The sink appends, so lines left by an earlier run could satisfy the checks below.
    std::filesystem::remove(path);
    {
        auto sink = std::make_shared<FileLogSink>(path.string());
        ASSERT_TRUE(sink->IsOpen());
        ScopedLogCapture quiet;
        Log::AddSink(sink);
        Log::Info("first line");
        Log::Error("second line");
        // Lines logged from here on must not reach the file; the scope then drops the test's sink
        // before reading.
        Log::RemoveSink(sink);
        Log::Info("not in the file");
    }
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("[info] first line\n"), std::string::npos);
    EXPECT_NE(text.str().find("[error] second line\n"), std::string::npos);
    EXPECT_EQ(text.str().find("not in the file"), std::string::npos);
    std::filesystem::remove(path);
}
