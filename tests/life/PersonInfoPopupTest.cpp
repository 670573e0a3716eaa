/*
 * Checks the popup that shows the selected member of the household and a row for each of the
 * others. The fixture builds the household, the selection and a hidden popup with its labels and
 * row pool; Household then adds people with records and makes person 1 active, which has to happen
 * before the popup is shown. A click on a row's button selects that row's person, after which the
 * popup changes the name and hands the rows out again. Rows are borrowed from the pool, so the
 * tests also follow which row object stands for whom.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/utils/DistanceTrigger.h"
#include "life/interaction/InteractivePersonController.h"
#include "life/interaction/SelectInteractivePersonController.h"
#include "life/ui/LiveBalanceViewsPool.h"
#include "life/ui/PersonLiveBalanceView.h"
#include "life/ui/SelectPersonPopup.h"
#include "people/household/HousePeopleContainer.h"
#include "people/person/Person.h"
#include "people/person/PersonTemplates.h"
#include "people/records/AllPeopleDataContainer.h"
#include "people/records/AllPersonData.h"
#include "people/records/PersonMainData.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/NavMesh.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/TemplateRegistry.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "services/analytics/AnalyticsController.h"
#include "tests/life/TapScene.h"
#include "ui/views/MovePointFeedbackView.h"

namespace hw::life {
namespace {

using platform::GameObject;
using platform::RectTransform;
using platform::Text;

Text& Label(const std::string& name, platform::Transform& parent) {
    return platform::UiFactory::CreateNode(name, &parent).gameObject().AddComponent<Text>();
}

// A row as the game builds it: a button with the name and age labels.
PersonLiveBalanceView* Row(platform::Transform& parent) {
    RectTransform& row = platform::UiFactory::CreateNode("Member", &parent);
    auto& view = row.gameObject().AddComponent<PersonLiveBalanceView>();
    view.SelectPersonButton = &row.gameObject().AddComponent<platform::Button>();
    view.nameLabel = &Label("Name", row);
    view.ageLabel = &Label("Age", row);
    // The node under the parent owns the view, so the pointer is good for as long as that node
    // lives.
    return &view;
}

// A household of people with records, the selection, and the popup with its labels and row pool.
class PersonInfoPopupTest : public ::testing::Test {
  protected:
    PersonInfoPopupTest() {
        platform::Preferences::SetCurrent(platform::Preferences::CreateInMemory());
        // The analytics instance is shared by the whole process; without the reset,
        // ChangePersonEvents would also count selections made in earlier tests.
        platform::AnalyticsSdk::Instance().Reset();
        people::RegisterPersonTemplates(platform::TemplateRegistry::Global());
        household_ = test_support::TapScene::Build().household;
        GameObject& marker = GameObject::Create("Marker");
        auto& feedback = GameObject::Create("MovePoint").AddComponent<ui::MovePointFeedbackView>();
        feedback.movementTarget = &marker.AddComponent<platform::Animator>();
        feedback.distanceTrigger = &marker.AddComponent<core::DistanceTrigger>();
        // The walk marker starts hidden; it is here because the person controller of the selection
        // is given its view.
        marker.SetActive(false);
        GameObject& selectionRoot = GameObject::Create("Selection");
        selection_ = &selectionRoot.AddComponent<SelectInteractivePersonController>();
        selectionRoot.AddComponent<InteractivePersonController>().movePointFeedbackView = &feedback;
        selection_->Setup();

        RectTransform& root = platform::UiFactory::CreateNode("SelectPersonPopup");
        // The popup stays hidden while its fields are filled in, and becomes visible through Show
        // in the tests.
        root.gameObject().SetActive(false);
        popup_ = &root.gameObject().AddComponent<SelectPersonPopup>();
        popup_->nameLabel = &Label("Name", root);
        popup_->ageLabel = &Label("Age", root);
        popup_->viewsRoot = &platform::UiFactory::CreateNode("Rows", &root);
        popup_->noOtherCharactersObject = &platform::UiFactory::CreateNode("Nobody", &root).gameObject();
        popup_->bottomShadowObject = &platform::UiFactory::CreateNode("Shadow", &root).gameObject();
        popup_->pool = &root.gameObject().AddComponent<LiveBalanceViewsPool>();
        // The pool gets the function itself as its template and so can make rows when it has no
        // spare one.
        popup_->pool->personLiveBalanceViewTemplate = Row;
        popup_->Construct(store_, nullptr, analytics_, nullptr);
    }
    // The people are deleted while household_ still points into a living scene, and one frame runs
    // before the scene is reset. The preferences are dropped last.
    ~PersonInfoPopupTest() override {
        household_->DeleteAllPeople();
        loop_.RunFrames(1, 0.02);
        platform::SceneManager::Reset();
        platform::NavMesh::Clear();
        platform::Preferences::SetCurrent(nullptr);
    }

    // Adds P1, P2 and so on, aged 20, 21 and up. The store hands out the ids and the tests count
    // on them starting at 1, so Household(3) gives ids 1, 2 and 3 standing at x = 0, 1 and 2. At
    // least one person is needed, because person 1 is made active at the end.
    void Household(int count) {
        for (int i = 0; i < count; ++i) {
            auto person = std::make_shared<people::AllPersonData>(people::PersonSetupData{});
            // The name and age are written right after this, so the main data must exist even if
            // the new record came without it.
            if (!person->personMainData) person->personMainData = std::make_shared<people::PersonMainData>();
            person->personMainData->name = "P" + std::to_string(i + 1);
            person->personMainData->age = 20 + i;
            const int id = store_->AddNewPerson(person);
            test_support::TapScene::AddPerson(*household_, id, {static_cast<float>(i), 0, 0});
        }
        selection_->SetPersonActive(household_->GetPerson(1));
    }
    // Counts the selections made through the popup among the latest 100 events. The selection type
    // is read from change_person events alone, as the name is compared first.
    static int ChangePersonEvents() {
        int count = 0;
        for (const auto& e : platform::AnalyticsSdk::Instance().Recent(100))
            if (e.name == "change_person" && e.parameters.at("selectionType") == "popup") ++count;
        return count;
    }
    std::vector<int> RowIds() const {
        std::vector<int> ids;
        for (const auto& [id, row] : popup_->Rows()) ids.push_back(id);
        return ids;
    }

    platform::FrameLoop loop_;
    platform::ScopedLogCapture log_;
    std::shared_ptr<people::AllPeopleDataContainer> store_ =
        std::make_shared<people::AllPeopleDataContainer>();
    std::shared_ptr<services::AnalyticsController> analytics_ =
        std::make_shared<services::AnalyticsController>();
    people::HousePeopleContainer* household_ = nullptr;
    SelectInteractivePersonController* selection_ = nullptr;
    SelectPersonPopup* popup_ = nullptr;
};

struct HouseholdCase {
    const char* name;
    int people;
    std::size_t rows;
    bool nobody;
    bool shadow;
};

class HouseholdSizeTest : public PersonInfoPopupTest, public ::testing::WithParamInterface<HouseholdCase> {};

TEST_P(HouseholdSizeTest, EveryOtherMemberHasARowAndALongListItsShadow) {
    Household(GetParam().people);
    popup_->Show(true);
    EXPECT_EQ(popup_->SelectedPersonId(), 1);
    EXPECT_EQ(popup_->nameLabel->text(), "P1");
    EXPECT_EQ(popup_->Rows().size(), GetParam().rows);
    EXPECT_EQ(popup_->noOtherCharactersObject->activeSelf(), GetParam().nobody);
    EXPECT_EQ(popup_->bottomShadowObject->activeSelf(), GetParam().shadow);
}

// The rows are the household less the shown person, so five people give four rows. The shadow is
// absent at three rows and present at four, and the note about nobody else needs a household of
// one.
INSTANTIATE_TEST_SUITE_P(Sizes, HouseholdSizeTest,
                         ::testing::Values(HouseholdCase{"One", 1, 0, true, false},
                                           HouseholdCase{"Four", 4, 3, false, false},
                                           HouseholdCase{"Five", 5, 4, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PersonInfoPopupTest, SelectingAMemberSwapsTheShownPersonAndReusesTheRows) {
    Household(3);
    popup_->Show(true);
    // The row objects are remembered so that reuse can be told from new rows with the same
    // content.
    const std::vector<PersonLiveBalanceView*> rows = {popup_->Rows()[0].second, popup_->Rows()[1].second};
    EXPECT_EQ(RowIds(), (std::vector<int>{2, 3}));
    rows[0]->SelectPersonButton->onClick().Invoke();
    EXPECT_EQ(popup_->SelectedPersonId(), 2);
    EXPECT_EQ(popup_->nameLabel->text(), "P2");
    // The rows keep the order of the household without the shown person: 1, 2, 3 less 2 leaves 1,
    // 3. The clicked row now stands for person 1.
    EXPECT_EQ(RowIds(), (std::vector<int>{1, 3}));
    EXPECT_EQ(rows[0]->nameLabel->text(), "P1");
    // The second row has stood for person 3 all along, so this click selects 3 and leaves 1 and 2.
    rows[1]->SelectPersonButton->onClick().Invoke();
    EXPECT_EQ(popup_->SelectedPersonId(), 3);
    EXPECT_EQ(RowIds(), (std::vector<int>{1, 2}));
    EXPECT_EQ(popup_->Rows()[0].second, rows[0]);
    EXPECT_EQ(popup_->Rows()[1].second, rows[1]);
}

TEST_F(PersonInfoPopupTest, ReopeningTakesThePooledRowsWithOnlyTheNewHandlers) {
    Household(3);
    popup_->Show(true);
    PersonLiveBalanceView* first = popup_->Rows()[0].second;
    popup_->Hide(true);
    EXPECT_EQ(popup_->SelectedPersonId(), -1);
    // Hiding gives both rows back to the pool, switched off but not destroyed.
    EXPECT_EQ(popup_->pool->SpareCount(), 2u);
    EXPECT_FALSE(first->gameObject().activeSelf());
    popup_->Show(true);
    EXPECT_EQ(popup_->pool->SpareCount(), 0u);
    ASSERT_EQ(popup_->Rows().size(), 2u);
    // The two rows were put back in order and are taken from the end, so person 2 gets the former
    // second row and person 3 gets the former first one.
    EXPECT_EQ(popup_->Rows()[1].second, first) << "the last spare row is taken first";
    // One tap is one selection (one analytics event): the row's earlier handler went with the pool.
    popup_->Rows()[0].second->SelectPersonButton->onClick().Invoke();
    // This row stood for person 3 before the popup was hidden. Had its old handler stayed, the
    // same click would select 3 too and a second event would be counted.
    EXPECT_EQ(ChangePersonEvents(), 1);
    EXPECT_EQ(popup_->SelectedPersonId(), 2);
    EXPECT_EQ(RowIds(), (std::vector<int>{1, 3}));
}

}  // namespace
}  // namespace hw::life
