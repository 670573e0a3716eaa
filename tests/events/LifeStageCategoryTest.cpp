/*
 * Pins which event graph the childhood, education, relationship and work groups give a person, and
 * what completing a graph changes. A level stored with the person drives the choice:
 * LifeStageGraphs::Pick turns a level into a graph and MarkGraphCompleted moves the level on. The
 * group tests therefore set a level in the store, ask the group, then look at the stored data or
 * the events sent. Pick is tested alone first and the parser that builds the group data from JSON
 * comes last.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GraphTestNodes.h"
#include "events/CategoryGroupsLoader.h"
#include "events/selection/ChildHoodCategoryGroup.h"
#include "events/selection/EducationCategoryGroup.h"
#include "events/selection/RelationshipCategoryGroup.h"
#include "events/selection/WorkCategoryGroup.h"
#include "people/records/AllPeopleDataContainer.h"
#include "platform/runtime/Preferences.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "services/analytics/AnalyticsController.h"

namespace hw::events {
namespace {

using Graphs = std::vector<std::shared_ptr<BaseGraph>>;

// The graphs all have the same content, so the tests tell them apart by address; handing out one
// shared graph here would let a pick of the wrong index pass.
Graphs MakeGraphs(int count) {
    Graphs graphs;
    for (int i = 0; i < count; ++i) graphs.push_back(test::MakeGraph(test::SimpleGraph()));
    return graphs;
}

// notLoop holds indexes into graphs, unchecked, so they must be in range. Both lists of the stage
// receive the same pointers, and a second call on one stage appends to the first.
void Fill(LifeStageGraphs& stage, const Graphs& graphs, const std::vector<int>& notLoop = {}) {
    for (const auto& graph : graphs) stage.graphs.push_back(graph);
    for (int index : notLoop) stage.notLoopGraphs.push_back(graphs[static_cast<std::size_t>(index)]);
}

struct LoopCase {
    const char* name;
    int count;
    std::vector<int> notLoop;
    int level;
    int expected;  // index into the whole list; -1: no graph
};

class LoopingPickTest : public ::testing::TestWithParam<LoopCase> {};

// The seed of 1 does not matter here: the stage keeps its default selection type, which leaves the
// list in its order.
TEST_P(LoopingPickTest, WalksTheListThenLoopsOverTheGraphsLeftInTheLoop) {
    const Graphs graphs = MakeGraphs(GetParam().count);
    LifeStageGraphs stage;
    Fill(stage, graphs, GetParam().notLoop);
    const std::shared_ptr<BaseGraph> picked = stage.Pick(GetParam().level, 1);
    if (GetParam().expected < 0)
        EXPECT_EQ(picked, nullptr);
    else
        EXPECT_EQ(picked, graphs[static_cast<std::size_t>(GetParam().expected)]);
}

// A level inside the list is the index itself; past it, the level less the count wraps around the
// graphs not kept out. LoopWraps: 9 - 5 = 4, graphs 2, 3 and 4 remain, 4 % 3 = 1, so graph 3.
// LoopOverAll: 7 - 3 = 4, 4 % 3 = 1, so graph 1. With every graph kept out the loop is empty and
// the pick is null.
INSTANTIATE_TEST_SUITE_P(Levels, LoopingPickTest,
                         ::testing::Values(LoopCase{"InTheList", 5, {}, 3, 3},
                                           LoopCase{"LoopStartsAfterTheKeptOut", 5, {0, 1}, 5, 2},
                                           LoopCase{"LoopWraps", 5, {0, 1}, 9, 3},
                                           LoopCase{"LoopOverAll", 3, {}, 7, 1},
                                           LoopCase{"EveryGraphKeptOut", 2, {0, 1}, 2, -1},
                                           LoopCase{"NoGraphs", 0, {}, 0, -1},
                                           LoopCase{"NegativeLevelIsTheStart", 3, {}, -4, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Level 3 is inside the list, so the pick must equal entry 3 of the same list shuffled with the
// same seed, which keeps the order repeatable.
TEST(LoopingPick, RandomSelectionShufflesWithTheSeed) {
    const Graphs graphs = MakeGraphs(5);
    LifeStageGraphs stage;
    Fill(stage, graphs);
    stage.categorySelectionType = CategorySelectionType::Random;
    EXPECT_EQ(stage.Pick(3, 42), BaseCategoryGroup::ShuffleList(42, graphs)[3]);
}

// A store of people in memory; each test adds the people it needs.
class LifeStageGroupTest : public ::testing::Test {
  protected:
    // The SDK is shared by the whole process, so events of an earlier test are dropped here;
    // otherwise the counts taken through Sent would include them.
    LifeStageGroupTest() {
        platform::Preferences::SetCurrent(platform::Preferences::CreateInMemory());
        platform::AnalyticsSdk::Instance().Reset();
        store_ = std::make_unique<people::AllPeopleDataContainer>();
    }
    // Members are destroyed after this body, so without the explicit reset the store would outlive
    // the preferences set for it.
    ~LifeStageGroupTest() override {
        store_.reset();
        platform::Preferences::SetCurrent(nullptr);
    }
    int Add(int age) {
        auto person = std::make_shared<people::AllPersonData>(people::PersonSetupData{});
        person->personMainData->age = age;
        return store_->AddNewPerson(std::move(person));
    }
    // Nothing checks for an unknown id, so it must be one that Add returned.
    people::AllPersonData& Person(int id) { return *store_->GetPersonDataContainer(id)->AllPersonData(); }
    // The bool result is dropped: graph starts out null, so a group that gives nothing shows up as
    // nullptr.
    static std::shared_ptr<BaseGraph> Ask(BaseCategoryGroup& group, int id) {
        std::shared_ptr<BaseGraph> graph;
        group.TryGetGraphForPerson(id, graph);
        return graph;
    }
    std::vector<platform::AnalyticsEvent> Sent(const std::string& name) const {
        std::vector<platform::AnalyticsEvent> found;
        for (const auto& event : platform::AnalyticsSdk::Instance().Recent(100))
            if (event.name == name) found.push_back(event);
        return found;
    }

    services::AnalyticsController analytics_;
    std::unique_ptr<people::AllPeopleDataContainer> store_;
};

// Level 3 gives graphs[3] to the child of 6, while the age of 30 lies outside 3 to 10 and gets
// nothing. Completing the graph raises the level to 4, and the one event carries that new level as
// text.
TEST_F(LifeStageGroupTest, ChildhoodServesChildrenOfItsAgesAtTheirOwnLevel) {
    auto data = std::make_shared<ChildHoodCategoryData>();
    data->ActionCategoryType = ActionCategoryType::ChildHood;
    data->minAge = 3;
    data->maxAge = 10;
    const Graphs graphs = MakeGraphs(5);
    Fill(data->stage, graphs);
    ChildHoodCategoryGroup group(data);
    group.Initialize();
    const int child = Add(6);
    const int adult = Add(30);
    Person(child).personChildHoodData->childHoodLevel = 3;
    EXPECT_EQ(Ask(group, child), graphs[3]);
    EXPECT_EQ(Ask(group, adult), nullptr);
    group.MarkGraphCompleted(child, graphs[3]);
    EXPECT_EQ(Person(child).personChildHoodData->childHoodLevel, 4);
    ASSERT_EQ(Sent("narrative").size(), 1u);
    EXPECT_EQ(Sent("narrative")[0].parameters.at("index"), "4");
}

class EducationGroupTest : public LifeStageGroupTest {
  protected:
    // The two age ranges meet without a gap, 3 to 5 and 6 to 11, so 12 is the first age past the
    // last stage. Each entry is filled before the next emplace_back, so no reference is used after
    // the container has grown.
    EducationGroupTest() {
        auto data = std::make_shared<EducationCategoryData>();
        data->ActionCategoryType = ActionCategoryType::Education;
        auto& kindergarten = data->graphsData.emplace_back();
        kindergarten.educationType = core::EducationType::Kindergarten;
        kindergarten.minAge = 3;
        kindergarten.maxAge = 5;
        Fill(kindergarten.stage, MakeGraphs(2));
        auto& elementary = data->graphsData.emplace_back();
        elementary.educationType = core::EducationType::Elementary;
        elementary.minAge = 6;
        elementary.maxAge = 11;
        elementary_ = MakeGraphs(6);
        Fill(elementary.stage, elementary_);
        group_ = std::make_unique<EducationCategoryGroup>(data);
        group_->Initialize();
    }
    Graphs elementary_;
    std::unique_ptr<EducationCategoryGroup> group_;
};

// Nothing but the store and the stage links the two people. At level 0 the younger still gets the
// first graph; at level 1 it jumps to the older one's level 4, and the jump is written back to its
// data.
TEST_F(EducationGroupTest, ASiblingCatchesUpWithTheFurthestOnceItPlayedAGraphOfTheStage) {
    const int older = Add(10);
    const int younger = Add(7);
    for (int id : {older, younger})
        Person(id).personEducationData->educationType = core::EducationType::Elementary;
    Person(older).personEducationData->educationLevel = 4;
    EXPECT_EQ(Ask(*group_, younger), elementary_[0]);
    Person(younger).personEducationData->educationLevel = 1;
    EXPECT_EQ(Ask(*group_, younger), elementary_[4]);
    EXPECT_EQ(Person(younger).personEducationData->educationLevel, 4);
}

TEST_F(EducationGroupTest, APersonEntersTheStageOfItsAgeAtItsStart) {
    const int child = Add(8);
    Person(child).personEducationData->educationType = core::EducationType::Kindergarten;
    Person(child).personEducationData->educationLevel = 2;
    EXPECT_EQ(Ask(*group_, child), elementary_[0]);
    EXPECT_EQ(Person(child).personEducationData->educationType, core::EducationType::Elementary);
    EXPECT_EQ(Person(child).personEducationData->educationLevel, 0);
    // The whole stage played: nothing until the child ages into the next.
    Person(child).personEducationData->educationLevel = 6;
    // Level 6 equals the number of graphs. Pick alone would loop here, as in LoopOverAll, so the
    // education group has to stop before it.
    EXPECT_EQ(Ask(*group_, child), nullptr);
}

TEST_F(EducationGroupTest, APersonPastTheLastStageGraduatesAndLooksForWorkInTheSameCall) {
    const int grown = Add(12);
    int saves = 0;
    // The count covers this person's saves alone, and both changes, graduation and the search for
    // work, must arrive in a single save.
    auto subscription = store_->OnSavePersonData().Subscribe([&](int id) { saves += id == grown; });
    EXPECT_EQ(Ask(*group_, grown), nullptr);
    EXPECT_EQ(Person(grown).personEducationData->educationType, core::EducationType::Graduate);
    EXPECT_EQ(Person(grown).personWorkData->workType, core::WorkType::LookingForWork);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(Ask(*group_, grown), nullptr);
}

class RelationshipGroupTest : public LifeStageGroupTest {
  protected:
    // The couple is linked in both directions and stands at level 2, the last of the three dating
    // graphs, so one completion reaches the end of the stage. The completion type is a parameter
    // because it decides what happens there.
    void Make(CategoryCompleteType datingComplete) {
        auto data = std::make_shared<RelationshipCategoryData>();
        data->ActionCategoryType = ActionCategoryType::Relationship;
        auto& dating = data->graphsData.emplace_back();
        dating.relationshipType = core::RelationshipType::Dating;
        dating.categoryCompleteType = datingComplete;
        dating_ = MakeGraphs(3);
        Fill(dating.stage, dating_);
        auto& married = data->graphsData.emplace_back();
        married.relationshipType = core::RelationshipType::Married;
        // The first dating graph is listed again on purpose: it gives ReferencedGraphs a duplicate
        // to drop.
        Fill(married.stage, {dating_[0], MakeGraphs(1)[0]});
        group_ = std::make_unique<RelationshipCategoryGroup>(data);
        group_->Initialize();
        person_ = Add(30);
        partner_ = Add(31);
        Person(person_).personConnectPeopleData->partnerId = partner_;
        Person(partner_).personConnectPeopleData->partnerId = person_;
        for (int id : {person_, partner_}) {
            Person(id).personRealtionshipData->relationshipType = core::RelationshipType::Dating;
            Person(id).personRealtionshipData->relationshipLevel = 2;
        }
    }
    Graphs dating_;
    std::unique_ptr<RelationshipCategoryGroup> group_;
    int person_ = 0;
    int partner_ = 0;
};

// Only person_ completes the graph, yet both partners must change stage and start again at level
// 0.
TEST_F(RelationshipGroupTest, TheLastGraphOfAStageThatMovesOnMovesTheCoupleToTheNextStage) {
    Make(CategoryCompleteType::MoveToNext);
    EXPECT_EQ(Ask(*group_, person_), dating_[2]);
    group_->MarkGraphCompleted(person_, dating_[2]);
    for (int id : {person_, partner_}) {
        EXPECT_EQ(Person(id).personRealtionshipData->relationshipType, core::RelationshipType::Married);
        EXPECT_EQ(Person(id).personRealtionshipData->relationshipLevel, 0);
    }
}

// Level 2 becomes 3, one past the list, so the partner's next pick is 3 - 3 = 0 in the loop, the
// first dating graph.
TEST_F(RelationshipGroupTest, AStageThatRepeatsGrowsTheLevelIntoTheLoop) {
    Make(CategoryCompleteType::Repeat);
    group_->MarkGraphCompleted(person_, dating_[2]);
    for (int id : {person_, partner_}) {
        EXPECT_EQ(Person(id).personRealtionshipData->relationshipType, core::RelationshipType::Dating);
        EXPECT_EQ(Person(id).personRealtionshipData->relationshipLevel, 3);
    }
    EXPECT_EQ(Ask(*group_, partner_), dating_[0]);
}

// Three dating graphs and two married ones share one, which leaves four; the first three keep the
// order of their stage.
TEST_F(RelationshipGroupTest, AGraphServingSeveralStagesIsListedOnce) {
    Make(CategoryCompleteType::Repeat);
    const Graphs listed = group_->ReferencedGraphs();
    EXPECT_EQ(listed.size(), 4u);
    EXPECT_EQ(std::vector(listed.begin(), listed.begin() + 3), dating_);
}

TEST_F(LifeStageGroupTest, AJobReportsItsStartOnceAndItsCompletionAtItsLastGraph) {
    auto data = std::make_shared<WorkCategoryData>();
    data->ActionCategoryType = ActionCategoryType::Work;
    for (core::WorkType type : {core::WorkType::LookingForWork, core::WorkType::Chef}) {
        auto& entry = data->graphsData.emplace_back();
        entry.workType = type;
    }
    const Graphs chef = MakeGraphs(2);
    Fill(data->graphsData[0].stage, MakeGraphs(1));
    Fill(data->graphsData[1].stage, chef);
    WorkCategoryGroup group(data);
    group.Initialize();
    const int seeker = Add(25);
    const int cook = Add(30);
    Person(seeker).personWorkData->workType = core::WorkType::LookingForWork;
    Person(cook).personWorkData->workType = core::WorkType::Chef;
    EXPECT_EQ(Ask(group, Add(40)), nullptr);  // no work at all
    // Looking for work has levels like a job, but completing its graph sends no profession event.
    group.MarkGraphCompleted(seeker, Ask(group, seeker));
    EXPECT_TRUE(Sent("profession").empty());
    EXPECT_EQ(Person(seeker).personWorkData->workLevel, 1);
    std::vector<std::string> progress;
    // Levels 0 and 1 play the two chef graphs and level 2 loops. Sent returns the whole history,
    // so progress is cleared in each round; after three completions it still holds one start and
    // one completion, while the level has grown to 3.
    for (int i = 0; i < 3; ++i) {
        group.MarkGraphCompleted(cook, Ask(group, cook));
        progress.clear();
        for (const auto& event : Sent("profession")) progress.push_back(event.parameters.at("progress"));
    }
    EXPECT_EQ(progress, (std::vector<std::string>{"started", "completed"}));
    EXPECT_EQ(Person(cook).personWorkData->workLevel, 3);
}

TEST(LifeStageCategoryData, StagesAreReadWithTheirTypesAndLoopLists) {
    std::map<std::string, std::shared_ptr<BaseGraph>> files;
    // One name must give one object, so that "a" in notLoopGraphs is the same pointer as "a" in
    // graphs.
    auto byName = [&files](const std::string& name) {
        auto& graph = files[name];
        if (!graph) graph = test::MakeGraph(test::SimpleGraph());
        return graph;
    };
    std::string error;
    auto data = std::dynamic_pointer_cast<WorkCategoryData>(CategoryGroupsLoader::ParseCategoryData(
        R"({"kind":"WorkCategoryData","ActionCategoryType":1,"graphsData":[
              {"workType":2,"categorySelectionType":1,"graphs":["a","b"],"notLoopGraphs":["a"]}]})",
        byName, error));
    ASSERT_NE(data, nullptr) << error;
    ASSERT_EQ(data->graphsData.size(), 1u);
    EXPECT_EQ(data->graphsData[0].workType, core::WorkType::Chef);
    EXPECT_EQ(data->graphsData[0].stage.categorySelectionType, CategorySelectionType::Random);
    // Level 2 is past both graphs and "a" is kept out of the loop, so "b" is the answer whatever
    // the shuffle does.
    EXPECT_EQ(data->graphsData[0].stage.Pick(2, 1), files["b"]);
}

struct BadStageCase {
    const char* name;
    const char* text;
};

class BadStageTest : public ::testing::TestWithParam<BadStageCase> {};

TEST_P(BadStageTest, IsRefusedWithAReason) {
    std::string error;
    // No case lists a graph, so the resolver's null result cannot be the reason for a refusal.
    EXPECT_EQ(CategoryGroupsLoader::ParseCategoryData(
                  GetParam().text, [](const std::string&) { return std::shared_ptr<BaseGraph>(); }, error),
              nullptr);
    EXPECT_FALSE(error.empty());
}

// Each text has its own fault, such as a minimum age of 9 over a maximum of 3, while a case like
// UnknownStage keeps its ages in order so that they do not cause the refusal.
INSTANTIATE_TEST_SUITE_P(
    Assets, BadStageTest,
    ::testing::Values(
        BadStageCase{"AgesReversed",
                     R"({"kind":"ChildHoodCategoryData","ActionCategoryType":7,"minMaxAge":[9,3]})"},
        BadStageCase{"NoAges", R"({"kind":"ChildHoodCategoryData","ActionCategoryType":7})"},
        BadStageCase{"UnknownStage",
                     R"({"kind":"EducationCategoryData","ActionCategoryType":3,
                         "graphsData":[{"educationType":40,"minMaxAge":[3,5]}]})"},
        BadStageCase{"BadCompleteType",
                     R"({"kind":"RelationshipCategoryData","ActionCategoryType":2,
                         "graphsData":[{"relationshipType":6,"categoryCompleteType":2}]})"},
        BadStageCase{"StageNotAnObject",
                     R"({"kind":"WorkCategoryData","ActionCategoryType":1,"graphsData":[3]})"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hw::events
