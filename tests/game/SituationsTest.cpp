#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/economy/MoneyController.h"
#include "core/effects/PoolObject.h"
#include "core/house/HouseIndexContainer.h"
#include "debug/CheatsSituations.h"
#include "debug/IHouseActionsCheat.h"
#include "game/GameScenes.h"
#include "game/GlobalLifetimeScope.h"
#include "house/rooms/InteractiveObject.h"
#include "hud/StatChangeVisualController.h"
#include "life/house_events/HouseActionsLoopService.h"
#include "life/house_events/PersonRecord.h"
#include "life/house_events/SituationHouseAction.h"
#include "life/house_events/SituationInteractiveObject.h"
#include "life/interaction/ICurrentSituation.h"
#include "life/interaction/IStatChangeVisuals.h"
#include "life/interaction/InteractivePersonController.h"
#include "life/interaction/SelectInteractivePersonController.h"
#include "people/household/HousePeopleContainer.h"
#include "people/person/BaseLiveAction.h"
#include "people/person/Person.h"
#include "people/person/PersonLiveActionController.h"
#include "people/records/AllPersonData.h"
#include "people/records/PersonMainData.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Preferences.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiQuery.h"
#include "progression/TrophyRoadController.h"
#include "services/ads/AdsSkipTicketsController.h"
#include "tests/game/FurnishedHouseFixture.h"
#include "ui/camera/CameraController.h"
#include "ui/camera/FollowCameraHandler.h"
#include "ui/camera/FreeCameraHandler.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"
#include "ui/views/PersonSituationTimerView.h"
#include "ui/views/SituationActionView.h"
#include "ui/views/SituationActionsNotificationView.h"
#include "ui/views/UIToolTipView.h"

using namespace hw;
using life::SituationResultType;
using platform::AnalyticsEvent;
using platform::AnalyticsSdk;
using platform::Preferences;

namespace {

// How the player meets a broken piece, and what the selected person's stats are.
enum class Play { Fix, SendAndCallBack, Ignore, Ticket };
struct SituationCase {
    const char* name;
    Play play;
    int stat;
    SituationResultType result;
};

class SituationsFixture : public test::FurnishedHouseFixture {
  protected:
    static void UnlockSituations() { Unlock(core::TrophyRoadUnlockFeatureType::Situations); }
    static std::vector<std::string> SituationStates() { return States("situations"); }
    static void SetLifeStats(people::Person& person, int value) {
        std::shared_ptr<people::AllPersonData> record = life::PersonRecord(person);
        ASSERT_TRUE(record && record->personStatsData);
        for (core::StatType stat :
             {core::StatType::Health, core::StatType::Happiness, core::StatType::Intellect})
            record->personStatsData->AddStat(stat, value - record->personStatsData->GetStat(stat));
    }
    // Starts a situation at once, as the developer panel does.
    life::SituationInteractiveObject* StartSituation() {
        if (!life::HouseActionsLoopService::Instance()->TryForceAction(life::InteractiveType::Situation))
            return nullptr;
        auto* situations = life::SituationHouseAction::Instance();
        loop.RunUntil([situations] { return situations->IsActive(); }, 5.0);
        return situations->CurrentSituationInteractiveObject();
    }
};

class SituationsTest : public SituationsFixture, public ::testing::WithParamInterface<SituationCase> {};

// A broken piece shows its draining timer; the player's tap on it shows the ways to fix it, the person's
// with their stat as its chance and the video's at 100%; the outcome (a fix, a failed fix, a fixer called
// back, the timer running out, or a ticket paying for the sure fix) ends the situation, costs what that
// outcome costs, mends the piece and moves the loop on.
TEST_P(SituationsTest, ABrokenPieceEndsWithItsOutcome) {
    const SituationCase& c = GetParam();
    ASSERT_NE(BootToHud(), nullptr);
    UnlockSituations();
    const std::vector<people::Person*> household =
        people::HousePeopleContainer::Instance()->GetAllHousePeople();
    ASSERT_FALSE(household.empty());
    people::Person* person = household.front();
    life::SelectInteractivePersonController::Instance()->SetPersonActive(person);
    SetLifeStats(*person, c.stat);
    const int index = life::HouseActionsLoopService::Instance()->InteractiveIndex();

    life::SituationInteractiveObject* object = StartSituation();
    ASSERT_NE(object, nullptr);
    auto* situations = life::SituationHouseAction::Instance();
    EXPECT_EQ(life::ICurrentSituation::Current(), situations);
    house::InteractiveObject* broken = object->InteractiveObjectToBreak();
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(situations->InteractiveObjectToBreak(), broken);
    EXPECT_TRUE(broken->IsBroken().Value());
    const life::SituationData data = *situations->GetSituationData(object->situationType);
    // The piece's effect plays while it is broken.
    core::PoolObject* effect = object->gameObject().GetComponentInChildren<core::PoolObject>();
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->gameObject().activeInHierarchy());
    loop.RunFrames(2);
    ui::PersonSituationTimerView* ring = object->TimerView();
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->gameObject().activeInHierarchy());

    auto money = game::GlobalLifetimeScope::Root()->Resolve<core::MoneyController>();
    const int before = money->Money().Value();
    SituationResultType result = SituationResultType::Success;
    situations->OnCompleteSituation().Add([&result](SituationResultType r) { result = r; });
    auto* tickets = services::AdsSkipTicketsController::Instance();
    if (c.play == Play::Ticket) {
        Unlock(core::TrophyRoadUnlockFeatureType::AdsSkipTickets);
        tickets->AddTickets(1, {}, false);
    }
    const int ticketsBefore = tickets->Tickets().Value();
    if (c.play != Play::Ignore) {
        // What the house's tap on the broken piece runs (the piece may stand off the screen).
        life::ICurrentSituation::Current()->HandlePersonClick();
        std::vector<ui::SituationActionView*> options = object->OptionViews();
        ASSERT_EQ(options.size(), 2u);
        EXPECT_EQ(options[0]->chanceLabel->text(), std::to_string(c.stat) + "%");
        EXPECT_EQ(options[1]->chanceLabel->text(), "100%");
        EXPECT_FALSE(ring->gameObject().activeSelf());  // the timer waits while the player chooses
        if (c.play == Play::Ticket) {
            EXPECT_TRUE(options[1]->normalState->activeSelf());
            options[1]->Button->onClick().Invoke();
        } else {
            options[0]->Button->onClick().Invoke();
            EXPECT_TRUE(object->HasComingPerson());
            EXPECT_TRUE(situations->IsPersonAtSituation(person));
        }
        EXPECT_TRUE(object->OptionViews().empty());
    }
    if (c.play == Play::SendAndCallBack)
        person->GetPersonController<people::PersonLiveActionController>()->StopCurrentLiveAction();
    ASSERT_TRUE(loop.RunUntil([situations] { return !situations->IsActive(); }, data.appearTimer + 60.0));

    EXPECT_EQ(result, c.result);
    EXPECT_EQ(tickets->Tickets().Value(), ticketsBefore - (c.play == Play::Ticket ? 1 : 0));
    int cost = 0;
    if (c.result == SituationResultType::NoTimeLeft) cost = data.noActionMoney;
    if (c.result == SituationResultType::Unluck) cost = data.noFixMoney;
    EXPECT_EQ(money->Money().Value(), before + cost);
    EXPECT_FALSE(broken->IsBroken().Value());
    EXPECT_EQ(object->TimerView(), nullptr);
    EXPECT_EQ(object->gameObject().GetComponentInChildren<core::PoolObject>(), nullptr);  // back in its pool
    // What it cost floats over the piece.
    auto* card = dynamic_cast<hud::StatChangeVisualController*>(life::IStatChangeVisuals::Current());
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->CurrentView() != nullptr, cost != 0);
    EXPECT_EQ(SituationStates(), (std::vector<std::string>{
                                     "start", "complete_result_" + std::string(life::EnumName(c.result))}));
    loop.RunFrames(2);
    EXPECT_EQ(life::HouseActionsLoopService::Instance()->CurrentAction(), nullptr);
    EXPECT_EQ(life::HouseActionsLoopService::Instance()->InteractiveIndex(), index + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, SituationsTest,
    ::testing::Values(
        SituationCase{"FixedByAnAbleHand", Play::Fix, 100, SituationResultType::Success},
        SituationCase{"NeverFixedWithoutSkill", Play::Fix, 0, SituationResultType::Unluck},
        SituationCase{"FixerCalledBack", Play::SendAndCallBack, 100, SituationResultType::Unluck},
        SituationCase{"RingRunsOut", Play::Ignore, 100, SituationResultType::NoTimeLeft},
        SituationCase{"ATicketPaysTheSureFix", Play::Ticket, 0, SituationResultType::RvSuccess}),
    [](const ::testing::TestParamInfo<SituationCase>& info) { return std::string(info.param.name); });

class SituationPlayerTest : public SituationsFixture {};

// The developer panel's situation player breaks a piece at once, and refuses a second event while one
// runs.
TEST_F(SituationPlayerTest, TheSituationPlayerBreaksAPieceAtOnce) {
    game::AllowDebugPanel(true);
    ASSERT_NE(BootToHud(), nullptr);
    auto* player = platform::FindObjectOfType<debug::CheatsSituations>(true);
    ASSERT_NE(player, nullptr);
    ASSERT_NE(player->houseActions, nullptr);
    UnlockSituations();
    EXPECT_EQ(player->houseActions->ForcePlayAction(life::InteractiveType::Situation),
              debug::CheatActionResult::Success);
    auto* situations = life::SituationHouseAction::Instance();
    ASSERT_TRUE(loop.RunUntil([situations] { return situations->IsActive(); }, 2.0));
    EXPECT_NE(situations->InteractiveObjectToBreak(), nullptr);
    EXPECT_EQ(player->houseActions->ForcePlayAction(life::InteractiveType::Situation),
              debug::CheatActionResult::Failed);
    game::AllowDebugPanel(false);
}

// The HUD's notice shows only while a piece is broken, also when the HUD comes back; its tap glides the
// camera to the piece.
TEST_F(SituationPlayerTest, TheNoticeShowsWhileAPieceIsBrokenAndItsTapShowsThePiece) {
    ASSERT_NE(BootToHud(), nullptr);
    UnlockSituations();
    auto* situations = life::SituationHouseAction::Instance();
    ui::SituationActionsNotificationView* notice = situations->Notice();
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(notice->gameObject().activeInHierarchy());
    notice->Show(true);  // the HUD showing all its views
    EXPECT_FALSE(notice->gameObject().activeInHierarchy());

    life::SituationInteractiveObject* object = StartSituation();
    ASSERT_NE(object, nullptr);
    loop.RunFor(1.0);
    EXPECT_TRUE(notice->HasNotification());
    ASSERT_TRUE(Clickable("GameScreen/SituationNotice"));
    const platform::Vector3 piece = object->transform().position();
    platform::Transform& eye = ui::CameraController::Instance()->SceneCamera()->transform();
    const platform::Vector3 offset = ui::CameraController::Instance()->FollowCameraHandler()->FollowOffset();
    auto fromView = [&] {
        const platform::Vector3 at = eye.position();
        return std::hypot(at.x - piece.x - offset.x, at.z - piece.z - offset.z);
    };
    const float before = fromView();
    ASSERT_TRUE(ClickWhenClickable("GameScreen/SituationNotice"));
    EXPECT_LT(fromView(), 0.5f);
    EXPECT_GT(before, fromView());
    EXPECT_TRUE(situations->IsActive());  // the tap only shows the piece

    ASSERT_TRUE(loop.RunUntil([situations] { return !situations->IsActive(); }, 120.0));
    loop.RunFor(1.0);
    EXPECT_FALSE(notice->HasNotification());
    EXPECT_FALSE(notice->gameObject().activeInHierarchy());
}

// A young child cannot mend a piece: the tap on it offers no ways to fix and says why in the HUD's tooltip
// over the piece for a second; an older person is offered them.
TEST_F(SituationPlayerTest, AChildsTapSaysWhyItCannotFixThePiece) {
    ASSERT_NE(BootToHud(), nullptr);
    UnlockSituations();
    people::Person* person = people::HousePeopleContainer::Instance()->GetAllHousePeople().front();
    life::SelectInteractivePersonController::Instance()->SetPersonActive(person);
    std::shared_ptr<people::AllPersonData> record = life::PersonRecord(*person);
    ASSERT_TRUE(record && record->personMainData);
    record->personMainData->age = 8;
    life::SituationInteractiveObject* object = StartSituation();
    ASSERT_NE(object, nullptr);
    ui::UIToolTipView* tooltip = ui::ScreenManager::Instance()->GetScreen<ui::GameScreen>()->ToolTipView();
    ASSERT_NE(tooltip, nullptr);
    // A walk order first: its marker goes with the tap on the piece.
    auto* selection = life::SelectInteractivePersonController::Instance();
    life::InteractivePersonController* walks = selection->GetInteractivePersonController();
    ASSERT_NE(walks, nullptr);
    const platform::Vector3 floor = person->transform().position() + platform::Vector3{0.5f, 0, 0};
    const platform::Vector3 screen =
        ui::CameraController::Instance()->SceneCamera()->WorldToScreenPoint(floor);
    selection->HandleTap({screen.x, screen.y});
    EXPECT_TRUE(walks->IsMovePointShown());

    life::ICurrentSituation::Current()->HandlePersonClick();
    EXPECT_FALSE(walks->IsMovePointShown());
    EXPECT_TRUE(object->OptionViews().empty());
    loop.RunFrames(2);
    EXPECT_TRUE(tooltip->gameObject().activeInHierarchy());
    EXPECT_EQ(tooltip->textTooltip->text(), "Too young");
    EXPECT_TRUE(tooltip->arrowDirectionDownImage->gameObject().activeSelf());
    const int place = tooltip->transform().GetSiblingIndex();
    EXPECT_EQ(place, 0);
    loop.RunFor(2.0);
    EXPECT_FALSE(tooltip->gameObject().activeInHierarchy());
    EXPECT_GT(tooltip->transform().GetSiblingIndex(), place);  // back over the HUD's widgets

    record->personMainData->age = 12;
    life::ICurrentSituation::Current()->HandlePersonClick();
    EXPECT_EQ(object->OptionViews().size(), 2u);
}

// The loop's place survives a restart after a situation: the next boot goes on from the entry after it.
TEST_F(SituationPlayerTest, TheLoopGoesOnAfterARestart) {
    ASSERT_NE(BootToHud(), nullptr);
    UnlockSituations();
    ASSERT_NE(StartSituation(), nullptr);
    auto* situations = life::SituationHouseAction::Instance();
    ASSERT_TRUE(loop.RunUntil([situations] { return !situations->IsActive(); }, 120.0));
    loop.RunFrames(2);
    const int index = life::HouseActionsLoopService::Instance()->InteractiveIndex();
    Preferences::Current().Save();
    game::StopGame();
    ASSERT_NE(BootToHud(), nullptr);
    EXPECT_EQ(life::HouseActionsLoopService::Instance()->InteractiveIndex(), index);
}

// How the player leaves the ways to fix, and whether the camera goes back to where it was.
enum class Leave { Dismiss, SendPerson, Ticket };
struct CameraCase {
    const char* name;
    Leave leave;
    bool returns;
};

class SituationCameraTest : public SituationsFixture, public ::testing::WithParamInterface<CameraCase> {};

// The ways to fix draw the camera half-way towards the view that frames the broken piece, at the camera's
// height. Dismissing them takes it back to where it was; a choice leaves it there with the free camera.
TEST_P(SituationCameraTest, TheCameraLeansTowardsTheBrokenPiece) {
    const CameraCase& c = GetParam();
    // Tickets open before the boot, so that no unlock popup holds the screen.
    if (c.leave == Leave::Ticket) Preferences::Current().SetString("TrophyRoadUnlockedFeatures", "[25]");
    ASSERT_NE(BootToHud(), nullptr);
    UnlockSituations();
    people::Person* person = people::HousePeopleContainer::Instance()->GetAllHousePeople().front();
    life::SelectInteractivePersonController::Instance()->SetPersonActive(person);
    life::SituationInteractiveObject* object = StartSituation();
    ASSERT_NE(object, nullptr);
    if (c.leave == Leave::Ticket) {
        // The first ticket brings its tutorial popup, which the player closes.
        services::AdsSkipTicketsController::Instance()->AddTickets(1, {}, false);
        loop.RunFor(1.0);
        EXPECT_FALSE(AnswerTopPopup().empty());
    }
    ui::CameraController* camera = ui::CameraController::Instance();
    ASSERT_TRUE(camera && camera->SceneCamera() && camera->FollowCameraHandler());
    platform::Transform& eye = camera->SceneCamera()->transform();
    loop.RunFor(3.0);  // the free camera brings the boot's view inside its bounds
    const platform::Vector3 start = eye.position();

    life::ICurrentSituation::Current()->HandlePersonClick();
    std::vector<ui::SituationActionView*> options = object->OptionViews();
    ASSERT_EQ(options.size(), 2u);
    loop.RunFor(1.0);
    const platform::Vector3 piece = object->InteractiveObjectToBreak()->transform().position();
    const platform::Vector3 offset = camera->FollowCameraHandler()->FollowOffset();
    const platform::Vector3 halfway{(start.x + piece.x + offset.x) / 2, start.y,
                                    (start.z + piece.z + offset.z) / 2};
    EXPECT_NEAR(eye.position().x, halfway.x, 0.01);
    EXPECT_NEAR(eye.position().y, halfway.y, 0.01);
    EXPECT_NEAR(eye.position().z, halfway.z, 0.01);
    EXPECT_FALSE(camera->FreeCameraHandler()->IsInputEnabled());

    switch (c.leave) {
        case Leave::Dismiss: {
            // A tap beside the ways to fix.
            platform::GameObject* back = nullptr;
            for (const platform::UiNodeInfo& node : platform::UiQuery::VisibleNodes())
                if (node.path.ends_with("SituationOptions/Back")) back = platform::UiQuery::Find(node.path);
            ASSERT_NE(back, nullptr);
            back->GetComponent<platform::Button>()->onClick().Invoke();
            break;
        }
        case Leave::SendPerson:
            options[0]->Button->onClick().Invoke();
            break;
        case Leave::Ticket:
            options[1]->Button->onClick().Invoke();
            break;
    }
    loop.RunFor(1.0);
    EXPECT_TRUE(object->OptionViews().empty());
    const platform::Vector3 expected = c.returns ? start : halfway;
    EXPECT_NEAR(eye.position().x, expected.x, 0.01);
    EXPECT_NEAR(eye.position().y, expected.y, 0.01);
    EXPECT_NEAR(eye.position().z, expected.z, 0.01);
    EXPECT_TRUE(camera->FreeCameraHandler()->IsInputEnabled());
}

INSTANTIATE_TEST_SUITE_P(Ways, SituationCameraTest,
                         ::testing::Values(CameraCase{"Dismissed", Leave::Dismiss, true},
                                           CameraCase{"PersonSent", Leave::SendPerson, false},
                                           CameraCase{"TicketSpent", Leave::Ticket, false}),
                         [](const ::testing::TestParamInfo<CameraCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
