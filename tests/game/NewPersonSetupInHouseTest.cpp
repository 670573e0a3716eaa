#include <gtest/gtest.h>

#include "tests/game/GameFixture.h"

#include <memory>
#include <string>
#include <vector>

#include "core/progression/GoalsDataContainer.h"
#include "events/ActionCategoryType.h"
#include "events/graph/BaseGraph.h"
#include "events/selection/BaseCategoryGroup.h"
#include "events/selection/CategoryGroupRegistry.h"
#include "game/GlobalLifetimeScope.h"
#include "hud/customization/PersonCustomizationPopup.h"
#include "people/clothes/PeopleCurrentClothContainer.h"
#include "people/clothes/WornClothes.h"
#include "people/household/HousePeopleContainer.h"
#include "people/person/ActionType.h"
#include "people/person/Person.h"
#include "people/person/PersonModel.h"
#include "people/person/PersonModelController.h"
#include "people/person/PersonSkinController.h"
#include "people/records/AllPeopleDataContainer.h"
#include "platform/engine/Material.h"
#include "platform/runtime/Random.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "progression/goals/SequenceGoalsController.h"

using namespace hw;
using namespace hw::platform;

namespace {

constexpr const char* kSetup = "Popups/PersonCustomizationPopup/Content/Setup";
constexpr const char* kSave = "Popups/PersonCustomizationPopup/Content/SavePanel/Save";

class NewPersonSetupInHouseTest : public test::GameFixture {
  protected:
    std::shared_ptr<events::BaseGraph> MovingIn() {
        auto relationship = game::GlobalLifetimeScope::Root()->Resolve<events::CategoryGroupRegistry>()->Get(
            events::ActionCategoryType::Relationship);
        if (!relationship) return nullptr;
        for (auto& graph : relationship->ReferencedGraphs())
            if (graph && graph->name() == "Relationship_MovingIn") return graph;
        return nullptr;
    }
    static GameObject* SetupNode(const std::string& child) {
        return UiQuery::Find(std::string(kSetup) + "/" + child);
    }
    static bool SetupShown() {
        GameObject* page = UiQuery::Find(kSetup);
        return page && page->activeInHierarchy();
    }
    // The colour the house model's skin shows.
    static Color SkinOf(int personId) {
        people::Person* person = people::HousePeopleContainer::Instance()->GetPerson(personId);
        auto* models = person ? person->GetPersonController<people::PersonModelController>() : nullptr;
        people::PersonSkinController* skin =
            models && models->Model() ? models->Model()->SkinController() : nullptr;
        return skin && skin->SkinMaterial()
                   ? skin->SkinMaterial()->GetColor(people::PersonSkinController::kColorProperty)
                   : Color{};
    }
    static const people::PersonMainData& Main(int id) {
        return *people::AllPeopleDataContainer::Instance()
                    ->GetPersonDataContainer(id)
                    ->AllPersonData()
                    ->personMainData;
    }
};

// The partner who moves in is set up in the house: dressed and saved at once, the chosen skin kept on the
// model through the outfit draws, and the name typed on the page stored in the record.
TEST_F(NewPersonSetupInHouseTest, AnEventSetsUpThePersonItAddsToTheHouse) {
    Random::InitState(7);
    ASSERT_NE(BootToHud(), nullptr);
    std::shared_ptr<events::BaseGraph> graph = MovingIn();
    ASSERT_NE(graph, nullptr);
    auto graphs = game::GlobalLifetimeScope::Root()->Resolve<events::GraphsActionSystemController>();
    auto relationship = game::GlobalLifetimeScope::Root()->Resolve<events::CategoryGroupRegistry>()->Get(
        events::ActionCategoryType::Relationship);
    bool ended = false;
    ASSERT_TRUE(graphs->PlayGraph(graph, relationship, 1, [&] { ended = true; }));
    for (int tries = 0; tries < 40 && !SetupShown(); ++tries) {
        loop.RunFor(0.5);
        if (!SetupShown()) AnswerTopPopup();
    }
    ASSERT_TRUE(SetupShown());
    std::vector<int> household = people::HousePeopleContainer::Instance()->GetAllHousePeopleIds();
    ASSERT_EQ(household, (std::vector<int>{1, 2}));
    EXPECT_TRUE(people::WornClothes::Store()->HasSaveData(2));

    // A skin colour, then the other gender: the new outfit's draw does not change the colour chosen.
    UiQuery::Click(std::string(kSetup) + "/Skins/Content/Skin2");
    loop.RunFor(0.5);
    UiQuery::Click(std::string(kSetup) + "/Gender");
    loop.RunFor(0.5);
    EXPECT_EQ(Main(2).skinIndex, 2);
    const Color shown = SkinOf(2);
    people::Person* person = people::HousePeopleContainer::Instance()->GetPerson(2);
    person->GetPersonController<people::PersonModelController>()->Model()->SkinController()->SetSkinColor(2);
    EXPECT_EQ(SkinOf(2), shown);

    // The preview's figure shows the chosen skin and the gender's starting clothes.
    GameObject* head = UiQuery::Find("Popups/PersonCustomizationPopup/Content/Preview/Figure/Head");
    GameObject* hair = UiQuery::Find("Popups/PersonCustomizationPopup/Content/Preview/Figure/Hair");
    ASSERT_TRUE(head && hair);
    EXPECT_TRUE(head->activeInHierarchy());
    EXPECT_TRUE(hair->activeInHierarchy());
    EXPECT_EQ(head->GetComponent<Image>()->color(), shown);

    SetupNode("Name")->GetComponent<InputField>()->SetText("Robin Vale");
    UiQuery::Click(kSave);
    loop.RunFor(1.0);
    // On to the clothes; the set-up is not over before the last question is answered yes.
    EXPECT_FALSE(SetupShown());
    GameObject* groups = UiQuery::Find("Popups/PersonCustomizationPopup/Content/Groups");
    ASSERT_NE(groups, nullptr);
    EXPECT_TRUE(groups->activeInHierarchy());
    EXPECT_FALSE(ended);
    UiQuery::Click(kSave);
    loop.RunFor(1.0);
    UiQuery::Click("Popups/ConfirmPopup/Body/Refuse");
    loop.RunFor(1.0);
    EXPECT_TRUE(groups->activeInHierarchy());
    UiQuery::Click(kSave);
    loop.RunFor(1.0);
    UiQuery::Click("Popups/ConfirmPopup/Body/Confirm");
    loop.RunFor(1.0);
    ASSERT_TRUE(AnswerUntilTheEventEnds(*graphs));
    EXPECT_TRUE(ended);
    // "First Last" fills both fields: the event's surname is not kept beside the typed one.
    EXPECT_EQ(Main(2).name, "Robin");
    EXPECT_EQ(Main(2).surName, "Vale");
    EXPECT_EQ(Main(2).FullName(), "Robin Vale");
}

}  // namespace

// Opening the clothes for someone of the household completes the story goals of the kinds the popup stands
// for, and only those; a new person's set-up completes none.
TEST_F(NewPersonSetupInHouseTest, OpeningTheClothesForTheHouseholdCompletesTheGoalsItStandsFor) {
    ASSERT_NE(BootToHud(), nullptr);
    core::GoalsDataContainer chain;
    for (people::ActionType type : {people::ActionType::ClosetChangeClothes, people::ActionType::BedSleep}) {
        core::GoalsDataHouseEntry entry;
        entry.goal.kind = "InteractiveGoal";
        entry.goal.ActionType = static_cast<std::int32_t>(type);
        chain.goalsDataHouse.push_back(entry);
    }
    chain.goalsDataHouse.push_back({});
    chain.goalsDataHouse.back().goal.kind = "UnlockHouseGoal";
    progression::SequenceGoalsController goals({}, &chain);
    goals.Setup();
    auto popup = game::GlobalLifetimeScope::Root()->Resolve<hud::PersonCustomizationPopup>();
    ASSERT_NE(popup, nullptr);
    popup->InteractiveGoalTypesToCompleteOnOpen = {people::ActionType::ClosetChangeClothes};
    const int personId = people::HousePeopleContainer::Instance()->GetAllHousePeopleIds().front();

    popup->Setup(personId, true);
    EXPECT_EQ(goals.GetGoalState(goals.GoalsData()[0].goal), progression::GoalState::None);

    popup->Setup(personId, false);
    EXPECT_EQ(goals.GetGoalState(goals.GoalsData()[0].goal), progression::GoalState::ReadyToClaim);
    EXPECT_EQ(goals.GetGoalState(goals.GoalsData()[1].goal), progression::GoalState::None);
}

namespace {

// The panel under the group list and the pages is shorter while a new person is set up, ending over the
// save button, and reaches down to the row of the help and random-outfit buttons otherwise.
TEST_F(NewPersonSetupInHouseTest, TheContentPanelEndsOverTheSaveButtonOnlyWhileANewPersonIsSetUp) {
    ASSERT_NE(BootToHud(), nullptr);
    auto popup = game::GlobalLifetimeScope::Root()->Resolve<hud::PersonCustomizationPopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->contentRectTransform, nullptr);
    auto screenRect = [](const char* path) {
        GameObject* node = UiQuery::Find(std::string("Popups/PersonCustomizationPopup/Content/") + path);
        auto* rect = node ? dynamic_cast<RectTransform*>(&node->transform()) : nullptr;
        return rect ? rect->ScreenRect() : Rect{};
    };
    const int personId = people::HousePeopleContainer::Instance()->GetAllHousePeopleIds().front();

    popup->Setup(personId, true);
    const Rect setup = popup->contentRectTransform->ScreenRect();
    EXPECT_FLOAT_EQ(setup.height, popup->setupContentHeight);
    EXPECT_GE(setup.yMin(), screenRect("SavePanel").yMax());

    popup->Setup(personId, false);
    const Rect normal = popup->contentRectTransform->ScreenRect();
    EXPECT_FLOAT_EQ(normal.height, popup->defaultContentHeight);
    EXPECT_LT(normal.yMin(), screenRect("SavePanel").yMax()) << "the save button's place is the list's";
    EXPECT_GE(normal.yMin(), screenRect("RandomBottom").yMax());
    EXPECT_FLOAT_EQ(normal.yMax(), setup.yMax()) << "both start under the tabs";
    EXPECT_FLOAT_EQ(normal.width, setup.width);
}

}  // namespace
