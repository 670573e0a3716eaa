/*
 * Checks how goals that depend on the household's people get completed: by a tracker that reads
 * people's records, by one that waits for a small child to join, and by a completion check that
 * looks at the household as it stands. A test shapes the chain of goals first and then calls
 * Start, which builds the check, the chain controller and both trackers over it. From there a
 * member's record leads to a change in the controller's goal states, which the tests read through
 * States. The record tracker looks at start and when a scripted event ends, so tests change
 * records and then play an event.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/progression/GoalsDataContainer.h"
#include "core/progression/IWeddingProgress.h"
#include "events/GraphsActionSystemController.h"
#include "life/goals/ChildGoalTracker.h"
#include "life/goals/HouseholdGoalCompletionCheck.h"
#include "life/goals/PersonDataChangesGoalsTracker.h"
#include "people/household/HousePeopleContainer.h"
#include "people/person/PersonTemplates.h"
#include "people/records/AllPeopleDataContainer.h"
#include "people/records/AllPersonData.h"
#include "platform/engine/NavMesh.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/TemplateRegistry.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "progression/goals/SequenceGoalsController.h"
#include "tests/life/TapScene.h"
#include "tests/support/PopupTestTools.h"

namespace hw::life {
namespace {

using core::RelationshipType;
using core::WorkType;
using platform::Preferences;
using progression::GoalState;

class CountingWedding final : public core::IWeddingProgress {
  public:
    // The flag sticks: after one true, a later call with false leaves it true.
    void SetWeddingDone(bool value) override { done = done || value; }
    bool done = false;
};

core::BaseGoal Goal(const char* kind) {
    core::BaseGoal goal;
    goal.kind = kind;
    return goal;
}

core::BaseGoal Relationship(std::vector<RelationshipType> types) {
    core::BaseGoal goal = Goal("RelationshipGoal");
    goal.RelationshipTypes = std::move(types);
    return goal;
}

// A partner goal, a texting goal, a job that is more than looking for one, and a small child.
core::GoalsDataContainer PeopleChain() {
    // The order is relied on below: index 0 is the partner goal, 1 texting, 2 the job and 3 the
    // child, and the expected states are listed the same way.
    core::GoalsDataContainer chain;
    core::BaseGoal work = Goal("FindWorkGoal");
    // The job goal is given by what does not count, so Chef reaches it and LookingForWork does
    // not.
    work.ExcludeWorkTypes = {WorkType::None, WorkType::LookingForWork};
    // The elements of a braced list are const, so the loop takes copies, which can then be moved
    // into the chain.
    for (core::BaseGoal goal : {Relationship({RelationshipType::Dating, RelationshipType::Married}),
                                Relationship({RelationshipType::Texting}), work, Goal("ChildGoal")})
        chain.goalsDataHouse.push_back({std::move(goal), ""});
    return chain;
}

// The defaults reach none of the four goals: no relationship, no work, and an age well past that
// of a small child.
struct Member {
    RelationshipType relationship = RelationshipType::None;
    WorkType work = WorkType::None;
    int age = 30;
};

// The household, its records and a story chain, with both trackers as the house starts them.
class PersonGoalTrackersTest : public ::testing::Test {
  protected:
    PersonGoalTrackersTest() {
        // Goal states are saved in the preferences, so every test gets an empty store in memory
        // and finds nothing from the test before.
        Preferences::SetCurrent(Preferences::CreateInMemory());
        people::RegisterPersonTemplates(platform::TemplateRegistry::Global());
        graphs_.Construct();
        household_ = TapScene().household;
    }
    // The trackers go before the chain controller and the household they were given. The people
    // are then deleted while the scene still exists, and one frame runs before the scene is reset;
    // household_ must not be used after that.
    ~PersonGoalTrackersTest() override {
        personData_.reset();
        child_.reset();
        story_.reset();
        household_->DeleteAllPeople();
        loop_.RunFrames(1, 0.02);
        platform::SceneManager::Reset();
        platform::NavMesh::Clear();
        Preferences::SetCurrent(nullptr);
    }

    static test_support::TapScene TapScene() { return test_support::TapScene::Build(); }

    // Stores a record and returns the id it got; the person is not in the house yet.
    int Record(const Member& member) {
        auto data = std::make_shared<people::AllPersonData>(people::PersonSetupData{});
        data->personRealtionshipData->relationshipType = member.relationship;
        data->personWorkData->workType = member.work;
        data->personMainData->age = member.age;
        return people_->AddNewPerson(data);
    }
    // The household is given just the id, so the record has to be stored before the person joins.
    int Join(const Member& member) {
        const int id = Record(member);
        household_->AddHousePerson(id, false);
        return id;
    }
    people::AllPersonData& Data(int id) { return *people_->GetPersonDataContainer(id)->AllPersonData(); }

    // Builds things in the order they depend on each other. The chain is passed by address and the
    // check as a plain pointer, so both must outlive the controller. People who joined before this
    // call are seen by the first look, those who join later by the trackers' watch.
    void Start() {
        check_ =
            std::make_unique<HouseholdGoalCompletionCheck>(nullptr, hw::testing::Borrow(household_), people_);
        progression::SequenceGoalsController::Services services;
        services.completionCheck = check_.get();
        story_ = std::make_shared<progression::SequenceGoalsController>(services, &chain_);
        story_->Setup();
        personData_ = std::make_unique<PersonDataChangesGoalsTracker>(
            hw::testing::Borrow(&graphs_), hw::testing::Borrow(household_), people_, story_, wedding_);
        child_ = std::make_unique<ChildGoalTracker>(hw::testing::Borrow(household_), people_, story_);
        personData_->Initialize();
        child_->Initialize();
    }
    // Acts as closing and reopening the house: the preferences, records and household stay, the
    // rest is built anew. The old controller is gone before Start replaces the check it points to.
    void Restart() {
        personData_.reset();
        child_.reset();
        story_.reset();
        Start();
    }
    // The fall of the flag is what makes the record tracker look again; while it is up, nothing is
    // completed.
    void PlayEvent() {
        graphs_.IsGraphActive().SetValue(true);
        graphs_.IsGraphActive().SetValue(false);
    }
    std::vector<GoalState> States() const { return story_->States(); }

    platform::FrameLoop loop_;
    platform::ScopedLogCapture log_;
    events::GraphsActionSystemController graphs_{nullptr};
    people::HousePeopleContainer* household_ = nullptr;
    std::shared_ptr<people::AllPeopleDataContainer> people_ =
        std::make_shared<people::AllPeopleDataContainer>();
    std::shared_ptr<CountingWedding> wedding_ = std::make_shared<CountingWedding>();
    core::GoalsDataContainer chain_ = PeopleChain();
    // Declared before story_, which holds a plain pointer to it, so it is destroyed after it.
    std::unique_ptr<HouseholdGoalCompletionCheck> check_;
    std::shared_ptr<progression::SequenceGoalsController> story_;
    std::unique_ptr<PersonDataChangesGoalsTracker> personData_;
    std::unique_ptr<ChildGoalTracker> child_;
};

struct MemberCase {
    std::string name;
    Member member;
    std::vector<GoalState> states;  // partner, texting, work, child
    // Reaching the partner goal is not enough: Dating completes it as Married does, but reports no
    // wedding.
    bool wedding = false;
};

class PersonGoalsByMemberTest : public PersonGoalTrackersTest,
                                public ::testing::WithParamInterface<MemberCase> {};

constexpr GoalState N = GoalState::None;
constexpr GoalState R = GoalState::ReadyToClaim;

// A newcomer joins the house, then an event ends.
TEST_P(PersonGoalsByMemberTest, CompletesTheGoalsTheNewcomerReaches) {
    // The house is empty at the start, so whatever is completed comes from the newcomer.
    Start();
    Join(GetParam().member);
    PlayEvent();
    EXPECT_EQ(States(), GetParam().states);
    EXPECT_EQ(wedding_->done, GetParam().wedding);
}

// A newcomer here reaches one goal at most, so a wrong match shows up as an extra R. Ages 5 and 6
// stand on the two sides of the child limit. FriendsSearch completes the texting goal though that
// goal lists just Texting, while LookingForPartner does not.
INSTANTIATE_TEST_SUITE_P(
    Members, PersonGoalsByMemberTest,
    ::testing::Values(
        MemberCase{"Married", {RelationshipType::Married}, {R, N, N, N}, true},
        MemberCase{"Dating", {RelationshipType::Dating}, {R, N, N, N}, false},
        MemberCase{"FriendsSearchCountsAsTexting", {RelationshipType::FriendsSearch}, {N, R, N, N}},
        MemberCase{"LookingForPartnerReachesNeither", {RelationshipType::LookingForPartner}, {N, N, N, N}},
        MemberCase{"Chef", {RelationshipType::None, WorkType::Chef}, {N, N, R, N}},
        MemberCase{
            "LookingForWorkIsExcluded", {RelationshipType::None, WorkType::LookingForWork}, {N, N, N, N}},
        MemberCase{"NewBorn", {RelationshipType::None, WorkType::None, 0}, {N, N, N, R}},
        MemberCase{"AgedFive", {RelationshipType::None, WorkType::None, 5}, {N, N, N, R}},
        MemberCase{"AgedSix", {RelationshipType::None, WorkType::None, 6}, {N, N, N, N}}),
    [](const ::testing::TestParamInfo<MemberCase>& info) { return info.param.name; });

struct CheckCase {
    std::string name;
    Member member;
    bool withChild = false;
    int goal = 0;  // index in the people chain; -1 for a story goal
    bool complete = false;
};

class HouseholdCompletionCheckTest : public PersonGoalTrackersTest,
                                     public ::testing::WithParamInterface<CheckCase> {};

// The chain's own check of a goal by the household as it is, without any event.
TEST_P(HouseholdCompletionCheckTest, FindsTheGoalsTheHouseholdAlreadyReaches) {
    const int ann = Join(GetParam().member);
    // An entry in the list is enough for the check; no child with this id joins the house.
    if (GetParam().withChild) Data(ann).personConnectPeopleData->childIds->push_back(99);
    HouseholdGoalCompletionCheck check(nullptr, hw::testing::Borrow(household_), people_);
    const core::BaseGoal goal = GetParam().goal < 0
                                    ? Goal("StoryGoal")
                                    : chain_.goalsDataHouse[static_cast<std::size_t>(GetParam().goal)].goal;
    EXPECT_EQ(check.IsGoalComplete(goal), GetParam().complete);
}

// One member can pass for one goal and fail for another: DinderSearch counts as texting (goal 1)
// but not as a partner (goal 0). The story goal stays incomplete although the member is married,
// works and has a child.
INSTANTIATE_TEST_SUITE_P(
    Kinds, HouseholdCompletionCheckTest,
    ::testing::Values(
        CheckCase{"Working", {RelationshipType::None, WorkType::Chef}, false, 2, true},
        CheckCase{"LookingForWork", {RelationshipType::None, WorkType::LookingForWork}, false, 2, false},
        CheckCase{"HasAChild", {}, true, 3, true}, CheckCase{"NoChild", {}, false, 3, false},
        CheckCase{"SearchingIsTexting", {RelationshipType::DinderSearch}, false, 1, true},
        CheckCase{"SearchingIsNoPartner", {RelationshipType::DinderSearch}, false, 0, false},
        CheckCase{"AStoryGoalIsNeverDerived", {RelationshipType::Married, WorkType::Chef}, true, -1, false}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return info.param.name; });

// Two married members: the first takes the partner goal, the second the next goal it reaches.
TEST_F(PersonGoalTrackersTest, EachGoalIsTakenByTheFirstMemberThatReachesIt) {
    // Now either member could take the texting goal as well as the partner goal.
    chain_.goalsDataHouse[1].goal.RelationshipTypes.push_back(RelationshipType::Married);
    Start();
    Join({RelationshipType::Married});
    Join({RelationshipType::Married, WorkType::Painter});
    PlayEvent();
    EXPECT_EQ(States(), (std::vector<GoalState>{R, R, R, N}));
    // The child goal is still open, but it belongs to the other tracker, so this one has nothing
    // left to watch.
    EXPECT_FALSE(personData_->IsListening());
}

// The people are looked at once at start and after each event, never while one plays.
TEST_F(PersonGoalTrackersTest, NothingIsCompletedWhileAnEventPlays) {
    const int ann = Join({});
    Start();
    graphs_.IsGraphActive().SetValue(true);
    Data(ann).personRealtionshipData->relationshipType = RelationshipType::Married;
    Data(ann).personWorkData->workType = WorkType::Chef;
    EXPECT_EQ(States(), (std::vector<GoalState>{N, N, N, N}));
    EXPECT_FALSE(wedding_->done);
    graphs_.IsGraphActive().SetValue(false);
    // One look at the end of the event gives both results: Married completes goal 0 and Chef goal
    // 2.
    EXPECT_EQ(States(), (std::vector<GoalState>{R, N, R, N}));
    EXPECT_TRUE(wedding_->done);
}

// Once its last goal is done the tracker stops listening: a wedding after that is not its to report.
TEST_F(PersonGoalTrackersTest, TheWatchEndsWithTheLastGoal) {
    chain_.goalsDataHouse.resize(1);
    Start();
    const int ann = Join({RelationshipType::Dating});
    EXPECT_TRUE(personData_->IsListening());
    PlayEvent();
    EXPECT_EQ(States(), (std::vector<GoalState>{R}));
    EXPECT_FALSE(personData_->IsListening());
    // This record would report a wedding if the tracker still looked at the end of events.
    Data(ann).personRealtionshipData->relationshipType = RelationshipType::Married;
    PlayEvent();
    EXPECT_FALSE(wedding_->done);
}

// A chain without such goals is never watched; a child goal already done is not listened for.
TEST_F(PersonGoalTrackersTest, NothingToCheckMeansNoWatch) {
    chain_.goalsDataHouse = {{Goal("StoryGoal"), ""}};
    Start();
    EXPECT_FALSE(personData_->IsListening());
    EXPECT_FALSE(child_->IsListening());
}

// An older newcomer keeps the child goal waiting; a small one completes it and the listening ends.
TEST_F(PersonGoalTrackersTest, OnlyASmallChildEndsTheChildWatch) {
    Start();
    Join({RelationshipType::None, WorkType::None, 30});
    EXPECT_TRUE(child_->IsListening());
    // No event is played here: joining the house is itself what completes the child goal.
    Join({RelationshipType::None, WorkType::None, 2});
    EXPECT_EQ(States()[3], R);
    EXPECT_FALSE(child_->IsListening());
}

// Completed goals are saved at once; on the next start the current one is found complete by the house as
// it is, and the tracker completes the open job goal again at once.
TEST_F(PersonGoalTrackersTest, ARestartKeepsTheCompletedGoals) {
    // The new list is built in full, with its copy of the job goal, before it replaces the old
    // chain. The child goal is now index 0 and the job goal index 1.
    chain_.goalsDataHouse = {{Goal("ChildGoal"), ""}, chain_.goalsDataHouse[2]};
    const int ann = Join({RelationshipType::Married, WorkType::Artist});
    // The child's id has to be in the parent's list, since that list is what the completion check
    // reads, as the HasAChild case shows.
    Data(ann).personConnectPeopleData->childIds->push_back(Join({RelationshipType::None, WorkType::None, 0}));
    Start();
    EXPECT_EQ(States(), (std::vector<GoalState>{R, R}));
    EXPECT_EQ(Preferences::Current().GetString(progression::SequenceGoalsController::StatesKey(0)), "[1,1]");

    Restart();
    EXPECT_EQ(States(), (std::vector<GoalState>{R, R}));
    EXPECT_FALSE(personData_->IsListening());
    EXPECT_FALSE(child_->IsListening());
}

}  // namespace
}  // namespace hw::life
