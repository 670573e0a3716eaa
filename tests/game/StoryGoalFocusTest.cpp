#include <gtest/gtest.h>

#include <cmath>

#include "game/GlobalLifetimeScope.h"
#include "house/House.h"
#include "house/HousesContainer.h"
#include "house/areas/AreaGroup.h"
#include "house/areas/AreasContainer.h"
#include "house/areas/AreasController.h"
#include "house/buying/BuyAreaController.h"
#include "house/buying/BuyAreaGroundButtonView.h"
#include "house/rooms/InteractiveObject.h"
#include "life/interaction/InteractiveFocusController.h"
#include "people/person/ActionType.h"
#include "people/person/BaseLiveAction.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Preferences.h"
#include "platform/ui/UiQuery.h"
#include "progression/goals/IInteractiveGoalFocus.h"
#include "progression/goals/SequenceGoalsController.h"
#include "tests/game/FurnishedHouseFixture.h"
#include "tests/game/GameFixture.h"
#include "ui/camera/CameraController.h"
#include "ui/camera/FreeCameraHandler.h"

using namespace hw;

namespace {

struct AreaFocusCase {
    const char* name;
    // The room's catalogue entry lights its buy button for as long as it is on sale.
    bool hasFocusOnBuy;
    // After the glide: the player's free camera, or only the world's taps.
    bool freeCameraAfter;
};

class StoryGoalFocusTest : public test::GameFixture, public ::testing::WithParamInterface<AreaFocusCase> {
  protected:
    void TearDown() override {
        // The catalogue is shared by every game of the process.
        if (group_) group_->hasFocusOnBuy = authored_;
        test::GameFixture::TearDown();
    }
    house::AreaGroup* group_ = nullptr;
    bool authored_ = false;
};

// The first house's second goal finishes the bedroom. Its focus button glides the camera to the bedroom's
// ground buy button; a room without a light of its own then has the button lit for five seconds.
TEST_P(StoryGoalFocusTest, AnAreaGoalsFocusGlidesToTheRoomsBuyButton) {
    platform::Preferences::Current().SetString("SequenceGoalStates_0", "[2,0,0,0,0,0,0]");
    ASSERT_NE(BootToHud(), nullptr);
    loop.RunFor(2.0);
    house::AreasController* areas = house::HousesContainer::Instance()->CurrentHouse()->AreasController();
    ASSERT_NE(areas, nullptr);
    house::BuyAreaGroundButtonView* button = areas->BuyAreaController()->BuyAreaGroundButtonView();
    ASSERT_NE(button, nullptr);
    platform::Transform* buyPoint = nullptr;
    ASSERT_TRUE(areas->TryGetAreaBuyPoint(core::AreaType::H01BedRoom, buyPoint));
    for (house::AreaGroup& group : areas->AreasContainer()->areaGroups)
        if (group.areaType == core::AreaType::H01BedRoom) group_ = &group;
    ASSERT_NE(group_, nullptr);
    authored_ = group_->hasFocusOnBuy;
    group_->hasFocusOnBuy = GetParam().hasFocusOnBuy;
    if (!GetParam().hasFocusOnBuy) button->DisableFocus();
    // The player looks elsewhere first.
    platform::Camera* camera = platform::Camera::main();
    camera->transform().SetPosition(camera->transform().position() + platform::Vector3{12, 0, 12});

    progression::SequenceGoalsController::Instance()->UpdateFreeCameraAfterFollow(GetParam().freeCameraAfter);
    ASSERT_TRUE(static_cast<bool>(platform::UiQuery::Click("GameScreen/StoryGoals/Focus")));
    loop.RunFor(0.7);
    ui::FreeCameraHandler* freeCamera = ui::CameraController::Instance()->FreeCameraHandler();
    EXPECT_EQ(freeCamera->IsInputEnabled(), GetParam().freeCameraAfter);
    EXPECT_TRUE(freeCamera->IsTouchEnabled());
    const platform::Vector3 onScreen = camera->WorldToScreenPoint(buyPoint->position());
    EXPECT_LT(std::abs(onScreen.x - platform::Screen::width() / 2.0f), platform::Screen::width() / 4.0f);
    EXPECT_LT(std::abs(onScreen.y - platform::Screen::height() / 2.0f), platform::Screen::height() / 4.0f);
    EXPECT_TRUE(button->focusAnimationGj->activeSelf()) << "lit once the camera is there";

    loop.RunFor(4.0);
    EXPECT_TRUE(button->focusAnimationGj->activeSelf());
    loop.RunFor(1.5);
    EXPECT_EQ(button->focusAnimationGj->activeSelf(), GetParam().hasFocusOnBuy)
        << "the goal's light is out after five seconds; the room's own stays";
}

INSTANTIATE_TEST_SUITE_P(Rooms, StoryGoalFocusTest,
                         ::testing::Values(AreaFocusCase{"WithoutALightOfItsOwn", false, true},
                                           AreaFocusCase{"LitWhileOnSaleTouchOnlyAfter", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

using InteractiveGoalFocusTest = test::FurnishedHouseFixture;

// An interactive goal's focus finds the piece that offers the action in the house shown: its tooltip on and
// the arrow over it. An action no piece offers finds nothing.
TEST_F(InteractiveGoalFocusTest, TheFocusShowsThePieceThatOffersTheAction) {
    ASSERT_NE(BootToHud(), nullptr);
    loop.RunFor(2.0);
    auto focus = game::GlobalLifetimeScope::Root()->Resolve<progression::IInteractiveGoalFocus>();
    life::InteractiveFocusController* arrow = life::InteractiveFocusController::Instance();
    ASSERT_NE(arrow, nullptr);
    const auto sleep = static_cast<std::int32_t>(people::ActionType::BedSleep);
    ASSERT_TRUE(focus->FocusOnRoomObjectAction(sleep));
    loop.RunFor(0.7);
    house::InteractiveObject* piece = arrow->FocusedObject();
    ASSERT_NE(piece, nullptr);
    bool tooltipOn = false;
    for (people::BaseLiveAction* action : piece->gameObject().GetComponents<people::BaseLiveAction>())
        if (action->ActionType() == people::ActionType::BedSleep) tooltipOn = action->ShowTooltip();
    EXPECT_TRUE(tooltipOn);
    EXPECT_TRUE(arrow->IsArrowShown());

    // A spot that takes no interaction now is passed over.
    piece->CanInteract = false;
    EXPECT_FALSE(focus->FocusOnRoomObjectAction(sleep)) << "the house's only bed";
    piece->CanInteract = true;
    EXPECT_FALSE(focus->FocusOnRoomObjectAction(static_cast<std::int32_t>(people::ActionType::PoolSwimPlay)));
    EXPECT_EQ(focus->ActionTypeName(sleep), "BedSleep");
}

}  // namespace
