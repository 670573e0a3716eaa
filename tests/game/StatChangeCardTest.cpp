/*
 * Shows one stat change for a person of the booted house and follows its card from the float-in to
 * its removal. The controller comes from the house's scope, and the card it holds is compared with
 * the one found in the UI tree.
 */
#include <gtest/gtest.h>

#include "tests/game/GameFixture.h"

#include <cmath>
#include <memory>
#include <vector>

#include "core/house/HouseIndexContainer.h"
#include "core/model/StatType.h"
#include "game/GameScenes.h"
#include "hud/StatChangeView.h"
#include "hud/StatChangeVisualController.h"
#include "people/household/HousePeopleContainer.h"
#include "people/person/Person.h"
#include "platform/engine/Camera.h"
#include "platform/runtime/LifetimeScope.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiQuery.h"

using namespace hw;
using namespace hw::platform;

namespace {

class StatChangeCardTest : public test::GameFixture {
  protected:
    // The house index is shared by the process, so it is reset here, after the fixture's own
    // set-up.
    void SetUp() override {
        test::GameFixture::SetUp();
        core::HouseIndexContainer::ResetForTests();
    }
};

TEST_F(StatChangeCardTest, AStatChangeFloatsItsCardOverThePersonUntilItHidesItself) {
    ASSERT_NE(BootToHud(), nullptr);
    std::shared_ptr<LifetimeScope> house = game::HouseScope();
    ASSERT_NE(house, nullptr);
    std::vector<people::Person*> household = people::HousePeopleContainer::Instance()->GetAllHousePeople();
    ASSERT_FALSE(household.empty());
    people::Person* person = household.front();
    auto cards = house->Resolve<hud::StatChangeVisualController>();

    // The stat goes from 50 to 65; after 1.1 seconds the label must have reached the new value,
    // "65%", at full scale.
    cards->ShowChange(*person, core::StatType::Happiness, 50, 65);
    loop.RunFor(1.1);

    GameObject* node = UiQuery::Find("WorldToUI/ViewRoot/StatChangeView");
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(node->activeInHierarchy());
    hud::StatChangeView* card = node->GetComponent<hud::StatChangeView>();
    ASSERT_EQ(card, cards->CurrentView());
    EXPECT_EQ(card->sliderPercent->text(), "65%");
    EXPECT_EQ(card->transform().localScale().x, 1.0f);
    EXPECT_GT(node->GetComponent<CanvasGroup>()->alpha(), 0.9f);
    // The card's foot is where the camera sees the point two units over the person.
    Vector3 over = Camera::main()->WorldToScreenPoint(person->transform().position() + Vector3{0, 2, 0});
    Rect screen = card->RectTransform->ScreenRect();
    // Pixels: the card is centred on the projected point and its lower edge sits on it, within
    // two.
    EXPECT_NEAR(screen.center().x, over.x, 2.0f);
    EXPECT_NEAR(screen.yMin(), over.y, 2.0f);

    // It hides itself after the show time and leaves nothing behind.
    ASSERT_TRUE(loop.RunUntil([&] { return cards->CurrentView() == nullptr; }, 3.0));
    // Two frames let the removal finish before the node is looked up.
    loop.RunFrames(2);
    EXPECT_EQ(UiQuery::Find("WorldToUI/ViewRoot/StatChangeView"), nullptr);
}

}  // namespace
