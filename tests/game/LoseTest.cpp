#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/economy/MoneyController.h"
#include "core/house/HouseIndexContainer.h"
#include "events/GraphsActionSystemController.h"
#include "events/graph/BaseGraph.h"
#include "game/GlobalLifetimeScope.h"
#include "house/ChangeHouseService.h"
#include "life/flow/HouseFlowData.h"
#include "people/household/HousePeopleContainer.h"
#include "people/household/PersonSetupData.h"
#include "people/household/ResetGameplayController.h"
#include "people/person/Person.h"
#include "people/person/PersonLiveActionController.h"
#include "people/pets/PetsController.h"
#include "people/records/AllPeopleDataContainer.h"
#include "people/records/AllPersonData.h"
#include "people/records/PersonDataContainer.h"
#include "platform/engine/Material.h"
#include "platform/runtime/Preferences.h"
#include "platform/ui/UiQuery.h"
#include "tests/game/GameFixture.h"
#include "ui/camera/CameraController.h"
#include "ui/camera/CameraEffects.h"
#include "work/tasks/WorkTasksController.h"

using namespace hw;
using platform::Preferences;

namespace {

constexpr const char* kStartNewGame = "Popups/LosePopup/Body/StartNewGame";

class LoseTest : public test::GameFixture {
  protected:
    void SetUp() override {
        test::GameFixture::SetUp();
        core::HouseIndexContainer::ResetForTests();
        bankruptcyGraph_ = life::HouseFlowData::Instance().BankruptcyGraph;
    }
    void TearDown() override {
        life::HouseFlowData::Instance().BankruptcyGraph = bankruptcyGraph_;
        test::GameFixture::TearDown();
    }

    static std::shared_ptr<core::MoneyController> Money() {
        return game::GlobalLifetimeScope::Root()->Resolve<core::MoneyController>();
    }
    // The balance moved to an amount, as a grant or a cost would move it.
    static void SetBalance(int amount) {
        auto money = Money();
        money->AddMoney("test", amount - money->Money().Value(), {}, false);
    }
    static events::GraphsActionSystemController& Graphs() {
        return *events::GraphsActionSystemController::Instance();
    }
    static std::vector<int> HouseIds() {
        auto* household = people::HousePeopleContainer::Instance();
        return household ? household->GetAllHousePeopleIds() : std::vector<int>{};
    }
    static bool HasRecordOf(int personId) {
        const std::string suffix = "_id" + std::to_string(personId);
        for (const auto& entry : Preferences::Current().Entries())
            if (entry.key.size() > suffix.size() &&
                entry.key.compare(entry.key.size() - suffix.size(), suffix.size(), suffix) == 0)
                return true;
        return false;
    }
    bool EventPlays(const std::string& graphName) {
        return loop.RunUntil(
            [&] {
                const auto& graph = Graphs().ActiveGraph();
                return Graphs().IsGraphActive().Value() && graph && graph->name() == graphName;
            },
            10.0);
    }
    // Answers whatever shows until the lose has been counted.
    bool AnswerUntilLost(int loseIndex) {
        for (int tries = 0; tries < 240; ++tries) {
            if (Preferences::Current().GetInt("LoseIndex", 0) == loseIndex) return true;
            loop.RunFor(0.25);
            if (Preferences::Current().GetInt("LoseIndex", 0) != loseIndex) AnswerTopPopup();
        }
        return false;
    }
    // The house has been loaded again and takes taps, with the start-of-game event answered.
    bool BackInTheHouse() {
        for (int tries = 0; tries < 240; ++tries) {
            if (GoButton() != nullptr) return true;
            loop.RunFor(0.5);
            AnswerTopPopup();
        }
        return false;
    }

    std::string bankruptcyGraph_;
};

// A balance of exactly the bankruptcy line is no lose; one below it plays the bankruptcy event, whose end
// resets the game: money 500, one lose more, every person record and both id lists gone, and the house
// loads once more with a new first person, its restart done.
TEST_F(LoseTest, BankruptcyPlaysItsEventAndTheFamilyStartsOver) {
    ASSERT_NE(BootToHud(), nullptr);
    const std::vector<int> before = HouseIds();
    ASSERT_EQ(before.size(), 1u);

    SetBalance(-2000);
    loop.RunFor(2.0);
    EXPECT_FALSE(Graphs().IsGraphActive().Value());
    SetBalance(-2001);
    ASSERT_TRUE(EventPlays("Bankruptcy"));

    ASSERT_TRUE(AnswerUntilLost(1));
    EXPECT_EQ(Preferences::Current().GetInt("MoneyCount", 0), 500);
    EXPECT_FALSE(Preferences::Current().HasKey("AllPersonDataIds"));
    EXPECT_FALSE(Preferences::Current().HasKey("HousePeopleContainer"));
    EXPECT_FALSE(HasRecordOf(before.front()));
    EXPECT_EQ(Preferences::Current().GetInt("IsRestartGameplay", 0), 1);
    EXPECT_FALSE(Graphs().IsGraphActive().Value());

    ASSERT_TRUE(BackInTheHouse());
    const std::vector<int> after = HouseIds();
    ASSERT_EQ(after.size(), 1u);
    EXPECT_TRUE(people::AllPeopleDataContainer::Instance()->HasPersonId(after.front()));
    EXPECT_EQ(Preferences::Current().GetInt("IsRestartGameplay", 0), 0);
    EXPECT_EQ(Preferences::Current().GetInt("LoseIndex", 0), 1);
    EXPECT_EQ(people::ResetGameplayController::Instance()->LoseIndex(), 1);
    // The new first person's start event pays the reward track's first reward (50) on top.
    EXPECT_EQ(Money()->Money().Value(), 550);
}

// What the lost family leaves behind goes with it: the work tasks (the new first person takes the same id,
// and would inherit them), the pets the trophy road gave; and the new first person, once shown, goes about
// the house on their own.
TEST_F(LoseTest, TheNewFamilyInheritsNoTaskNoRoadPetAndLivesInTheHouse) {
    LoadSnapshot("tests/scenarios/data/working_chef.json");
    Preferences::Current().SetString("PetTypes", "[2]");
    ASSERT_NE(BootToHud(), nullptr);
    const int chef = HouseIds().front();
    work::WorkTasksController* tasks = work::WorkTasksController::Instance();
    ASSERT_NE(tasks, nullptr);
    ASSERT_NE(tasks->GetOrCreateTasksProcessData(chef), nullptr);
    tasks->Save();
    ASSERT_TRUE(Preferences::Current().HasKey("WorkTasksData"));
    ASSERT_EQ(people::PetsController::Instance()->GetPets().size(), 1u);

    SetBalance(-2500);
    ASSERT_TRUE(EventPlays("Bankruptcy"));
    ASSERT_TRUE(AnswerUntilLost(1));
    EXPECT_FALSE(Preferences::Current().HasKey("WorkTasksData"));
    EXPECT_EQ(Preferences::Current().GetString("PetTypes"), "[]");

    ASSERT_TRUE(BackInTheHouse());
    const int newcomer = HouseIds().front();
    EXPECT_EQ(work::WorkTasksController::Instance()->FindWorkTaskProcessData(newcomer), nullptr);
    EXPECT_TRUE(people::PetsController::Instance()->GetPets().empty());
    auto* person = people::HousePeopleContainer::Instance()->GetPerson(newcomer);
    ASSERT_NE(person, nullptr);
    auto* life = person->GetPersonController<people::PersonLiveActionController>();
    ASSERT_NE(life, nullptr);
    EXPECT_TRUE(loop.RunUntil([&] { return life->CurrentAction().Value() != nullptr; }, 10.0));
}

// A bankruptcy event without a lose node still ends the lose's turn: while the family is still in debt
// the lose follows the event; once the balance has recovered during it, the house goes on.
TEST_F(LoseTest, ABankruptcyEventWithoutALoseNodeNeverHoldsTheHouse) {
    life::HouseFlowData::Instance().BankruptcyGraph = "sleep_early_night";
    ASSERT_NE(BootToHud(), nullptr);

    SetBalance(-5000);
    ASSERT_TRUE(EventPlays("Sleep_EarlyNight"));
    SetBalance(100);
    ASSERT_TRUE(AnswerUntilTheEventEnds(Graphs()));
    loop.RunFor(2.0);
    EXPECT_NE(GoButton(), nullptr);
    EXPECT_EQ(Preferences::Current().GetInt("LoseIndex", 0), 0);

    SetBalance(-5000);
    ASSERT_TRUE(EventPlays("Sleep_EarlyNight"));
    ASSERT_TRUE(AnswerUntilLost(1));
    ASSERT_TRUE(BackInTheHouse());
    EXPECT_EQ(Money()->Money().Value(), 500);
}

// A household of children only is found when the house is entered: the lose popup opens before the HUD
// and its button starts the new family.
TEST_F(LoseTest, AHouseholdOfChildrenLosesAtEntryThroughTheLosePopup) {
    ASSERT_NE(BootToHud(), nullptr);
    const int personId = HouseIds().front();
    auto store = people::AllPeopleDataContainer::Instance();
    std::shared_ptr<people::AllPersonData> record = store->GetPersonDataContainer(personId)->AllPersonData();
    record->personMainData->age = 10;
    store->SavePersonData(personId, record);
    loop.RunFor(1.0);
    EXPECT_FALSE(Clickable(kStartNewGame));

    house::ChangeHouseService::Instance()->ChangeHouse(0);
    ASSERT_TRUE(loop.RunUntil([] { return Clickable(kStartNewGame); }, 40.0));
    EXPECT_EQ(GoButton(), nullptr);
    loop.RunFor(2.0);
    // The house behind the popup has turned grey.
    const platform::Material* pass = ui::CameraController::Instance()->CameraEffects()->EffectMaterial();
    ASSERT_NE(pass, nullptr);
    EXPECT_FLOAT_EQ(pass->GetFloat("_Saturation"), 1.0f);
    ASSERT_TRUE(platform::UiQuery::Click(kStartNewGame));
    ASSERT_TRUE(AnswerUntilLost(1));
    ASSERT_TRUE(BackInTheHouse());
    ASSERT_EQ(HouseIds().size(), 1u);
    // The new first person is a grown-up.
    auto newcomer = people::AllPeopleDataContainer::Instance()->GetPersonDataContainer(HouseIds().front());
    ASSERT_NE(newcomer, nullptr);
    EXPECT_GE(newcomer->AllPersonData()->personMainData->age, 18);
}

// The last grown-up leaving the house loses with plenty of money; the lose popup takes the screen, and its
// button starts the new family.
TEST_F(LoseTest, TheLastGrownUpLeavingTheHouseLosesWithMoneyToSpare) {
    ASSERT_NE(BootToHud(), nullptr);
    auto store = people::AllPeopleDataContainer::Instance();
    const int adult = HouseIds().front();
    auto child = std::make_shared<people::AllPersonData>(people::PersonSetupData{});
    child->personMainData->age = 9;
    const int childId = store->AddNewPerson(child);
    people::HousePeopleContainer::Instance()->AddHousePerson(childId, true);
    loop.RunFor(2.0);
    EXPECT_FALSE(Clickable(kStartNewGame));

    people::HousePeopleContainer::Instance()->RemoveHousePerson(adult);
    ASSERT_TRUE(loop.RunUntil([] { return Clickable(kStartNewGame); }, 10.0));
    EXPECT_GT(Money()->Money().Value(), Money()->BankruptcyMoney());
    ASSERT_TRUE(platform::UiQuery::Click(kStartNewGame));
    ASSERT_TRUE(AnswerUntilLost(1));
    ASSERT_TRUE(BackInTheHouse());
}

}  // namespace
