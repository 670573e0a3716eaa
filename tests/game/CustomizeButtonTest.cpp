#include <gtest/gtest.h>

#include "tests/game/GameFixture.h"

#include <memory>
#include <string>

#include "core/house/HouseIndexContainer.h"
#include "game/GlobalLifetimeScope.h"
#include "hud/customization/PersonCustomizeButtonView.h"
#include "life/hudflow/MainPersonFactory.h"
#include "people/household/HousePeopleContainer.h"
#include "people/records/AllPeopleDataContainer.h"
#include "people/records/AllPersonData.h"
#include "people/records/PersonDataContainer.h"
#include "people/records/PersonMainData.h"
#include "platform/runtime/Preferences.h"
#include "platform/ui/Text.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"

using namespace hw;
using namespace hw::platform;

namespace {

class CustomizeButtonTest : public test::GameFixture {
  protected:
    void SetUp() override {
        test::GameFixture::SetUp();
        core::HouseIndexContainer::ResetForTests();
        Preferences::Current().SetInt("FTUETutorialIndex", 13);
        Preferences::Current().SetString("TrophyRoadUnlockedFeatures", "[1,24]");
    }
    static std::string Badge() {
        ui::GameScreen* screen = ui::ScreenManager::Instance()->GetScreen<ui::GameScreen>();
        auto* view = screen ? screen->GetView<hud::PersonCustomizeButtonView>() : nullptr;
        if (!view || !view->notificationCounter->gameObject().activeSelf()) return "";
        return view->notificationCounter->text();
    }
};

// Someone of the other gender moving in brings their new clothes into the badge at once, and their
// leaving takes them out again.
TEST_F(CustomizeButtonTest, TheBadgeFollowsWhoLivesInTheHouse) {
    ASSERT_NE(BootToHud(), nullptr);
    loop.RunFor(1.0);
    auto people = game::GlobalLifetimeScope::Root()->Resolve<people::AllPeopleDataContainer>();
    people::HousePeopleContainer& household = *people::HousePeopleContainer::Instance();
    const std::vector<int> ids = household.GetAllHousePeopleIds();
    ASSERT_FALSE(ids.empty());
    const people::GenderType first =
        people->GetPersonDataContainer(ids.front())->AllPersonData()->personMainData->genderType;
    for (int id : ids)
        ASSERT_EQ(people->GetPersonDataContainer(id)->AllPersonData()->personMainData->genderType, first)
            << "the household starts with one gender";
    const std::string before = Badge();

    const int id = life::CreateMainPerson(*people);
    auto record = people->GetPersonDataContainer(id)->AllPersonData();
    record->personMainData->genderType =
        first == people::GenderType::Female ? people::GenderType::Male : people::GenderType::Female;
    record->personMainData->age = 30;
    people->SavePersonData(id, record);
    household.AddHousePerson(id, true);
    loop.RunFrames(2);
    EXPECT_NE(Badge(), before) << "the newcomer's clothes count";

    household.RemoveHousePerson(id);
    loop.RunFrames(2);
    EXPECT_EQ(Badge(), before);
}

}  // namespace
