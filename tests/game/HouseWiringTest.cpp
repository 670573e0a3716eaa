/*
 * Boots the game through the shared fixture and checks what surrounds the house scene: preloaded
 * pieces, popup bindings, the gameplay gate, feature unlocks, the person pointer, the move to
 * another house and the device tier. Apart from the tier cases, which start the game directly, the
 * tests first reach the HUD and then read controllers from the root scope or their instances.
 * Scene changes and events need loop time, so tests start one and run the loop until a condition
 * holds or seconds run out. The tier cases also change process-wide state, which their teardown
 * puts back.
 */
#include <gtest/gtest.h>

#include "tests/game/GameFixture.h"

#include <string>

#include "core/house/HouseIndexContainer.h"
#include "core/utils/DeviceTierDetector.h"
#include "core/utils/DeviceTierShaderKeyword.h"
#include "events/GraphsActionSystemController.h"
#include "game/GlobalLifetimeScope.h"
#include "house/ChangeHouseService.h"
#include "life/interaction/SelectInteractivePersonController.h"
#include "people/household/ResetGameplayController.h"
#include "people/person/Person.h"
#include "people/person/PersonModel.h"
#include "people/person/PersonModelController.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/QualitySettings.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Screen.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/DeviceInfo.h"
#include "platform/ui/UiQuery.h"
#include "progression/TrophyRoadController.h"
#include "progression/TrophyRoadPrefsKeys.h"
#include "shop/popup/EnergyPopup.h"
#include "ui/popups/PopupControllerMap.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/GameplayStateChecker.h"
#include "ui/views/PeopleScreenPositionFollower.h"
#include "ui/views/WorldToUIFollower.h"

using namespace hw;
using namespace hw::platform;
using hw::core::TrophyRoadUnlockFeatureType;

namespace {

// What the composition sets up around the house scene, seen from a played game.
class HouseWiringTest : public test::GameFixture {
  protected:
    // Leaves the house for the loading scene, as every house change does; true once the house is gone.
    bool LeaveTheHouse() {
        // Scene 0 is the loading scene, as the wait for its name below shows. The loop has to run
        // before the change can be seen, and false comes back if that takes more than five
        // seconds.
        SceneManager::LoadScene(0);
        return loop.RunUntil([] { return SceneManager::ActiveScene().name() == "Loading"; }, 5.0);
    }
    // Resolved afresh from the root scope on each call, so the same helper serves before and after
    // the house scene is gone.
    static std::shared_ptr<ui::PopupControllerMap> PopupControllers() {
        return game::GlobalLifetimeScope::Root()->Resolve<ui::PopupControllerMap>();
    }

    // A member rather than a local, so capture starts when the fixture is constructed, before
    // SetUp and the boot. A capture opened after BootToHud would miss the preload messages.
    ScopedLogCapture log;
};

TEST_F(HouseWiringTest, TheLoadingScenePreloadsTheRoomObjectsOfTheHouse) {
    ASSERT_NE(BootToHud(), nullptr);
    EXPECT_FALSE(log.ContainsExactly("[PreloadFurnitureStep] No RoomObject references found to preload."));
    bool preloaded = false;
    // The count in the message depends on the house, so just its start and its ending are matched:
    // "[PreloadFurnitureStep] Preloaded 12 assets into cache." would pass with 12 or another
    // number. rfind with position 0 is a starts-with check.
    for (const LogEntry& entry : log.Entries())
        preloaded = preloaded || (entry.message.rfind("[PreloadFurnitureStep] Preloaded ", 0) == 0 &&
                                  entry.message.find("assets into cache.") != std::string::npos);
    EXPECT_TRUE(preloaded);
}

TEST_F(HouseWiringTest, TheHousePopupsAreBoundOnlyWhileTheHouseSceneIsLoaded) {
    ASSERT_NE(BootToHud(), nullptr);
    // Checked while the house is loaded first; without this, the null results after leaving could
    // also come from popups that were never bound.
    for (ui::PopupId id : {ui::PopupId::Lose, ui::PopupId::UpgradeRoom, ui::PopupId::TrophyRoad})
        EXPECT_NE(PopupControllers()->TryGetControllerType(id), nullptr) << ui::PopupIdName(id);

    ASSERT_TRUE(LeaveTheHouse());
    // The lose popup's global binding goes with the house's, which replaced it; the next house binds it.
    for (ui::PopupId id : {ui::PopupId::Lose, ui::PopupId::UpgradeRoom, ui::PopupId::TrophyRoad})
        EXPECT_EQ(PopupControllers()->TryGetControllerType(id), nullptr) << ui::PopupIdName(id);
    // The counterpart to the nulls above: a binding that doesn't belong to the house remains, so
    // the map itself was not simply emptied.
    EXPECT_NE(PopupControllers()->TryGetControllerType(ui::PopupId::LowCashOffer), nullptr);
}

TEST_F(HouseWiringTest, LeavingTheHouseForgetsWhatItRegisteredWithTheGameplayGate) {
    ASSERT_NE(BootToHud(), nullptr);
    GameObject& kept = GameObject::Create("Kept");
    // The object has to outlive the scene change, because the test reads it through this reference
    // after the house is unloaded.
    GameObject::DontDestroyOnLoad(&kept);
    ui::GameplayStateChecker* gate = ui::GameplayStateChecker::Instance();
    ASSERT_NE(gate, nullptr);
    gate->AddObject(&kept);
    ASSERT_TRUE(kept.activeSelf());  // no popup and no event: shown

    ASSERT_TRUE(LeaveTheHouse());
    // An open popup is what makes the gate hide its objects. If the gate still held the object
    // from the old house, it would switch it off here.
    ui::PopupManager::Instance()->ShowPopup<shop::EnergyPopup>();
    // Without a popup really open, the final check would pass whatever the gate remembered.
    ASSERT_TRUE(ui::PopupManager::Instance()->HasActivePopup().Value());
    EXPECT_TRUE(kept.activeSelf()) << "an object of the house left is no longer switched by the gate";
}

TEST_F(HouseWiringTest, TheShopOpensWhenTheScoreReachesItsPointOfTheTrack) {
    ASSERT_NE(BootToHud(), nullptr);
    loop.RunFrames(1);  // the house's components start
    progression::TrophyRoadController* road = progression::TrophyRoadController::Instance();
    ASSERT_NE(road, nullptr);
    // Guards the index used below: entry 5 exists when there are at least six rewards.
    ASSERT_GT(road->RewardData().size(), 5u);
    ASSERT_FALSE(road->IsFeatureUnlocked(TrophyRoadUnlockFeatureType::Shop));
    int announced = 0;
    // The comparison adds 1 for the shop and 0 for other features, so unlocks announced along the
    // way don't disturb the count.
    road->OnUnlockFeature().Add([&](TrophyRoadUnlockFeatureType feature) {
        announced += feature == TrophyRoadUnlockFeatureType::Shop;
    });

    // Adds the whole threshold of entry 5 rather than the difference, so the score reaches that
    // point from zero or from a score already earned.
    road->AddTrophyScore(road->RewardData()[5].scoreCountToUnlock, true);
    EXPECT_TRUE(road->IsFeatureUnlocked(TrophyRoadUnlockFeatureType::Shop));
    EXPECT_EQ(announced, 2);  // unlocked, then announced once more
    // Features are saved by number, so the enum value is turned into text and looked for in the
    // stored string.
    EXPECT_NE(Preferences::Current()
                  .GetString(progression::TrophyRoadPrefsKeys::UnlockedFeatures)
                  .find(std::to_string(static_cast<int>(TrophyRoadUnlockFeatureType::Shop))),
              std::string::npos);
}

TEST_F(HouseWiringTest, ThePointerStandsOverTheSelectedPersonAndStandsAsideDuringAnEvent) {
    ASSERT_NE(BootToHud(), nullptr);  // the first session makes the first person
    game::StopGame();
    Button* go = BootToHud();  // coming back, the household is loaded and one of them selected
    ASSERT_NE(go, nullptr);
    people::Person* person = life::SelectInteractivePersonController::Instance()->ActivePerson();
    ASSERT_NE(person, nullptr);
    ui::WorldToUIFollower* follower = ui::WorldToUIFollower::Instance();
    ASSERT_NE(follower, nullptr);
    ui::PeopleScreenPositionFollower* pointer = follower->peopleScreenPositionFollower;
    ASSERT_NE(pointer, nullptr);
    Transform* status =
        person->GetPersonController<people::PersonModelController>()->Model()->ActivePersonStatus();
    ASSERT_NE(status, nullptr);
    // Compares addresses: the pointer must follow this very transform of the selected person's
    // model, not one like it.
    EXPECT_EQ(pointer->Target(), status);
    // activeInHierarchy also needs every parent to be active, so this proves the pointer can
    // really be seen. The later checks use activeSelf, which reads the pointer's own switch.
    EXPECT_TRUE(pointer->gameObject().activeInHierarchy());
    EXPECT_NE(UiQuery::Find("WorldToUI/ActivePersonStatus"), nullptr);

    auto graphs = game::GlobalLifetimeScope::Root()->Resolve<events::GraphsActionSystemController>();
    ASSERT_TRUE(go->Click());
    // The click may not start the event in the same frame, so the pointer is read once a graph is
    // active.
    ASSERT_TRUE(loop.RunUntil([&] { return graphs->IsGraphActive().Value(); }, 2.0));
    EXPECT_FALSE(pointer->gameObject().activeSelf());
    ASSERT_TRUE(AnswerUntilTheEventEnds(*graphs));
    loop.RunFrames(2);
    EXPECT_TRUE(pointer->gameObject().activeSelf());
}

TEST_F(HouseWiringTest, OpeningTheNextHouseMovesThereAndItsFirstVisitPlaysTheArrival) {
    ASSERT_NE(BootToHud(), nullptr);
    ASSERT_NE(house::ChangeHouseService::Instance(), nullptr);  // made with the house scene
    auto reset = game::GlobalLifetimeScope::Root()->Resolve<people::ResetGameplayController>();
    progression::TrophyRoadController* road = progression::TrophyRoadController::Instance();

    // What claiming the first house's milestone does.
    road->SetupNewHouse(TrophyRoadUnlockFeatureType::UnlockHouse2);
    // The flag and the saved index are both set before the loop runs again, so the choice of house
    // is already stored when the scene change begins. Houses count from 0, which makes
    // UnlockHouse2 index 1.
    EXPECT_TRUE(reset->IsUnlockNewHouse);
    EXPECT_EQ(core::HouseIndexContainer::PrefsHouseIndex(), 1);
    // Waiting for the loading scene first matters: the old house is also the "Game" scene, so a
    // wait for that name alone would succeed at once without any move.
    ASSERT_TRUE(loop.RunUntil([] { return SceneManager::ActiveScene().name() == "Loading"; }, 5.0));
    EXPECT_EQ(house::ChangeHouseService::Instance(), nullptr);  // it went with the house left

    ASSERT_TRUE(loop.RunUntil([] { return SceneManager::ActiveScene().name() == "Game"; }, 30.0));
    // The flag is cleared some time after the scene becomes active, so it gets a wait of its own.
    ASSERT_TRUE(loop.RunUntil([&] { return !reset->IsUnlockNewHouse; }, 30.0))
        << "the entry flow's cut-scene step takes the flag";
    EXPECT_EQ(core::HouseIndexContainer::Instance().HouseIndex(), 1);
    EXPECT_NE(house::ChangeHouseService::Instance(), nullptr);
}

// The start-up of the outside services classifies the device before any scene reads the tier.
struct TierCase {
    // Memory is the one input of a case; the remaining fields are the expected results. The logged
    // name serves three times: in the log line, as the analytics value and as the name of the test
    // case.
    int memoryMb;
    core::DeviceTier tier;
    const char* logged;
    bool lowTierKeyword;
    int frameRate;
    int qualityLevel;
};

class DeviceTierAtStartTest : public test::GameFixture, public ::testing::WithParamInterface<TierCase> {
  protected:
    // The device info, current tier and shader keywords outlive a single game, so a later test
    // would inherit them. UltraLow is a tier none of the cases expects, so a case that follows
    // can't pass on a leftover value.
    void TearDown() override {
        GameFixture::TearDown();
        DeviceInfo::Instance().Reset();
        core::DeviceTierDetector::SetCurrentTier(core::DeviceTier::UltraLow);
        Shader::ResetGlobals();
    }
};

TEST_P(DeviceTierAtStartTest, TheTierIsDetectedAndAppliedWhenTheGameStarts) {
    // Memory and log capture must both be in place before StartGame, since detection and its log
    // line happen during that call.
    DeviceInfo::Instance().SetSystemMemorySizeMb(GetParam().memoryMb);
    ScopedLogCapture log;
    ASSERT_TRUE(game::StartGame());
    EXPECT_EQ(core::DeviceTierDetector::CurrentTier(), GetParam().tier);
    EXPECT_TRUE(log.ContainsExactly(std::string("[DeviceTier] Tier detected: ") + GetParam().logged));
    EXPECT_EQ(Shader::IsKeywordEnabled(core::DeviceTierShaderKeyword::kKeyword), GetParam().lowTierKeyword);
    EXPECT_EQ(Application::targetFrameRate(), GetParam().frameRate);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), GetParam().qualityLevel);
    EXPECT_FALSE(Application::runInBackground());
    EXPECT_EQ(Screen::sleepTimeout(), Screen::kNeverSleep);
    // The tier is reported once the services run.
    bool recorded = false;
    // If several such events were sent, the last one visited decides. A missing "tier" parameter
    // makes at() throw, which fails the test.
    for (const AnalyticsEvent& event : AnalyticsSdk::Instance().Recent(1000))
        if (event.name == "device_tier") recorded = event.parameters.at("tier") == GetParam().logged;
    EXPECT_TRUE(recorded);
}

// The three cases cover one tier each: 8192 MB gives High at 60 frames, 4096 MB gives Low at 30
// with the keyword on. A reading of 0 gives Medium, not the lowest tier as a plain "less memory"
// comparison would.
INSTANTIATE_TEST_SUITE_P(Memory, DeviceTierAtStartTest,
                         ::testing::Values(TierCase{8192, core::DeviceTier::High, "High", false, 60, 3},
                                           TierCase{4096, core::DeviceTier::Low, "Low", true, 30, 1},
                                           TierCase{0, core::DeviceTier::Medium, "Medium", false, 60, 2}),
                         [](const ::testing::TestParamInfo<TierCase>& info) {
                             // GoogleTest needs these names to be unique and made of letters,
                             // digits or underscores, so two cases can't share a tier name.
                             return std::string(info.param.logged);
                         });

}  // namespace
