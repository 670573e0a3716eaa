/*
 * Boots the whole game and drives person customization through its on-screen buttons, then reads
 * the results from live objects: the badge text, image alpha, button scale, camera mask and
 * particle counts. Each test calls BootToHud for itself, so whatever SetUp stores is in place
 * before the game starts. Time moves only when the loop is run, which is why each check follows a
 * RunFor, RunFrames or RunUntil, or a helper that presses a button. Household changes go through
 * the same singletons that the game uses.
 */
#include <gtest/gtest.h>

#include "tests/game/GameFixture.h"

#include <memory>
#include <string>

#include "core/house/HouseIndexContainer.h"
#include "game/GlobalLifetimeScope.h"
#include "hud/customization/PersonCustomizationPopup.h"
#include "hud/customization/PersonCustomizeButtonView.h"
#include "hud/customization/PersonCustomizePreviewView.h"
#include "life/hudflow/MainPersonFactory.h"
#include "people/household/HousePeopleContainer.h"
#include "people/records/AllPeopleDataContainer.h"
#include "people/records/AllPersonData.h"
#include "people/records/PersonDataContainer.h"
#include "people/records/PersonMainData.h"
#include "platform/engine/Camera.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Preferences.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiQuery.h"
#include "ui/camera/CameraController.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"

using namespace hw;
using namespace hw::platform;

namespace {

class CustomizeButtonTest : public test::GameFixture {
  protected:
    void SetUp() override {
        test::GameFixture::SetUp();
        // The container is reached through static calls, so it is reset here rather than left to
        // carry over from an earlier test.
        core::HouseIndexContainer::ResetForTests();
        // Stored before the boot, so the game starts with these features already unlocked.
        Preferences::Current().SetString("TrophyRoadUnlockedFeatures", "[1,24]");
    }
    // An empty text covers three cases: no game screen, no button view, or a counter that is
    // switched off. A hidden badge can therefore be compared with a shown one without a null check
    // in the test.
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
    // Calling front() on an empty list is undefined, so the test stops here if nobody lives in the
    // house.
    ASSERT_FALSE(ids.empty());
    const people::GenderType first =
        people->GetPersonDataContainer(ids.front())->AllPersonData()->personMainData->genderType;
    // A newcomer of the other gender can only bring in clothes not yet counted if everyone already
    // there shares one gender.
    for (int id : ids)
        ASSERT_EQ(people->GetPersonDataContainer(id)->AllPersonData()->personMainData->genderType, first)
            << "the household starts with one gender";
    const std::string before = Badge();

    const int id = life::CreateMainPerson(*people);
    auto record = people->GetPersonDataContainer(id)->AllPersonData();
    // If the first resident is Female the newcomer becomes Male; for any other value the newcomer
    // becomes Female.
    record->personMainData->genderType =
        first == people::GenderType::Female ? people::GenderType::Male : people::GenderType::Female;
    record->personMainData->age = 30;
    // Gender and age are saved before the person joins the household, so the badge is worked out
    // from the finished record.
    people->SavePersonData(id, record);
    household.AddHousePerson(id, true);
    loop.RunFrames(2);
    EXPECT_NE(Badge(), before) << "the newcomer's clothes count";

    household.RemoveHousePerson(id);
    loop.RunFrames(2);
    // Compared with the earlier text rather than a fixed number, so the test holds however many
    // clothes the game offers.
    EXPECT_EQ(Badge(), before);
}

// A press on the person switcher punches the pressed button, and both of its buttons stand out fully for
// a while before they settle back a little faded.
TEST_F(CustomizeButtonTest, TheSwitcherPunchesThePressedButtonAndFlashesBoth) {
    ASSERT_NE(BootToHud(), nullptr);
    auto people = game::GlobalLifetimeScope::Root()->Resolve<people::AllPeopleDataContainer>();
    const int id = life::CreateMainPerson(*people);
    auto record = people->GetPersonDataContainer(id)->AllPersonData();
    record->personMainData->age = 30;
    people->SavePersonData(id, record);
    // Another adult moves in before the popup opens, so the switcher has someone to go to.
    people::HousePeopleContainer::Instance()->AddHousePerson(id, true);
    loop.RunFrames(2);
    ASSERT_TRUE(ClickWhenClickable("GameScreen/Customize"));
    const std::string next = "Popups/PersonCustomizationPopup/Content/NextPerson";
    const std::string previous = "Popups/PersonCustomizationPopup/Content/PreviousPerson";
    ASSERT_TRUE(loop.RunUntil([&] { return Clickable(next); }, 5.0));
    platform::GameObject* nextButton = UiQuery::Find(next);
    platform::Image* images[] = {nextButton->GetComponent<platform::Image>(),
                                 UiQuery::Find(previous)->GetComponent<platform::Image>()};
    ASSERT_TRUE(images[0] && images[1]);
    loop.RunFor(4.0);  // the opening's flash is over
    // This resting alpha is the baseline: without it, the full alpha found after the press could
    // be left over from the opening.
    for (platform::Image* image : images)
        EXPECT_NEAR(image->color().a, hud::PersonCustomizationPopup::kSwitcherRestAlpha, 1e-4);

    // Clicked directly, so the times below count from the press: at 0.05 s the punch is under way,
    // at 0.55 s the scale is back while both images are still at full alpha, and at 3.55 s they
    // have faded to rest.
    ASSERT_TRUE(nextButton->GetComponent<platform::Button>()->Click());
    loop.RunFor(0.05);
    EXPECT_NE(nextButton->transform().localScale(), platform::Vector3::One()) << "the punch";
    loop.RunFor(0.5);
    // An exact comparison: the punch has to end on the original scale, or repeated presses could
    // leave the button slightly off size.
    EXPECT_EQ(nextButton->transform().localScale(), platform::Vector3::One());
    for (platform::Image* image : images) EXPECT_FLOAT_EQ(image->color().a, 1.0f);
    loop.RunFor(3.0);
    for (platform::Image* image : images)
        EXPECT_NEAR(image->color().a, hud::PersonCustomizationPopup::kSwitcherRestAlpha, 1e-4);
}

// The popup covers the whole house: while it is up the scene camera draws no house behind it, and the
// house is drawn again from the start of the hide.
TEST_F(CustomizeButtonTest, TheSceneCameraStopsDrawingTheHouseWhileThePopupIsUp) {
    ASSERT_NE(BootToHud(), nullptr);
    platform::Camera* camera = ui::CameraController::Instance()->SceneCamera();
    ASSERT_NE(camera, nullptr);
    // Bit 0 of the mask is the default layer. A mask of binary 111 gives 1 here and 110 gives 0,
    // so the other layers do not affect the result.
    ASSERT_EQ(camera->cullingMask() & 1, 1);
    ASSERT_TRUE(ClickWhenClickable("GameScreen/Customize"));
    const std::string close = "Popups/PersonCustomizationPopup/Content/Close";
    // A clickable close button shows that the popup is up; the extra second gives its opening time
    // to finish before the mask is read.
    ASSERT_TRUE(loop.RunUntil([&] { return Clickable(close); }, 5.0));
    loop.RunFor(1.0);
    EXPECT_EQ(camera->cullingMask() & 1, 0) << "the default layer is off";
    ASSERT_TRUE(ClickWhenClickable(close));
    // No loop time is run here between the press and this check, so waiting until the hide has
    // finished to restore the layer would come too late.
    EXPECT_EQ(camera->cullingMask() & 1, 1);
}

// The trousers' close-up frames the feet with room under them, where the shoes are worn.
TEST_F(CustomizeButtonTest, TheCloseUpOfTheLegsShowsTheFeet) {
    ASSERT_NE(BootToHud(), nullptr);
    ASSERT_TRUE(ClickWhenClickable("GameScreen/Customize"));
    ASSERT_TRUE(ClickWhenClickable("Popups/PersonCustomizationPopup/Content/Groups/Group8"));
    loop.RunFor(2.0);  // the camera's move to the close-up takes a second
    auto* popup =
        UiQuery::Find("Popups/PersonCustomizationPopup")->GetComponent<hud::PersonCustomizationPopup>();
    ASSERT_NE(popup, nullptr);
    const hud::PersonCustomizePreviewView& preview = *popup->personPreviewView;
    // Viewport coordinates run from 0 to 1 across the picture, with y rising from the bottom, and
    // z is the distance in front of the camera. A height of 0.3 passes below, while 0.05 would
    // leave the feet almost cut off.
    const platform::Vector3 feet = preview.camera->WorldToViewportPoint(preview.personModelPoint->position());
    // A point behind the camera can still project to a plausible height, so the depth is checked
    // first.
    EXPECT_GT(feet.z, 0);
    EXPECT_GT(feet.y, 0.15f) << "the feet stand clear of the picture's foot";
    EXPECT_LT(feet.y, 0.6f);
}

// A random outfit punches its button and bursts the button's sparkles.
TEST_F(CustomizeButtonTest, ARandomOutfitPunchesItsButtonAndBurstsSparkles) {
    ASSERT_NE(BootToHud(), nullptr);
    ASSERT_TRUE(ClickWhenClickable("GameScreen/Customize"));
    ASSERT_TRUE(ClickWhenClickable("Popups/PersonCustomizationPopup/Content/InventoryTab"));
    const std::string random = "Popups/PersonCustomizationPopup/Content/RandomBottom/RandomOutfit";
    ASSERT_TRUE(loop.RunUntil([&] { return Clickable(random); }, 5.0));
    platform::GameObject* button = UiQuery::Find(random);
    auto* sparkles = button->GetComponentInChildren<platform::ParticleSystem>();
    ASSERT_NE(sparkles, nullptr);
    // The count is taken before the press and compared afterwards, so earlier bursts do not matter
    // and exactly one new burst is required.
    const int played = sparkles->playCount();

    ASSERT_TRUE(button->GetComponent<platform::Button>()->Click());
    loop.RunFor(0.05);
    EXPECT_NE(button->transform().localScale(), platform::Vector3::One()) << "the punch";
    EXPECT_EQ(sparkles->playCount(), played + 1);
    loop.RunFor(0.5);
    EXPECT_EQ(button->transform().localScale(), platform::Vector3::One());
}

}  // namespace
