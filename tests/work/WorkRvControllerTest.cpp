/*
 * Checks the daily allowance of work videos: how it is filled, kept over a restart, refilled at
 * local midnight and changed by a remote cap. The number left and the reset date live in the
 * in-memory store, while the cap comes from the settings instance. Start imitates a launch by
 * rebuilding the controller over the same store, and UseUpToday writes the state of a spent day
 * straight into it. The parameterized tests then cover the arithmetic of a new cap and the parsing
 * of its text.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/runtime/DeviceClock.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Preferences.h"
#include "services/config/ConfigService.h"
#include "work/WorkRvController.h"
#include "work/tasks/WorkRvCapRemoteApplier.h"
#include "work/tasks/WorkRvSettings.h"

namespace hw::work {
namespace {

using platform::DateTime;
using platform::Preferences;
using platform::TimeSpan;

class WorkRvControllerTest : public ::testing::Test {
  protected:
    // The cap of 5 is set before Initialize, and the tests read the cap in force from RvCap.
    WorkRvControllerTest() {
        Preferences::SetCurrent(Preferences::CreateInMemory());
        platform::DeviceClock::SetCurrent(clock_);
        auto settings = std::make_shared<WorkRvSettings>();
        settings->rvCap = 5;
        settings->Initialize();
        WorkRvSettings::SetInstanceForTests(settings);
    }
    // The controller goes first, while the settings, clock and store it was set up with are still
    // installed.
    ~WorkRvControllerTest() override {
        controller_.reset();
        WorkRvSettings::ResetForTests();
        platform::DeviceClock::SetCurrent(nullptr);
        Preferences::SetCurrent(nullptr);
    }

    // A start of the game: the controller is made again and set up from the store.
    WorkRvController& Start() {
        // The old controller is gone before the new one reads the store, so two never run side by
        // side.
        controller_.reset();
        controller_ = std::make_unique<WorkRvController>(nullptr, nullptr, nullptr);
        controller_->Setup();
        return *controller_;
    }
    // The day's videos are used up: what the last video stores.
    void UseUpToday() {
        Preferences::Current().SetInt(WorkRvController::kRvsLeftKey, 0);
        // The reset date is the next local midnight: from 20:00 on 5 January it becomes 00:00 on 6
        // January, offset +01:00.
        const DateTime local = clock_->LocalNow();
        Preferences::Current().SetString(WorkRvController::kResetDateKey,
                                         local.Date().AddDays(1).ToIsoString());
    }

    platform::FrameLoop loop_;
    // 20:00 local time (UTC+1).
    std::shared_ptr<platform::VirtualDeviceClock> clock_ = std::make_shared<platform::VirtualDeviceClock>(
        DateTime::FromParts(2026, 1, 5, 19, 0, 0), TimeSpan::FromHours(1));
    std::unique_ptr<WorkRvController> controller_;
};

TEST_F(WorkRvControllerTest, TheFirstStartFillsTheDaysVideos) {
    WorkRvController& controller = Start();
    EXPECT_EQ(controller.RvsLeftForToday(), 5);
    EXPECT_TRUE(controller.CanShowWorkRvs().Value());
}

TEST_F(WorkRvControllerTest, ARestartOnTheSameDayDoesNotRefillTheCap) {
    Start();
    UseUpToday();
    WorkRvController& controller = Start();
    EXPECT_EQ(controller.RvsLeftForToday(), 0);
    EXPECT_FALSE(controller.CanShowWorkRvs().Value());
    EXPECT_EQ(Preferences::Current().GetString(WorkRvController::kResetDateKey),
              "2026-01-06T00:00:00.0000000+01:00");
}

TEST_F(WorkRvControllerTest, LocalMidnightRefillsTheCapWhileRunningAndAtTheNextStart) {
    Start();
    UseUpToday();
    WorkRvController& controller = Start();
    // Four hours from 20:00 reach midnight; stopping ten seconds short shows that the refill does
    // not come early.
    loop_.RunFor(4 * 3600 - 10);  // 23:59:50
    EXPECT_EQ(controller.RvsLeftForToday(), 0);
    // Ends at 00:00:10 on 6 January, past the stored reset date, with no restart in between.
    loop_.RunFor(20);
    EXPECT_EQ(controller.RvsLeftForToday(), 5);
    EXPECT_TRUE(controller.CanShowWorkRvs().Value());

    // The reset date is now midnight of 7 January. One day ahead the clock stands at 00:00:10 on
    // that date, so the next start refills.
    UseUpToday();
    controller_.reset();
    clock_->Advance(TimeSpan::FromDays(1));
    EXPECT_EQ(Start().RvsLeftForToday(), 5);
}

TEST_F(WorkRvControllerTest, AnUnreadableResetDateIsLoggedAndRefillsTheCap) {
    Preferences::Current().SetInt(WorkRvController::kRvsLeftKey, 0);
    Preferences::Current().SetString(WorkRvController::kResetDateKey, "tomorrow");
    // Opened before Start, because the bad date is reported while the controller is set up.
    platform::ScopedLogCapture log;
    EXPECT_EQ(Start().RvsLeftForToday(), 5);
    EXPECT_TRUE(log.Contains("PrefsResetRvCapDate: tomorrow"));
}

// A remote cap keeps the videos already used today used.
struct CapCase {
    // Videos left under the fixture's cap of 5, so 5 - left have been used.
    int left;
    int remoteCap;
    // The cap in force afterwards, which is at least 1 whatever was sent.
    int cap;
    int leftAfter;
};
class RemoteCapTest : public WorkRvControllerTest, public ::testing::WithParamInterface<CapCase> {};

TEST_P(RemoteCapTest, KeepsTheVideosUsedToday) {
    WorkRvController& controller = Start();
    // Written after Start, which filled the count to 5. The expected results follow from this
    // stored value.
    Preferences::Current().SetInt(WorkRvController::kRvsLeftKey, GetParam().left);
    controller.ApplyRemoteRvCap(GetParam().remoteCap);
    EXPECT_EQ(WorkRvSettings::Instance().RvCap, GetParam().cap);
    EXPECT_EQ(controller.RvsLeftForToday(), GetParam().leftAfter);
}
// What is left is the new cap less the videos used, not below 0. With 2 left of 5, 3 are used: a
// cap of 8 leaves 5, a cap of 2 leaves 0. With 3 left, 2 are used, and -4 becomes a cap of 1,
// which leaves 0.
INSTANTIATE_TEST_SUITE_P(Caps, RemoteCapTest,
                         ::testing::Values(CapCase{2, 8, 8, 5}, CapCase{2, 2, 2, 0}, CapCase{5, 0, 1, 1},
                                           CapCase{3, -4, 1, 0}, CapCase{2, 5, 5, 2}));

// "Job_TaskLimit" as it arrives: 0 or less gives a cap of 1, text that is no whole number changes nothing.
struct RemoteTextCase {
    const char* text;
    int cap;
};
class JobTaskLimitTest : public WorkRvControllerTest, public ::testing::WithParamInterface<RemoteTextCase> {};

TEST_P(JobTaskLimitTest, SetsTheCapInForce) {
    WorkRvCapRemoteApplier applier;
    services::ConfigService config;
    platform::ScopedLogCapture log;
    // Applied with no controller alive, so the cap has to reach the settings by itself; the first
    // start then fills the day from it.
    applier.Apply(GetParam().text, config);
    EXPECT_EQ(WorkRvSettings::Instance().RvCap, GetParam().cap);  // before any controller: the settings
    Start();
    EXPECT_EQ(controller_->RvsLeftForToday(), GetParam().cap);
}
// The cases that expect 5 keep the fixture's cap, as their text is no whole number.
INSTANTIATE_TEST_SUITE_P(Texts, JobTaskLimitTest,
                         ::testing::Values(RemoteTextCase{"3", 3}, RemoteTextCase{"0", 1},
                                           RemoteTextCase{"-2", 1}, RemoteTextCase{"many", 5},
                                           RemoteTextCase{"4.5", 5}));

}  // namespace
}  // namespace hw::work
