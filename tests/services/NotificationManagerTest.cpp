/*
 * Drives the notification manager through the static Notifications calls and its own methods, then
 * reads the result back from the NotificationsSdk singleton, the preferences and the captured log.
 * The manager gets its time from a lambda over the fixture's now_, so fire times are exact and a
 * test moves the clock by assignment. Setup has to come before requests are accepted; pausing
 * saves what is still pending, and the next manager to be set up loads it. Preferences and SDK are
 * shared by the process, so the fixture replaces or clears them around a test.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "platform/sdk/NotificationsSdk.h"
#include "platform/ui/LocalizedString.h"
#include "services/notifications/NotificationManager.h"

using namespace hw::services;
using namespace hw::platform;

namespace {

const DateTime kNow = DateTime::FromParts(2026, 1, 5, 9, 0, 0);

class NotificationManagerTest : public ::testing::Test {
  protected:
    NotificationManagerTest() {
        Preferences::SetCurrent(Preferences::CreateInMemory());
        NotificationsSdk::Instance().Reset();
    }
    ~NotificationManagerTest() override {
        // The manager goes first, while the SDK and the preferences it was set up with are still
        // in place.
        manager_.reset();
        NotificationsSdk::Instance().Reset();
        Preferences::SetCurrent(nullptr);
    }

    NotificationManager& Start() {
        // Replaces an earlier manager if there is one. The lambda reads now_ at the time of the
        // call, so a later change of now_ is seen.
        manager_.emplace([this] { return now_; });
        manager_->Setup();
        return *manager_;
    }

    // Counts from the fixed kNow and not from now_, so In(600) names the same instant after the
    // clock has moved.
    static DateTime In(double minutes) { return kNow.Add(TimeSpan::FromMinutes(minutes)); }
    static std::vector<int> ScheduledIds() {
        std::vector<int> ids;
        for (const ScheduledNotification& n : NotificationsSdk::Instance().Scheduled()) ids.push_back(n.id);
        return ids;
    }

    // Declared before manager_, so it outlives the manager whose clock reads it.
    DateTime now_ = kNow;
    std::optional<NotificationManager> manager_;
};

TEST_F(NotificationManagerTest, BeforeSetUpARequestIsRefusedWithTheWarning) {
    ScopedLogCapture log;
    Notifications::RegisterPendingNotification(NotificationId::Shop_FreeCash, In(120));
    Notifications::UnregisterPendingNotification(NotificationId::Shop_FreeCash);
    // One warning for the register and one for the unregister; the same log capture then counts
    // the third below.
    EXPECT_EQ(log.Sink().Count(LogLevel::Warning), 2);
    EXPECT_TRUE(
        log.ContainsExactly("[Notifications] Service not initialized. Cannot register notification."));
    manager_.emplace([this] { return now_; });  // made but not set up: still refused
    Notifications::RegisterPendingNotification(NotificationId::Shop_FreeCash, In(120));
    EXPECT_EQ(log.Sink().Count(LogLevel::Warning), 3);
    EXPECT_TRUE(ScheduledIds().empty());
}

TEST_F(NotificationManagerTest, OneRequestPerIdTheNewestReplacingTheOlder) {
    Start();
    Notifications::RegisterPendingNotification(NotificationId::Shop_FreeCash, In(120));
    Notifications::RegisterPendingNotification(NotificationId::Shop_FreeCash, In(300));
    Notifications::RegisterPendingNotification(NotificationId::DailyLogin_Claim, In(60));
    // Id 5 appears once although it was registered twice, and its fire time is the newer 300
    // minutes, not 120. Id 1, due at 60 minutes, is listed before it.
    ASSERT_EQ(ScheduledIds(), (std::vector<int>{1, 5}));
    EXPECT_EQ(NotificationsSdk::Instance().Find(5)->fireTimeUtc.Ticks(), In(300).Ticks());
    // The shown texts are the id's own entries.
    EXPECT_EQ(NotificationsSdk::Instance().Find(5)->title,
              LocalizedString("UITable", "notification_5_title").GetLocalizedString());
    Notifications::UnregisterPendingNotification(NotificationId::DailyLogin_Claim);
    EXPECT_EQ(ScheduledIds(), std::vector<int>{5});
}

TEST_F(NotificationManagerTest, TheScheduleKeepsTheQuietPeriodTheCooldownAndTheCap) {
    NotificationSchedulePolicy policy;
    manager_.emplace([this] { return now_; }, DefaultNotificationData(), policy);
    manager_->Setup();
    // The request for 5 minutes moves to 30. The one for 40 would come too soon after that, so it
    // moves to 90, an hour after the first. The special one for 10 is still held back to 30, but
    // may share that time with the first.
    manager_->Register(NotificationId::DailyLogin_Claim, In(5));         // inside the quiet period
    manager_->Register(NotificationId::Shop_FreeCash, In(40));           // within the cool-down of the first
    manager_->Register(NotificationId::CheatsTestNotification, In(10));  // special: not spaced
    const NotificationsSdk& sdk = NotificationsSdk::Instance();
    EXPECT_EQ(sdk.Find(1)->fireTimeUtc.Ticks(), In(30).Ticks());
    EXPECT_EQ(sdk.Find(5)->fireTimeUtc.Ticks(), In(90).Ticks());
    EXPECT_EQ(sdk.Find(100)->fireTimeUtc.Ticks(), In(30).Ticks());

    // Together with the three above this makes eight requests, and the SDK's list has to be
    // exactly as long as the policy's cap.
    for (NotificationId id : {NotificationId::GO_NewRewardsAvailable, NotificationId::JobC_NewTasksAvailable,
                              NotificationId::Locations_CollectReward, NotificationId::TrophyRoad_ClaimReward,
                              NotificationId::Shop_FreeHardCurrency})
        manager_->Register(id, In(600));
    EXPECT_EQ(sdk.Scheduled().size(), static_cast<std::size_t>(policy.maxScheduled));
}

TEST_F(NotificationManagerTest, PausingDropsDueRequestsAndSavesTheRestForTheNextRun) {
    Start();
    Notifications::RegisterPendingNotification(NotificationId::Shop_FreeCash, In(10));
    Notifications::RegisterPendingNotification(NotificationId::Farm_harvest_ready, In(600));
    // Twenty minutes in, the request for 10 minutes is due and the one for 600 is not, so the
    // saved list holds id 101 alone.
    now_ = In(20);
    Application::SendPause(true);
    // The saved text is compared whole, so a change to its field names, their order or the tick
    // unit fails here.
    EXPECT_EQ(Preferences::Current().GetString("PendingNotifications_v1"),
              R"([{"id":101,"triggerAtUtcTicks":)" + std::to_string(In(600).Ticks()) + "}]");
    Application::SendPause(false);

    // With the manager gone and the SDK emptied, the preferences are the one place the new manager
    // can get the request from.
    manager_.reset();
    NotificationsSdk::Instance().Reset();
    Start();
    ASSERT_EQ(manager_->Pending().size(), 1u);
    EXPECT_EQ(manager_->Pending()[0].id, 101);
}

TEST_F(NotificationManagerTest, ASavedListThatIsNotOneIsIgnored) {
    // This is valid JSON but an object instead of a list, so parsing alone does not catch it.
    Preferences::Current().SetString("PendingNotifications_v1", R"({"id":5})");
    ScopedLogCapture log;
    Start();
    EXPECT_TRUE(manager_->Pending().empty());
    EXPECT_TRUE(log.Contains("PendingNotifications_v1"));
}

TEST_F(NotificationManagerTest, SetupRunsOnceAndAnswersEveryCaller) {
    NotificationManager& manager = Start();
    int ready = 0;
    // Start has already run the set-up, so these calls must still answer their callbacks but not
    // add a second channel.
    manager.Setup([&ready] { ++ready; });
    manager.Setup([&ready] { ++ready; });
    EXPECT_EQ(ready, 2);
    EXPECT_EQ(NotificationsSdk::Instance().Channels().size(), 1u);
}

}  // namespace
