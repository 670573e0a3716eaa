/*
 * Checks six SDK singletons through what a game can observe: events raised, values returned,
 * records kept, log lines and files written. Each test takes its object from Instance() and calls
 * Reset() before setting it up and again at the end, because the object outlives the test body and
 * its settings would otherwise reach the next test. The advert test moves time by running a
 * FrameLoop, while the others read results straight after the call. Tests that need files point
 * the SDK at a directory from TempDir and remove it when done.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/runtime/DeviceClock.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/sdk/AdsSdk.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/AttributionSdk.h"
#include "platform/sdk/HapticsSdk.h"
#include "platform/sdk/NotificationsSdk.h"
#include "platform/sdk/RemoteConfigSdk.h"

using namespace hw::platform;

namespace {

std::filesystem::path TempDir(const char* name) {
    // The process id in the name keeps test processes running side by side apart, and clearing the
    // directory first drops files left by an earlier run that had the same id.
    auto dir =
        std::filesystem::temp_directory_path() / (std::string(name) + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// A file that cannot be opened gives an empty string, so the caller's comparison fails rather than
// this helper.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Loads and shows one rewarded advert with the given outcome and returns what the game heard.
std::vector<std::string> ShowOneRewarded(AdOutcome outcome) {
    FrameLoop loop;
    AdsSdk& ads = AdsSdk::Instance();
    ads.Reset();
    ads.SetOutcome(outcome);
    ads.SetShowSeconds(3.0);
    std::vector<std::string> heard;
    // The handlers write into a local vector by reference, so none of them may be raised once this
    // function has returned.
    ads.onRewardedLoaded.Add([&](const AdInfo&) { heard.push_back("loaded"); });
    ads.onRewardedLoadFailed.Add([&](const AdInfo&) { heard.push_back("load failed"); });
    ads.onRewardedDisplayed.Add([&](const AdInfo& i) { heard.push_back("displayed " + i.placement); });
    ads.onRewardedDisplayFailed.Add([&](const AdInfo&) { heard.push_back("display failed"); });
    ads.onRewardedReceivedReward.Add([&](const AdInfo&) { heard.push_back("reward"); });
    ads.onRewardedHidden.Add([&](const AdInfo&) { heard.push_back("hidden"); });
    ads.LoadRewarded("rv");
    loop.RunFrames(2);
    // With None nothing gets ready, yet the show is still tried, so that the game hears "display
    // failed" after "load failed". For the other outcomes a load that did not succeed skips the
    // show and leaves a short list.
    if (ads.IsRewardedReady("rv") || outcome == AdOutcome::None) {
        ScopedLogCapture quiet;
        ads.ShowRewarded("rv", "EnergyAd");
        // The advert lasts 3.0 seconds. At 2.9 it must still be up, and the next 0.3 takes the
        // total to 3.2, past its end, so the marker lands between "displayed" and the closing
        // events.
        loop.RunFor(2.9, 0.1f);
        if (ads.IsShowing()) heard.push_back("still showing");
        loop.RunFor(0.3, 0.1f);
    }
    EXPECT_FALSE(ads.IsShowing());
    EXPECT_FALSE(ads.IsRewardedReady("rv"));  // shown once, then loaded again
    ads.Reset();
    return heard;
}

}  // namespace

TEST(AdsSdk, OutcomeSettingDecidesHowAnAdvertEnds) {
    using V = std::vector<std::string>;
    EXPECT_EQ(ShowOneRewarded(AdOutcome::Watched),
              (V{"loaded", "displayed EnergyAd", "still showing", "reward", "hidden"}));
    EXPECT_EQ(ShowOneRewarded(AdOutcome::Skipped),
              (V{"loaded", "displayed EnergyAd", "still showing", "hidden"}));
    EXPECT_EQ(ShowOneRewarded(AdOutcome::Failed), (V{"loaded", "display failed"}));
    EXPECT_EQ(ShowOneRewarded(AdOutcome::None), (V{"load failed", "display failed"}));
}

TEST(AnalyticsSdk, AppendsJsonLinesWithUserAttributes) {
    auto dir = TempDir("hw_analytics");
    auto clock = std::make_shared<VirtualDeviceClock>(*DateTime::ParseIso("2026-05-01T10:00:00Z"));
    // Without an elapsed source the virtual clock stands still, which is why both lines below
    // carry exactly 10:00:00.
    clock->SetElapsedSource(nullptr);
    DeviceClock::SetCurrent(clock);
    AnalyticsSdk& analytics = AnalyticsSdk::Instance();
    analytics.Reset();
    analytics.SetOutputFile((dir / "analytics.jsonl").string());
    analytics.SetUserAttribute("af_id", "123");
    analytics.LogEvent("go_button_press", {{"energy", "5"}});
    analytics.LogEvent("new_day");
    EXPECT_EQ(
        ReadAll(dir / "analytics.jsonl"),
        "{\"time\":\"2026-05-01T10:00:00.0000000Z\",\"event\":\"go_button_press\",\"params\":{\"energy\":"
        "\"5\"},"
        "\"user\":{\"af_id\":\"123\"}}\n"
        "{\"time\":\"2026-05-01T10:00:00.0000000Z\",\"event\":\"new_day\",\"params\":{},\"user\":{\"af_id\":"
        "\"123\"}}\n");
    auto recent = analytics.Recent(1);
    ASSERT_EQ(recent.size(), 1u);
    EXPECT_EQ(recent[0].name, "new_day");
    analytics.Reset();
    // The current clock is shared by the whole process, so it is put back before later tests run.
    DeviceClock::SetCurrent(nullptr);
    std::filesystem::remove_all(dir);
}

// A game that runs for days asks for a vibration at every press: only the latest are kept.
TEST(HapticsSdk, KeepsTheLatestRequestsOnly) {
    HapticsSdk& haptics = HapticsSdk::Instance();
    haptics.Reset();
    // Ten requests more than are kept: numbers 1 to 10 drop out, so the oldest record left is
    // number 11 and the newest is the last one made.
    const long requests = static_cast<long>(HapticsSdk::kKeptRecords) + 10;
    for (long i = 1; i <= requests; ++i) haptics.Vibrate(i);
    ASSERT_EQ(haptics.Records().size(), HapticsSdk::kKeptRecords);
    EXPECT_EQ(haptics.Records().front().timings, (std::vector<long>{0, 11}));
    EXPECT_EQ(haptics.Records().back().timings, (std::vector<long>{0, requests}));
    haptics.Reset();
}

TEST(RemoteConfigSdk, ReloadReportsChangesAndIgnoresMalformedFiles) {
    auto dir = TempDir("hw_remote");
    RemoteConfigSdk& remote = RemoteConfigSdk::Instance();
    remote.Reset();
    remote.SetFile((dir / "remote_config.json").string());
    std::vector<std::string> updated;
    remote.onConfigUpdated.Add([&](const std::vector<std::string>& keys) { updated = keys; });

    EXPECT_TRUE(remote.Reload());  // no file yet: an empty config
    EXPECT_EQ(remote.GetInt("Job_TaskLimit", 3), 3);

    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before Reload reads it.
    std::ofstream(dir / "remote_config.json")
        << R"({"Job_TaskLimit": 5, "hc_option_in_go_button": "true", "shop_sections_order": ["a","b"]})";
    EXPECT_TRUE(remote.Reload());
    EXPECT_EQ(updated.size(), 3u);
    EXPECT_EQ(remote.GetInt("Job_TaskLimit", 3), 5);
    EXPECT_TRUE(remote.GetBool("hc_option_in_go_button", false));
    // An array has no getter of its own here and reads back as its compact JSON text.
    EXPECT_EQ(remote.GetString("shop_sections_order", ""), "[\"a\",\"b\"]");

    std::ofstream(dir / "remote_config.json", std::ios::trunc) << R"({"Job_TaskLimit": )";
    // Emptied so that a handler call during the failed reload would show up in the check below.
    updated.clear();
    {
        ScopedLogCapture capture;
        EXPECT_FALSE(remote.Reload());
        EXPECT_TRUE(capture.Contains("[RemoteConfig] Ignoring malformed"));
    }
    EXPECT_TRUE(updated.empty());
    EXPECT_EQ(remote.GetInt("Job_TaskLimit", 3), 5);  // the active values stay
    remote.Reset();
    std::filesystem::remove_all(dir);
}

TEST(NotificationsSdk, ScheduleNeedsPermissionAndChannelAndReplacesById) {
    NotificationsSdk& n = NotificationsSdk::Instance();
    n.Reset();
    ScopedLogCapture quiet;
    DateTime t = *DateTime::ParseIso("2026-05-01T10:00:00Z");
    n.RegisterChannel({"game_notifications_channel", "Game", ""});
    // The channel is registered, so the refusal can only come from the permission that has not
    // been granted yet.
    EXPECT_FALSE(n.Schedule({1, "game_notifications_channel", "a", "b", t}));
    n.SetPermissionAnswer(NotificationPermission::Granted);
    n.RequestPermission();
    EXPECT_FALSE(n.Schedule({1, "other", "a", "b", t}));
    EXPECT_TRUE(n.Schedule({2, "game_notifications_channel", "later", "", t.AddHours(2)}));
    EXPECT_TRUE(n.Schedule({1, "game_notifications_channel", "first", "", t.AddHours(3)}));
    EXPECT_TRUE(n.Schedule({1, "game_notifications_channel", "replaced", "", t}));
    auto list = n.Scheduled();
    ASSERT_EQ(list.size(), 2u);
    // Id 1 comes first although id 2 was scheduled before it. Its replacement is due at 10:00 and
    // id 2 at 12:00.
    EXPECT_EQ(list[0].title, "replaced");
    EXPECT_EQ(list[1].id, 2);
    n.Cancel(2);
    EXPECT_EQ(n.Scheduled().size(), 1u);
    n.Reset();
}

TEST(AttributionSdk, UserIdIsKeptBetweenRuns) {
    auto dir = TempDir("hw_attribution");
    std::string first;
    for (int run = 0; run < 2; ++run) {
        AttributionSdk& a = AttributionSdk::Instance();
        a.Reset();
        a.SetIdFile((dir / "attribution_id").string());
        // Each run gets a different seed, 99 and then 100, so an equal id in the second run has to
        // come from the file and not from the generator.
        a.SetSeed(99u + static_cast<unsigned>(run));
        std::string firstLaunch;
        a.onConversionDataSuccess.Add([&](const std::map<std::string, std::string>& data) {
            firstLaunch = data.at("is_first_launch");
        });
        // The handler is added before Start, and its result is read right after with no frame run,
        // so the conversion data must arrive during this call.
        a.Start("key");
        EXPECT_EQ(a.UserId().size(), 19u);
        if (run == 0) {
            first = a.UserId();
            EXPECT_EQ(firstLaunch, "true");
        } else {
            EXPECT_EQ(a.UserId(), first);
            EXPECT_EQ(firstLaunch, "false");
        }
    }
    AttributionSdk::Instance().Reset();
    std::filesystem::remove_all(dir);
}
