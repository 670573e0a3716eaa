/*
 * Plays visits to a let house through the running game: it boots into the second house, opens the
 * first from the map, and checks both what the player sees and what stays in the preferences. A
 * shared fixture writes the starting preferences, and tests that need another tutorial stage or
 * collect time overwrite them, in each case before booting. Waits run the game loop until a
 * condition holds or a time limit passes. People are compared both as raw preference entries and
 * as names and ages in the live store, because a visit has to change the second without touching
 * the first.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/economy/MoneyController.h"
#include "core/house/HouseIndexContainer.h"
#include "core/house/IRentVisit.h"
#include "game/GameScenes.h"
#include "life/lose/LoseExecutionService.h"
#include "people/household/HousePeopleContainer.h"
#include "people/person/Person.h"
#include "people/person/PersonAnimationController.h"
#include "people/person/PersonLiveActionController.h"
#include "people/records/AllPeopleDataContainer.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/LifetimeScope.h"
#include "platform/runtime/Preferences.h"
#include "platform/ui/UiQuery.h"
#include "tests/game/GameFixture.h"
#include "work/RentHouseController.h"

using namespace hw;
using platform::Preferences;

namespace {

constexpr const char* kVisit0 = "Popups/LocationsPopup/Body/Map/Track/Cards/0/Root/Collected/Visit";
constexpr const char* kExit = "GameScreen/RentHouse/Exit";

// The saved people: every person record ("{0}_id{1}") and the two lists of ids.
std::map<std::string, platform::PreferenceValue> SavedPeople() {
    std::map<std::string, platform::PreferenceValue> saved;
    // The match is on "_id" anywhere in the key, so an unrelated entry with that in its key is
    // compared as well.
    for (const platform::PreferenceEntry& entry : Preferences::Current().Entries())
        if (entry.key.find("_id") != std::string::npos || entry.key == "AllPersonDataIds" ||
            entry.key == "HousePeopleContainer")
            saved.emplace(entry.key, entry.value);
    return saved;
}

// Name and age of everyone the house shows, as the person store holds them now.
std::multimap<std::string, int> ShownPeople() {
    // A multimap keeps two people who share a name, where a map would drop the second.
    std::multimap<std::string, int> shown;
    auto* household = people::HousePeopleContainer::Instance();
    auto* store = people::AllPeopleDataContainer::Instance();
    // An empty result can also mean that a container is gone, so the comparisons after a change of
    // house come only once InHouse() has seen a household.
    if (!household || !store) return shown;
    for (int id : household->GetAllHousePeopleIds()) {
        // An id without a complete record is left out, so a person whose record was lost makes the
        // comparison with the earlier household fail.
        auto records = store->GetPersonDataContainer(id);
        if (records && records->AllPersonData() && records->AllPersonData()->personMainData)
            shown.emplace(records->AllPersonData()->personMainData->name,
                          records->AllPersonData()->personMainData->age);
    }
    return shown;
}

enum class Leave { ExitButton, Quit, Lose };

// The family lives in the second house; the first is let, its rent full.
class RentVisitFixture : public test::GameFixture {
  protected:
    void SetUp() override {
        test::GameFixture::SetUp();
        // House ids count from 0: 1 is the second house, and RentData_0 belongs to the first.
        // These entries must be in place before BootToHud() starts the game.
        Preferences::Current().SetInt("HouseId", 1);
        Preferences::Current().SetString("TrophyRoadUnlockedFeatures", "[16]");
        Preferences::Current().SetString("RentData_0", R"({"collectTime":"2026-01-05T09:00:00+00:00"})");
    }

    static bool InHouse(bool rentVisit) {
        // The order matters: && stops at the first false, so the pointers are tested before they
        // are used while a change of house is under way. The people must be there too, since
        // callers read them straight after the wait.
        return platform::SceneManager::ActiveScene().name() == "Game" &&
               work::RentHouseController::Instance() != nullptr &&
               work::RentHouseController::Instance()->IsRentActive() == rentVisit &&
               people::HousePeopleContainer::Instance() != nullptr &&
               !people::HousePeopleContainer::Instance()->GetAllHousePeopleIds().empty();
    }
    // From the second house's HUD into the first house, let.
    bool Visit() {
        if (!ClickWhenClickable("GameScreen/LocationsButton") || !ClickWhenClickable(kVisit0)) return false;
        // Waiting for the exit button as well means that the rent HUD takes taps by the time a
        // test goes on. The 40 is a limit, not a fixed delay.
        return loop.RunUntil([] { return InHouse(true) && Clickable(kExit); }, 40.0);
    }
};

class RentVisitTest : public RentVisitFixture, public ::testing::WithParamInterface<Leave> {};

TEST_P(RentVisitTest, TheVisitShowsTenantsAndLeavesTheSavedPeopleAsTheyWere) {
    ASSERT_NE(BootToHud(), nullptr);
    // Both snapshots of the saved people are taken just after a Save(), here and at the end, so
    // they compare like with like.
    Preferences::Current().Save();
    const std::map<std::string, platform::PreferenceValue> before = SavedPeople();
    const std::multimap<std::string, int> household = ShownPeople();
    ASSERT_FALSE(before.empty());

    ASSERT_TRUE(Visit());
    EXPECT_EQ(core::HouseIndexContainer::Instance().HouseIndex(), 0);
    EXPECT_NE(ShownPeople(), household) << "the let house shows a family of its own";
    EXPECT_FALSE(Clickable("GameScreen/EventButton")) << "the rent HUD replaces the house's";

    switch (GetParam()) {
        case Leave::ExitButton:
            ASSERT_TRUE(ClickWhenClickable(kExit));
            break;
        // The entries are compared twice, after the quit messages and again after StopGame(), so a
        // write by either step shows up. The case returns here because there is no running house
        // to come back to.
        case Leave::Quit:
            platform::Application::SendFocus(false);
            platform::Application::SendPause(true);
            platform::Application::SendQuit();
            loop.RunFrames(2);
            EXPECT_EQ(SavedPeople(), before);
            game::StopGame();
            EXPECT_EQ(SavedPeople(), before);
            return;
        // Losing during a visit is held to the same result as the exit button: the checks below
        // expect the family's own house again, and no LoseIndex entry.
        case Leave::Lose: {
            std::shared_ptr<platform::LifetimeScope> scope = game::HouseScope();
            ASSERT_NE(scope, nullptr);
            scope->Resolve<life::LoseExecutionService>()->ExecuteLose(life::LoseReasonType::NoAdultPeople);
            break;
        }
    }
    ASSERT_TRUE(loop.RunUntil([] { return InHouse(false); }, 40.0));
    EXPECT_EQ(core::HouseIndexContainer::Instance().HouseIndex(), 1);
    EXPECT_FALSE(core::IRentVisit::IsActive());
    EXPECT_EQ(ShownPeople(), household) << "the household is back as it was saved";
    EXPECT_FALSE(Preferences::Current().HasKey("LoseIndex"));
    Preferences::Current().Save();
    EXPECT_EQ(SavedPeople(), before);
}

// The returned text becomes the end of each test's name, which googletest requires to be unique
// and free of spaces and punctuation. The last return covers a value outside the enum.
INSTANTIATE_TEST_SUITE_P(Rent, RentVisitTest, ::testing::Values(Leave::ExitButton, Leave::Quit, Leave::Lose),
                         [](const ::testing::TestParamInfo<Leave>& info) {
                             switch (info.param) {
                                 case Leave::ExitButton:
                                     return std::string("ExitButton");
                                 case Leave::Quit:
                                     return std::string("Quit");
                                 case Leave::Lose:
                                     return std::string("Lose");
                             }
                             return std::string();
                         });

}  // namespace

namespace {

// The tooltip's text, "" while none is shown.
std::string Tooltip() {
    for (const platform::UiNodeInfo& node : platform::UiQuery::VisibleNodes())
        if (node.path == "GameScreen/ToolTip/Text") return node.text;
    return "";
}

int TutorialStage() {
    // The tests expect 0 before any press, 1 once the first hint is ended and 2 when the tutorial
    // is over. Leaving at once goes from 0 straight to 2.
    return Preferences::Current().GetInt("RentHouseTutorialStage");
}

// How the first hint goes: the press that ends it, the popup closed after it (if any), and whether the
// hint of the way back follows.
struct TutorialCase {
    const char* name;
    const char* press;
    // Null when the press opens no popup, which skips the closing step.
    const char* close;
    int stageAfterPress;
    bool backHintFollows;
};

class RentTutorialTest : public RentVisitFixture, public ::testing::WithParamInterface<TutorialCase> {
  protected:
    void SetUp() override {
        // The base goes first because the lines below overwrite two of the entries it writes.
        RentVisitFixture::SetUp();
        // The furniture is open, and the let house's period has only begun.
        Preferences::Current().SetString("TrophyRoadUnlockedFeatures", "[6,16]");
        Preferences::Current().SetString("RentData_0", R"({"collectTime":"2099-01-05T09:00:00+00:00"})");
    }
};

TEST_P(RentTutorialTest, TheFirstVisitPointsAtTheFurnitureThenAtTheWayBack) {
    const TutorialCase& c = GetParam();
    ASSERT_NE(BootToHud(), nullptr);
    ASSERT_TRUE(Visit());
    EXPECT_EQ(Tooltip(), "This house is still yours:\nyou can furnish it");
    EXPECT_EQ(TutorialStage(), 0);

    ASSERT_TRUE(ClickWhenClickable(c.press));
    EXPECT_EQ(TutorialStage(), c.stageAfterPress);
    // Only the CollectTooEarly case has this path. Its press replaces the hint with a tooltip of
    // its own, so the stage is already 1 while a text still shows, and the wait below has to
    // outlast it.
    if (std::string(c.press).ends_with("Waiting")) {
        EXPECT_TRUE(Tooltip().starts_with("The tenants pay")) << "the press's own tooltip stays";
    }
    if (c.close != nullptr) {
        EXPECT_EQ(Tooltip(), "") << "no hint over a popup";
        ASSERT_TRUE(ClickWhenClickable(c.close));
    }
    if (!c.backHintFollows) return;
    ASSERT_TRUE(loop.RunUntil([] { return Tooltip() == "Tap here to go back to\nyour family"; }, 5.0));
    EXPECT_EQ(TutorialStage(), 1);
    // The next press anywhere ends it.
    platform::Input::BeginTouch(0, {540, 960});
    loop.RunFrames(2);
    platform::Input::EndTouch(0);
    loop.RunFrames(2);
    EXPECT_EQ(TutorialStage(), 2);
    EXPECT_EQ(Tooltip(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Rent, RentTutorialTest,
    ::testing::Values(TutorialCase{"Furniture", "GameScreen/RentHouse/BuyFurniture",
                                   "Popups/BuyFurniturePopup/Close", 1, true},
                      TutorialCase{"CollectTooEarly", "GameScreen/RentHouse/Panel/Waiting", nullptr, 1, true},
                      TutorialCase{"AnyPopup", "GameScreen/Settings", "Popups/SettingsPopup/Close", 1, true},
                      TutorialCase{"ExitAtOnce", kExit, nullptr, 2, false}),
    [](const ::testing::TestParamInfo<TutorialCase>& info) { return std::string(info.param.name); });

// A tap on a tenant turns it to the camera and plays the rent's click animation (4, cheering), after
// which it goes back to its own life.
TEST_F(RentVisitFixture, ATappedTenantTurnsToTheCameraAndCheers) {
    // Stage 2 means the tutorial is over, so no hint gets in the way of the tap.
    Preferences::Current().SetInt("RentHouseTutorialStage", 2);
    ASSERT_NE(BootToHud(), nullptr);
    ASSERT_TRUE(Visit());
    loop.RunFor(3.0);  // the camera settles over the house
    people::Person* tenant = people::HousePeopleContainer::Instance()->GetAllHousePeople().front();
    auto* animation = tenant->GetPersonController<people::PersonAnimationController>();
    ASSERT_NE(animation, nullptr);
    const people::AnimationInfo* cheer = animation->GetAnimationInfo(people::PersonAnimationType::Happy_01);
    ASSERT_NE(cheer, nullptr);
    // Standing still, turned away from the camera.
    if (auto* live = tenant->GetPersonController<people::PersonLiveActionController>())
        live->StopCurrentLiveAction();
    animation->PlayAnimation(people::PersonAnimationType::Idle, 0);
    // Sharing the camera's rotation makes the tenant look the same way as the camera, so its back
    // is turned and the later angle check can pass only if it really turns.
    tenant->transform().SetRotation(platform::Camera::main()->transform().rotation());
    // If the clip were already playing, the wait after the tap would succeed without the tap
    // having done anything.
    ASSERT_FALSE(animation->IsPlayingClip(cheer->clip));

    // The tap aims 0.9 above the tenant's position, at the body and not at the point it stands on.
    const platform::Vector3 screen = platform::Camera::main()->WorldToScreenPoint(
        tenant->transform().position() + platform::Vector3{0, 0.9f, 0});
    platform::Input::Tap({screen.x, screen.y});
    ASSERT_TRUE(loop.RunUntil([&] { return animation->IsPlayingClip(cheer->clip); }, 3.0));
    platform::Vector3 toCamera =
        platform::Camera::main()->transform().position() - tenant->transform().position();
    // Only the direction along the ground counts. With a camera 10 away and 10 higher, a tenant
    // facing it squarely would otherwise measure 45 degrees off, far over the limit of 2.
    toCamera.y = 0;
    EXPECT_LT(platform::Vector3::Angle(tenant->transform().forward(), toCamera), 2.0f);
    EXPECT_TRUE(loop.RunUntil([&] { return !animation->IsPlayingClip(cheer->clip); }, 20.0));
}

namespace {

std::string ProgressLabel() {
    for (const platform::UiNodeInfo& node : platform::UiQuery::VisibleNodes())
        if (node.path == "GameScreen/RentHouse/Panel/Progress") return node.text;
    return "";
}

}  // namespace

// The full house pays its period once ("rent_house"), and the bar slides back to the start of the next.
TEST_F(RentVisitFixture, CollectPaysThePeriodOnceAndTheBarSlidesBack) {
    Preferences::Current().SetInt("RentHouseTutorialStage", 2);
    ASSERT_NE(BootToHud(), nullptr);
    ASSERT_TRUE(Visit());
    EXPECT_EQ(ProgressLabel(), "500/500");
    // Amounts are summed, so a second payment of the same period would give 1000 and fail the
    // check for 500.
    int collected = 0;
    work::RentHouseController::Instance()->OnCollectedRent().Add(
        [&](std::int32_t amount) { collected += amount; });
    const std::int32_t before = core::MoneyController::Instance()->Money().Value();
    ASSERT_TRUE(platform::UiQuery::Click("GameScreen/RentHouse/Panel/Collect"));
    // Half a second catches the bar on its way, with a label that is neither end. One more second
    // must bring it to 0/500.
    loop.RunFor(0.5);
    const std::string sliding = ProgressLabel();
    EXPECT_NE(sliding, "500/500");
    EXPECT_NE(sliding, "0/500");
    loop.RunFor(1.0);
    EXPECT_EQ(ProgressLabel(), "0/500");
    EXPECT_EQ(collected, 500);
    EXPECT_TRUE(Clickable("GameScreen/RentHouse/Panel/Waiting"));
    EXPECT_FALSE(Clickable("GameScreen/RentHouse/Panel/Collect"));
    // The balance is read about 3.5 seconds after the click, so a second payment that arrives late
    // within that time is counted too.
    loop.RunFor(2.0);
    EXPECT_EQ(core::MoneyController::Instance()->Money().Value() - before, 500);
}

TEST_F(RentVisitFixture, APopupHidesTheRentHudUntilItCloses) {
    Preferences::Current().SetInt("RentHouseTutorialStage", 2);
    ASSERT_NE(BootToHud(), nullptr);
    ASSERT_TRUE(Visit());
    ASSERT_TRUE(ClickWhenClickable("GameScreen/Settings"));
    EXPECT_FALSE(Clickable(kExit));
    ASSERT_TRUE(ClickWhenClickable("Popups/SettingsPopup/Close"));
    EXPECT_TRUE(loop.RunUntil([] { return Clickable(kExit); }, 3.0));
}

TEST_F(RentVisitFixture, TheTutorialRunsOnce) {
    // Stage 1 means the first hint has been ended on an earlier visit. Entering again must neither
    // bring a hint back nor move the stage.
    Preferences::Current().SetInt("RentHouseTutorialStage", 1);
    ASSERT_NE(BootToHud(), nullptr);
    ASSERT_TRUE(Visit());
    loop.RunFor(1.0);
    EXPECT_EQ(Tooltip(), "");
    EXPECT_EQ(TutorialStage(), 1);
}

}  // namespace
