/*
 * Plays the daily login calendar through its real popup while the tests control the device's
 * clock. SetUp installs the clock and unlocks the feature before the boot, and tests that start on
 * a later day store their progress before BootToHud as well. Claims are made by pressing buttons,
 * and their effects are read from the stored day number and date, the pending reminder, the money,
 * the pets and the log. Loop time drives the game's frames, while the calendar's day passes only
 * through Advance.
 */
#include <gtest/gtest.h>

#include "tests/game/GameFixture.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/economy/MoneyController.h"
#include "core/model/PetType.h"
#include "game/GlobalLifetimeScope.h"
#include "people/pets/Pet.h"
#include "people/pets/PetsController.h"
#include "platform/engine/Camera.h"
#include "platform/engine/NavMeshAgent.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/DeviceClock.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiQuery.h"
#include "progression/GoalsController.h"
#include "progression/TrophyRoadPrefsKeys.h"
#include "progression/daily_login/DailyLoginController.h"
#include "progression/goals/GoalsData.h"
#include "services/notifications/NotificationManager.h"
#include "ui/camera/CameraController.h"
#include "ui/camera/FreeCameraHandler.h"

using namespace hw;
using namespace hw::platform;
using hw::progression::DailyLoginController;

namespace {

constexpr const char* kClaim = "Popups/DailyLoginPopup/Body/Claim";
constexpr const char* kClose = "Popups/DailyLoginPopup/Body/Close";
constexpr const char* kButton = "GameScreen/DailyLoginButton";

// The shipped calendar: day 1 pays 200 money, day 7 a cat. The calendar is open (the trophy road's
// feature), and the device's clock stands still unless a test moves it.
class DailyLoginTest : public test::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        Preferences::Current().SetString(progression::TrophyRoadPrefsKeys::UnlockedFeatures, "[13]");
        // The device is one hour ahead of UTC, so 10:00 UTC is 11:00 local time. The offset lets a
        // test tell a date stored in local time from a reminder set in UTC.
        clock_ = std::make_shared<VirtualDeviceClock>(*DateTime::ParseIso("2026-01-05T10:00:00Z"),
                                                      TimeSpan::FromHours(1));
        // With no elapsed source, running the loop adds nothing to this clock, so the seconds
        // given to Advance are exact.
        clock_->SetElapsedSource(nullptr);
        DeviceClock::SetCurrent(clock_);
    }
    void TearDown() override {
        // The game is torn down while the test clock is still current; only then is the clock
        // taken away, so later tests do not inherit it.
        GameFixture::TearDown();
        DeviceClock::SetCurrent(nullptr);
    }

    static Button* FindButton(const std::string& path) { return ClickableButton(path); }
    // Waits up to five seconds for the button and returns false if it never turns up. After the
    // click it runs a full second, so callers see the state after the press has had time to work,
    // not the moment of the press.
    bool Press(const char* path) {
        Button* button = nullptr;
        if (!loop.RunUntil([&] { return (button = FindButton(path)) != nullptr; }, 5.0)) return false;
        button->Click();
        loop.RunFor(1.0);
        return true;
    }
    // Null when there is no house scope or the scope has no calendar, so tests assert on it before
    // use.
    static std::shared_ptr<DailyLoginController> Calendar() {
        auto scope = game::HouseScope();
        return scope ? scope->TryResolve<DailyLoginController>() : nullptr;
    }
    // The pending reminder of an id as UTC text, or "" when there is none.
    static std::string PendingAt(int id) {
        services::NotificationManager* notifications = services::NotificationManager::Instance();
        // A separate text for a missing service keeps it from passing as "no reminder", which is
        // the empty text.
        if (notifications == nullptr) return "no service";
        for (const services::PendingNotification& pending : notifications->Pending())
            if (pending.id == id) return DateTime(pending.triggerAtUtcTicks, DateTimeKind::Utc).ToIsoString();
        return "";
    }
    static int DayNumber() { return Preferences::Current().GetInt(DailyLoginController::kDayNumberKey, 0); }

    std::shared_ptr<VirtualDeviceClock> clock_;
    // Being a member, the capture starts before SetUp runs, so messages logged during the boot are
    // caught too.
    ScopedLogCapture log_;
};

}  // namespace

TEST_F(DailyLoginTest, DayOneIsDueAtOnceAndTheNextDayOnlyADayLaterOnTheDevicesClock) {
    ASSERT_NE(BootToHud(), nullptr);
    auto money = game::GlobalLifetimeScope::Root()->Resolve<core::MoneyController>();
    const int before = money->Money().Value();
    ASSERT_TRUE(Press(kButton));
    ASSERT_TRUE(Press(kClaim));
    EXPECT_EQ(DayNumber(), 1);
    // The claim is stored as local time with its offset: 10:00 UTC plus one hour.
    EXPECT_EQ(Preferences::Current().GetString(DailyLoginController::kDateKey),
              "2026-01-05T11:00:00.0000000+01:00");
    EXPECT_EQ(FindButton(kClaim), nullptr) << "the countdown shows instead";
    // The reminder is set for the due second, in UTC.
    EXPECT_EQ(PendingAt(1), "2026-01-06T09:59:59.0000000Z");
    ASSERT_TRUE(Press(kClose));
    loop.RunFor(3.0);
    // Read only after the popup is closed and three more seconds have run, so the payment may
    // arrive at any point up to then.
    EXPECT_EQ(money->Money().Value(), before + 200);
    // A gift is not money earned: the money-earn achievement does not move.
    auto goals = game::GlobalLifetimeScope::Root()->Resolve<progression::GoalsController>();
    const int earn = goals->IndexOfName(progression::GoalsData::Instance().MoneyEarnGoal);
    // A negative index cast to size_t would become a huge one, so a goal that is not found has to
    // stop the test here.
    ASSERT_GE(earn, 0);
    EXPECT_EQ(goals->GoalsClaimData()[static_cast<std::size_t>(earn)].collectProgress, 0);

    // A second short of a day the countdown still runs; at the due second the day can be claimed.
    clock_->Advance(TimeSpan::FromDays(1) - TimeSpan::FromSeconds(2));
    // The clock now reads 09:59:58 UTC on the next day, one second before the reminder's time. The
    // loop run only gives the calendar a chance to look at the clock again.
    loop.RunFor(1.5);
    ASSERT_NE(Calendar(), nullptr);
    // -1 means that no day can be claimed.
    EXPECT_EQ(Calendar()->AvailableReward(), -1);
    clock_->Advance(TimeSpan::FromSeconds(1));
    loop.RunFor(1.5);
    // The reward index counts from zero: 1 is the second day, and claiming it moves the stored day
    // number to 2.
    EXPECT_EQ(Calendar()->AvailableReward(), 1);
    EXPECT_EQ(PendingAt(1), "") << "nothing to remind of while the day is due";
    ASSERT_TRUE(Press(kButton));
    ASSERT_TRUE(Press(kClaim));
    EXPECT_EQ(DayNumber(), 2);
}

TEST_F(DailyLoginTest, APetDayForAPetTheHouseHasUsesTheDayUpWithoutAGrant) {
    // Six days count as claimed and no claim date is stored, so day 7 is due as soon as the game
    // is up.
    Preferences::Current().SetInt(DailyLoginController::kDayNumberKey, 6);
    ASSERT_NE(BootToHud(), nullptr);
    people::PetsController* pets = people::PetsController::Instance();
    ASSERT_NE(pets, nullptr);
    pets->AddPet(core::PetType::Cat);
    pets->Save();
    // Counted after the cat is added, so an unchanged size later proves that the claim did not add
    // a second one.
    const std::size_t owned = pets->PetTypes().size();
    ASSERT_TRUE(Press(kButton));
    ASSERT_TRUE(Press(kClaim));
    EXPECT_TRUE(log_.ContainsExactly("pet is already exists"));
    EXPECT_EQ(pets->PetTypes().size(), owned);
    EXPECT_EQ(DayNumber(), 7) << "no day is lost";
    // The last day is claimed: the button goes for good.
    loop.RunFor(2.0);
    EXPECT_EQ(FindButton(kButton), nullptr);
}

// Day 7 is the cat: once the calendar has gone the cat stands still, the camera flies to it, and only then
// do the player and the cat have their freedom back.
TEST_F(DailyLoginTest, APetDayStopsTheNewPetBeforeTheCameraGoesToIt) {
    Preferences::Current().SetInt(DailyLoginController::kDayNumberKey, 6);
    ASSERT_NE(BootToHud(), nullptr);
    people::PetsController* pets = people::PetsController::Instance();
    ui::CameraController* camera = ui::CameraController::Instance();
    ASSERT_NE(pets, nullptr);
    ASSERT_NE(camera, nullptr);
    ASSERT_FALSE(pets->HasPetType(core::PetType::Cat));
    ASSERT_TRUE(Press(kButton));
    Button* claim = FindButton(kClaim);
    ASSERT_NE(claim, nullptr);
    ui::FreeCameraHandler* freeCamera = camera->FreeCameraHandler();
    const Transform& view = camera->SceneCamera()->transform();
    // Clicked directly because Press would run a whole second afterwards, and the short hand-over
    // watched for below could be over by then.
    claim->Click();

    // The calendar closes and hands the camera back; a frame later the flight to the cat takes it again.
    bool handedBack = false;
    ASSERT_TRUE(loop.RunUntil(
        [&] {
            // The flag remembers that input was enabled at least once. With input off, off, on,
            // off the wait ends at the fourth reading; without the flag it could end at the first,
            // while the calendar still holds the camera.
            handedBack = handedBack || freeCamera->IsInputEnabled();
            return handedBack && !freeCamera->IsInputEnabled();
        },
        5.0));
    people::Pet* cat = nullptr;
    ASSERT_TRUE(pets->TryGetPet(core::PetType::Cat, cat));
    EXPECT_FALSE(cat->navmeshAgent->enabled()) << "the cat is stopped before the camera sets off";
    const Vector3 catAt = cat->transform().position();
    const Vector3 cameraFrom = view.position();

    float catMoved = 0;
    ASSERT_TRUE(loop.RunUntil(
        [&] {
            // Keeps the largest distance seen in the flight, so a cat that wandered off and came
            // back would still be noticed.
            catMoved = std::max(catMoved, Vector3::Distance(cat->transform().position(), catAt));
            return freeCamera->IsInputEnabled();
        },
        1.0))
        << "the player has the camera back after the flight";
    EXPECT_LT(catMoved, 0.01f) << "the cat waited for the camera";
    // Proves that the flight really moved the view; otherwise input going off and on again would
    // be enough to pass.
    EXPECT_GT(Vector3::Distance(view.position(), cameraFrom), 0.01f);
    EXPECT_TRUE(loop.RunUntil([&] { return cat->navmeshAgent->enabled(); }, 5.0)) << "and goes its own way";
}

TEST_F(DailyLoginTest, AnUnreadableClaimDateIsReportedAndTheDayIsDueAtOnce) {
    Preferences::Current().SetInt(DailyLoginController::kDayNumberKey, 2);
    // Stored before the boot, so the calendar meets the bad text when it first loads its progress.
    Preferences::Current().SetString(DailyLoginController::kDateKey, "yesterday");
    ASSERT_NE(BootToHud(), nullptr);
    loop.RunFor(1.0);
    EXPECT_TRUE(log_.ContainsExactly("Failed to parse date: yesterday"));
    ASSERT_NE(Calendar(), nullptr);
    // Index 2 is the third day: the two days already claimed are kept, and only the waiting time
    // is dropped.
    EXPECT_EQ(Calendar()->AvailableReward(), 2);
}
