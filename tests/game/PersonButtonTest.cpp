/*
 * Drives the HUD button of the selected person through the real game scopes and compares what it
 * shows with that person's record. Each test calls Boot first, which fills the shared fields and
 * makes sure somebody is selected; the other helpers dereference those fields without checking.
 * Changes then reach the button by different routes: a new selection, a saved record, an event, a
 * reward or a tap. Where a label is read with no frame run in between, the test also requires the
 * update to be immediate.
 */
#include <gtest/gtest.h>

#include "tests/game/GameFixture.h"

#include <memory>
#include <string>
#include <vector>

#include "core/economy/StatItemsApplier.h"
#include "core/house/HouseIndexContainer.h"
#include "core/model/StatItemType.h"
#include "game/GameScenes.h"
#include "game/GlobalLifetimeScope.h"
#include "hud/MoneyView.h"
#include "hud/PersonDataButtonView.h"
#include "hud/PersonDataButtonViewController.h"
#include "hud/StartNewGamePopup.h"
#include "life/hudflow/MainPersonFactory.h"
#include "life/interaction/SelectInteractivePersonController.h"
#include "people/clothes/PeopleCurrentClothContainer.h"
#include "people/household/HousePeopleContainer.h"
#include "people/person/Person.h"
#include "people/person/PersonIconDrawController.h"
#include "people/person/PersonModelController.h"
#include "people/records/AllPeopleDataContainer.h"
#include "people/records/AllPersonData.h"
#include "people/records/PersonDataContainer.h"
#include "people/records/PersonMainData.h"
#include "people/records/PersonStatsData.h"
#include "platform/runtime/LifetimeScope.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"
#include "ui/views/UIParticlesToTarget.h"
#include "work/tasks/WorkTasksController.h"

using namespace hw;
using namespace hw::platform;

namespace {

class PersonButtonTest : public test::GameFixture {
  protected:
    void SetUp() override {
        test::GameFixture::SetUp();
        core::HouseIndexContainer::ResetForTests();
    }
    // Boots to the HUD; false when the house or its button did not come up.
    bool Boot() {
        // Failures are returned, not asserted, because the fatal ASSERT macros of GoogleTest work
        // only in functions returning void; the tests wrap the call in ASSERT_TRUE.
        if (!BootToHud()) return false;
        house_ = game::HouseScope();
        if (!house_) return false;
        // The selection is resolved from the house's scope, the records from the global root, so
        // the house must be up before this point.
        selection_ = house_->Resolve<life::SelectInteractivePersonController>();
        people_ = game::GlobalLifetimeScope::Root()->Resolve<people::AllPeopleDataContainer>();
        screen_ = ui::ScreenManager::Instance()->GetScreen<ui::GameScreen>();
        button_ = screen_ ? screen_->GetView<hud::PersonDataButtonView>() : nullptr;
        if (!selection_ || !people_ || !button_) return false;
        // The first-time steps make the first person after the selection looked: select it as a tap would.
        if (!selection_->ActivePerson()) {
            std::vector<people::Person*> household =
                people::HousePeopleContainer::Instance()->GetAllHousePeople();
            if (household.empty()) return false;
            selection_->SetPersonActive(household.front());
        }
        // Asked again after selecting, since ActiveId dereferences the active person and relies on
        // this result.
        return selection_->ActivePerson() != nullptr;
    }
    std::shared_ptr<people::AllPersonData> Record(int personId) const {
        auto container = people_->GetPersonDataContainer(personId);
        return container ? container->AllPersonData() : nullptr;
    }
    // A second member of the household, named as given.
    people::Person* AddPerson(const std::string& name, int age) {
        // The name and age are saved before the person joins the household, so nothing that reads
        // the record on joining sees the values it was created with.
        const int id = life::CreateMainPerson(*people_);
        auto record = Record(id);
        record->personMainData->name = name;
        record->personMainData->age = age;
        people_->SavePersonData(id, record);
        people::HousePeopleContainer::Instance()->AddHousePerson(id, true);
        return people::HousePeopleContainer::Instance()->GetPerson(id);
    }
    // Looked up on each call, so the id changes as soon as a test selects someone else; keep a
    // copy to stay with one person.
    int ActiveId() const {
        return people::HousePeopleContainer::Instance()->GetPersonId(*selection_->ActivePerson());
    }

    std::shared_ptr<LifetimeScope> house_;
    std::shared_ptr<life::SelectInteractivePersonController> selection_;
    std::shared_ptr<people::AllPeopleDataContainer> people_;
    // Plain pointers to views owned elsewhere, null until Boot has found them.
    ui::GameScreen* screen_ = nullptr;
    hud::PersonDataButtonView* button_ = nullptr;
};

TEST_F(PersonButtonTest, TheButtonShowsTheSelectedPersonAndFollowsTheSelection) {
    ASSERT_TRUE(Boot());
    auto first = Record(ActiveId());
    ASSERT_NE(first, nullptr);
    // A name without a space is expected whole: find gives npos, and substr then takes everything.
    // "Anna Maria" has its space at index 4, which leaves "Anna".
    EXPECT_EQ(button_->PersonNameLabel->text(),
              first->personMainData->name.substr(0, first->personMainData->name.find(' ')));
    EXPECT_EQ(button_->personAgeLabel->text(), std::to_string(first->personMainData->age));

    // A name of several words shows its first word; the bar follows the person's happiness.
    people::Person* anna = AddPerson("Anna Maria", 31);
    ASSERT_NE(anna, nullptr);
    selection_->SetPersonActive(anna);
    loop.RunFrames(2);
    EXPECT_EQ(button_->PersonNameLabel->text(), "Anna");
    EXPECT_EQ(button_->personAgeLabel->text(), "31");
    // The selection has moved, so this is Anna's record and no longer the first person's.
    auto record = Record(ActiveId());
    record->personStatsData->happiness = 73;
    people_->SavePersonData(ActiveId(), record);
    // Read straight after the save, with no frame between: saving the record must itself update
    // the label.
    EXPECT_EQ(button_->happinessLabel->text(), "73%");
}

// A lost job and a change of clothes of the person shown bring the labels up to date at once; the same
// news of someone else leaves them.
TEST_F(PersonButtonTest, ALostJobOrNewClothesOfThePersonShownRefreshTheLabels) {
    ASSERT_TRUE(Boot());
    auto work = house_->Resolve<work::WorkTasksController>();
    auto clothes = game::GlobalLifetimeScope::Root()->Resolve<people::PeopleCurrentClothContainer>();
    ASSERT_NE(work, nullptr);
    ASSERT_NE(clothes, nullptr);
    const int id = ActiveId();
    auto record = Record(id);
    // The age is raised in place without SavePersonData, so only the event can refresh the label.
    // From age 30, the news of id + 100 comes with the record at 31 and the label still at 30; the
    // news of id comes at 32 and the label must read 32. The equality with other == id checks both
    // outcomes in one line.
    for (int other : {id + 100, id}) {
        record->personMainData->age += 1;  // saved, but nothing else told the button
        work->OnPersonLoseJob().Invoke(other);
        EXPECT_EQ(button_->personAgeLabel->text() == std::to_string(record->personMainData->age),
                  other == id);
    }
    // The same pattern through the clothes event, starting from the label the last pass above
    // refreshed; the age goes up again each time, so a label left alone is always out of date.
    for (int other : {id + 100, id}) {
        record->personMainData->age += 1;
        clothes->OnRefreshClothes().Invoke(other);
        EXPECT_EQ(button_->personAgeLabel->text() == std::to_string(record->personMainData->age),
                  other == id);
    }
}

// The button's portrait is the portrait camera's picture of the person's copy; new clothes of the person
// shown draw a fresh copy.
TEST_F(PersonButtonTest, ThePortraitIsDrawnAgainWhenThePersonShownIsDressedAnew) {
    ASSERT_TRUE(Boot());
    // Gives the portrait camera frames to draw before its copy is asked for.
    loop.RunFrames(3);
    auto* portraits = people::PersonIconDrawController::Instance();
    ASSERT_NE(portraits, nullptr);
    const int id = ActiveId();
    people::PersonModel* copy = portraits->CopyOf(id);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(button_->RawImage->texture(), "hud/person_portrait") << "the camera's picture";
    selection_->ActivePerson()->GetPersonController<people::PersonModelController>()->RefreshClothes();
    loop.RunFrames(3);
    // The old pointer is compared by address only; it must not be dereferenced here, as the copy
    // it named may be gone.
    EXPECT_NE(portraits->CopyOf(id), copy) << "a fresh copy in the new clothes";
}

TEST_F(PersonButtonTest, AHappinessRewardRaisesTheBarAndFliesIntoTheButton) {
    ASSERT_TRUE(Boot());
    auto record = Record(ActiveId());
    // A known start makes the result exact: 40 plus the reward of 10 must read "50%".
    record->personStatsData->happiness = 40;
    people_->SavePersonData(ActiveId(), record);
    auto applier = game::GlobalLifetimeScope::Root()->Resolve<core::StatItemsApplier>();
    ASSERT_NE(applier, nullptr);

    applier->ApplyShopItemData("test", core::StatItemType::HappinessStat, 10, Vector3{540, 960, 0});
    EXPECT_EQ(button_->happinessLabel->text(), "50%");
    // The label already shows the full reward while the particles are still in flight, so the
    // number does not wait for them; they then have 5 s to finish.
    EXPECT_TRUE(button_->personStatsCollect->IsPlaying().Value());
    EXPECT_TRUE(loop.RunUntil([&] { return !button_->personStatsCollect->IsPlaying().Value(); }, 5.0));
    EXPECT_TRUE(button_->gameObject().activeSelf());  // the HUD is shown: the button stays
}

TEST_F(PersonButtonTest, ATapHidesTheHudForThePersonChoiceAndShowsItAgainAfter) {
    ASSERT_TRUE(Boot());
    auto controller = house_->Resolve<hud::PersonDataButtonViewController>();
    auto* popups = ui::PopupManager::Instance();
    // The house has no person choice of its own yet: any scene popup stands in for it.
    ui::BasePopup* choice = popups->GetPopup<hud::StartNewGamePopup>();
    ASSERT_NE(choice, nullptr);
    // Set before the tap, because this is the popup the controller is expected to open.
    controller->selectPersonPopup = choice;

    button_->Button->onClick().Invoke();
    loop.RunFor(1.0);
    EXPECT_EQ(popups->CurrentPopup(), choice);
    EXPECT_FALSE(screen_->AreViewsActive());
    // Another view is checked as well, to show that the whole HUD goes and not just the tapped
    // button.
    EXPECT_FALSE(screen_->GetView<hud::MoneyView>()->gameObject().activeSelf());

    // With a scene popup open, another tap opens nothing.
    controller->OpenPopup();
    EXPECT_EQ(popups->CurrentPopup(), choice);

    // Closing the popup is the only step taken here; the views must come back without the test
    // asking the screen for them.
    choice->Hide(true);
    loop.RunFor(1.0);
    EXPECT_TRUE(screen_->AreViewsActive());
    EXPECT_TRUE(screen_->GetView<hud::MoneyView>()->gameObject().activeSelf());
}

}  // namespace
