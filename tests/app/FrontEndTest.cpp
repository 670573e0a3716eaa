#include "app/FrontEnd.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/runtime/DeviceClock.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "platform/sdk/AdsSdk.h"

using namespace hw::app;
using namespace hw::platform;

namespace {

struct Outcome {
    int code = -1;
    std::string out, err;
};

class FrontEndTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("hw_frontend_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        Preferences::SetCurrent(nullptr);
        DeviceClock::SetCurrent(nullptr);
        AdsSdk::Instance().Reset();
        std::filesystem::remove_all(dir_);
    }

    // Set-up of the front end before it boots (extra commands, a frame hook).
    std::function<void(FrontEnd&)> prepare_;

    Outcome RunScript(const std::string& text, Options options = {}) {
        std::string path = (dir_ / "script.hws").string();
        std::ofstream(path) << text;
        options.dataDir = (dir_ / "data").string();
        options.script = path;
        std::ostringstream out, err;
        Outcome run;
        ScopedLogCapture quiet;
        {
            FrontEnd frontEnd(options, out, err);
            if (prepare_) prepare_(frontEnd);
            std::string error;
            if (!frontEnd.Boot(error)) {
                run.err = error;
                return run;
            }
            run.code = frontEnd.Run();
        }
        run.out = out.str();
        run.err = err.str();
        return run;
    }

    std::filesystem::path dir_;
};

}  // namespace

TEST_F(FrontEndTest, ScriptStopsAtTheFirstFailingCommandWithExitCodeOne) {
    Outcome run = RunScript("# a comment\nads skipped\nclick GameScreen/Nothing\nads none\n");
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find("no UI node 'GameScreen/Nothing'"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("script stopped at line 3"), std::string::npos) << run.err;
    EXPECT_EQ(AdsSdk::Instance().Outcome(), AdOutcome::Skipped);  // line 4 never ran

    for (const char* bad : {"frobnicate\n", "wait\n", "wait -1\n", "until Money 0.5\n", "ads maybe\n"}) {
        Outcome r = RunScript(bad);
        EXPECT_EQ(r.code, 1) << bad;
        EXPECT_NE(r.err.find("error: "), std::string::npos) << bad;
    }
}

TEST_F(FrontEndTest, ImportAndPrefsRoundTripThroughTheStore) {
    std::string snapshot = (dir_ / "snap.json").string();
    std::ofstream(snapshot) << R"({"entries":[{"key":"MoneyCount","value":"777","type":"int"},
                                  {"key":"Name","value":"Ada","type":"string"}]})";
    Options options;
    options.importFile = snapshot;
    Outcome run = RunScript("prefs MoneyCount\nprefs\nquit\n", options);
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.out.find(R"({"key":"MoneyCount","type":"int","value":777})"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(R"({"key":"Name","type":"string","value":"Ada"})"), std::string::npos);

    // A later start without --import sees what was saved.
    Outcome again = RunScript("prefs Name\n");
    EXPECT_EQ(again.code, 0) << again.err;
    EXPECT_NE(again.out.find("\"Ada\""), std::string::npos);
}

TEST_F(FrontEndTest, MalformedImportLeavesTheStoreUntouched) {
    RunScript("quit\n");  // creates the store
    auto store = Preferences::OpenInFolder(dir_ / "data");
    store->SetInt("Kept", 5);
    store->Save();
    store.reset();

    std::string snapshot = (dir_ / "bad.json").string();
    std::ofstream(snapshot)
        << R"({"entries":[{"key":"Kept","value":"9","type":"int"},{"key":"X","value":"y","type":"bool"}]})";
    Options options;
    options.importFile = snapshot;
    Outcome run = RunScript("quit\n", options);
    EXPECT_EQ(run.code, -1);
    EXPECT_NE(run.err.find("unknown type 'bool'"), std::string::npos) << run.err;
    EXPECT_EQ(Preferences::OpenInFolder(dir_ / "data")->GetInt("Kept"), 5);
}

TEST_F(FrontEndTest, WaitMovesTheVirtualClockOnly) {
    Options options;
    options.now = "2026-01-01T09:00:00Z";
    std::string path = (dir_ / "s.hws").string();
    Outcome run = RunScript("wait 90\n", options);
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(DeviceClock::Current().UtcNow().ToIsoString().substr(0, 19), "2026-01-01T09:01:30");
}

TEST_F(FrontEndTest, AnotherFrontEndsCommandsAndFrameHookRunInTheScript) {
    int frames = 0;
    std::string seen;
    prepare_ = [&](FrontEnd& frontEnd) {
        frontEnd.SetFrameHook([&frames] { ++frames; });
        frontEnd.AddCommand("shout", [&seen](const std::string& args, std::ostream& out, std::string& error) {
            if (args.empty()) {
                error = "usage: shout TEXT";
                return false;
            }
            seen = args;
            out << "shouted " << args << "\n";
            return true;
        });
    };
    Outcome run = RunScript("shout  hello there \nwait 1\nshout\nads none\n");
    EXPECT_EQ(run.code, 1);
    EXPECT_EQ(seen, "hello there");
    EXPECT_NE(run.out.find("shouted hello there"), std::string::npos) << run.out;
    EXPECT_NE(run.err.find("error: usage: shout TEXT"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("script stopped at line 3"), std::string::npos) << run.err;
    EXPECT_GE(frames, 60);  // every frame of the second's wait
}
