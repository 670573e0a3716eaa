#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GraphTestNodes.h"
#include "events/CategoryGroupsLoader.h"
#include "events/GraphsActionSystemController.h"
#include "events/selection/CategoryGroupRegistry.h"
#include "events/selection/HotCategoryGroup.h"
#include "people/records/AllPeopleDataContainer.h"
#include "platform/runtime/Preferences.h"
#include "platform/runtime/ReactiveProperty.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "services/analytics/AnalyticsController.h"
#include "tests/support/FakeDayClock.h"

namespace hw::events {
namespace {

using core::RelationshipType;
using platform::Preferences;

// A married couple and a single person in a store in memory, on a day clock set by hand.
class HotCategoryGroupTest : public ::testing::Test {
  protected:
    HotCategoryGroupTest() {
        Preferences::SetCurrent(Preferences::CreateInMemory());
        platform::AnalyticsSdk::Instance().Reset();
        store_ = std::make_unique<people::AllPeopleDataContainer>();
        wife_ = Add(RelationshipType::Married);
        husband_ = Add(RelationshipType::Married);
        Person(wife_).personConnectPeopleData->partnerId = husband_;
        Person(husband_).personConnectPeopleData->partnerId = wife_;
        single_ = Add(RelationshipType::Dating);
        data_->ActionCategoryType = ActionCategoryType::Hot;
        data_->rvQuestionRepeatDaysCount = 3;
        data_->offerGraph = test::MakeGraph(test::SimpleGraph());
        for (int i = 0; i < 4; ++i) {
            graphs_.push_back(test::MakeGraph(test::SimpleGraph()));
            data_->graphs.push_back(graphs_.back());
        }
        clock_.SetDay(10);
    }
    ~HotCategoryGroupTest() override {
        group_.reset();
        store_.reset();
        Preferences::SetCurrent(nullptr);
    }

    int Add(RelationshipType type) {
        auto person = std::make_shared<people::AllPersonData>(people::PersonSetupData{});
        person->personMainData->age = 30;
        person->personRealtionshipData->relationshipType = type;
        return store_->AddNewPerson(std::move(person));
    }
    people::AllPersonData& Person(int id) { return *store_->GetPersonDataContainer(id)->AllPersonData(); }
    // A new start of the group on what the store holds.
    HotCategoryGroup& Start(platform::Observable<bool> purchased = {}) {
        if (group_) group_->Dispose();
        group_ = std::make_unique<HotCategoryGroup>(data_, std::move(purchased));
        group_->Initialize();
        return *group_;
    }
    std::shared_ptr<BaseGraph> Ask(int id) {
        std::shared_ptr<BaseGraph> graph;
        group_->TryGetGraphForPerson(id, graph);
        return graph;
    }
    // An event of the group played to its end, saved as the end of an event does.
    void Play(int id) {
        group_->MarkGraphCompleted(id, Ask(id));
        group_->Save();
    }

    services::AnalyticsController analytics_;
    hw::test::FakeDayClock clock_;
    std::unique_ptr<people::AllPeopleDataContainer> store_;
    std::shared_ptr<HotCategoryData> data_ = std::make_shared<HotCategoryData>();
    std::vector<std::shared_ptr<BaseGraph>> graphs_;
    std::unique_ptr<HotCategoryGroup> group_;
    int wife_ = 0, husband_ = 0, single_ = 0;
};

// Only married people are offered the category; a declined offer comes back after its days, also
// across a restart.
TEST_F(HotCategoryGroupTest, ADeclinedOfferWaitsItsDaysAndComesBackForMarriedPeopleOnly) {
    Start();
    EXPECT_EQ(Ask(single_), nullptr);
    EXPECT_EQ(Ask(wife_), data_->offerGraph);
    EXPECT_EQ(Ask(husband_), data_->offerGraph);
    Play(wife_);
    EXPECT_EQ(Preferences::Current().GetString(HotCategoryGroup::kPrefsKey),
              R"({"graphState":1,"rvQuestionDay":13})");
    EXPECT_EQ(Ask(husband_), nullptr);
    clock_.SetDay(12);
    clock_.Refresh();
    EXPECT_EQ(Ask(wife_), nullptr);
    Start();
    clock_.SetDay(13);
    clock_.Refresh();
    EXPECT_EQ(Ask(husband_), data_->offerGraph);
    EXPECT_EQ(group_->GraphData().graphState, HotGraphState::RvOffer);
}

// Open, the couple plays the graphs by the level they share, and each event raises it for both.
TEST_F(HotCategoryGroupTest, OpenTheCoupleLoopsTheGraphsOnASharedLevel) {
    Start().SetUnlocked();
    Person(wife_).personRealtionshipData->hotLevel = 6;
    EXPECT_EQ(Ask(wife_), graphs_[2]);
    Play(wife_);
    EXPECT_EQ(Person(wife_).personRealtionshipData->hotLevel, 7);
    EXPECT_EQ(Person(husband_).personRealtionshipData->hotLevel, 7);
    EXPECT_EQ(Ask(husband_), graphs_[3]);
    EXPECT_EQ(Ask(single_), nullptr);
    Start();
    EXPECT_TRUE(group_->IsOpen());
}

// The hot offer taken at any time opens the category, even before any hot event; its flag replays after
// a restart.
TEST_F(HotCategoryGroupTest, TakingTheHotOfferOpensTheCategory) {
    platform::ReactiveProperty<bool> purchased{false};
    Start(purchased.AsReadOnly());
    EXPECT_FALSE(group_->IsOpen());
    purchased.SetValue(true);
    EXPECT_TRUE(group_->IsOpen());
    Preferences::Current().DeleteKey(HotCategoryGroup::kPrefsKey);
    Start(purchased.AsReadOnly());
    EXPECT_TRUE(group_->IsOpen());
}

// An event of the category can open it for good through its unlock node.
TEST_F(HotCategoryGroupTest, AnEventOfTheCategoryOpensItThroughItsUnlockNode) {
    auto registry = std::make_shared<CategoryGroupRegistry>();
    auto group = std::make_shared<HotCategoryGroup>(data_);
    group->Initialize();
    GraphsActionSystemController graphs(registry, GraphsActionSystemController::Participants{});
    const auto offer = test::MakeGraph(
        R"({"nodes":[{"id":"start","type":"InitializeNode"},{"id":"open","type":"UnlockHotCategoryNode"},)"
        R"({"id":"end","type":"CompleteNode"}],"connections":[{"from":"start","to":"open"},)"
        R"({"from":"open","to":"end"}]})");
    offer->Initialize();
    ASSERT_TRUE(graphs.PlayGraph(offer, group, wife_, nullptr));
    EXPECT_TRUE(group->IsOpen());
    EXPECT_EQ(Preferences::Current().GetString(HotCategoryGroup::kPrefsKey),
              R"({"graphState":2,"rvQuestionDay":0})");
    group->Dispose();
}

struct StoredCase {
    const char* name;
    const char* stored;
};
class HotStoredStateTest : public HotCategoryGroupTest, public ::testing::WithParamInterface<StoredCase> {};

// A stored state that does not read, or names no state, leaves the offer due; nothing crashes.
TEST_P(HotStoredStateTest, AFaultyStoredStateMeansTheOfferIsDue) {
    Preferences::Current().SetString(HotCategoryGroup::kPrefsKey, GetParam().stored);
    Start();
    EXPECT_EQ(group_->GraphData().graphState, HotGraphState::RvOffer);
    EXPECT_EQ(Ask(wife_), data_->offerGraph);
}

INSTANTIATE_TEST_SUITE_P(Stored, HotStoredStateTest,
                         ::testing::Values(StoredCase{"NotJson", "{oops"},
                                           StoredCase{"UnknownState",
                                                      R"({"graphState":7,"rvQuestionDay":0})"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The category as the content gives it: an offer graph by name and the graphs.
TEST(HotCategoryData, ReadsTheOfferGraphTheDaysAndTheGraphs) {
    std::string error;
    auto data = CategoryGroupsLoader::ParseCategoryData(
        R"({"kind":"HotCategoryData","ActionCategoryType":10,"rvQuestionRepeatDaysCount":3,
            "offerGraph":"offer","graphs":["a","b"]})",
        [](const std::string&) { return test::MakeGraph(test::SimpleGraph()); }, error);
    auto hot = std::dynamic_pointer_cast<HotCategoryData>(data);
    ASSERT_NE(hot, nullptr) << error;
    EXPECT_EQ(hot->rvQuestionRepeatDaysCount, 3);
    EXPECT_NE(hot->offerGraph, nullptr);
    EXPECT_EQ(hot->graphs.size(), 2u);
    EXPECT_EQ(CategoryGroupsLoader::ParseCategoryData(
                  R"({"kind":"HotCategoryData","ActionCategoryType":10,"rvQuestionRepeatDaysCount":-1})",
                  [](const std::string&) { return nullptr; }, error),
              nullptr);
}

}  // namespace
}  // namespace hw::events
