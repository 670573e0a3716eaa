/*
 * Plays first-time sequences through FtueFlowRunner and checks the order of the steps, the step
 * index saved in Preferences after each, and when the sequence counts as done. HeldStep stands in
 * for a step: the runner activates it, it journals its index and keeps the callback, and the test
 * decides when to call it. The fixture swaps in an in-memory Preferences before a runner is built,
 * because the runner takes its starting point from the saved index. Later tests mix real tutorial
 * steps into short lists to check their side effects: room buying, the created person and the free
 * first event. Preferences, the house index and the people setup are process-wide, so they are put
 * back after use.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "core/events/IGraphActivity.h"
#include "core/house/HouseIndexContainer.h"
#include "life/FtueFlowRunner.h"
#include "life/hudflow/IRoomsBuildingUnlocker.h"
#include "people/household/PeopleSetupDataContainer.h"
#include "people/records/AllPeopleDataContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/IPreferencesBackend.h"
#include "platform/runtime/Preferences.h"
#include "platform/ui/UiFactory.h"
#include "progression/EnergyController.h"
#include "progression/TrophyRoadController.h"
#include "tutorials/ftue/TutorialComeInHouse.h"
#include "tutorials/ftue/TutorialCreatePerson.h"
#include "tutorials/ftue/TutorialGoButton.h"
#include "tutorials/ftue/TutorialGoButton2.h"
#include "tutorials/ftue/TutorialRoomUnlock.h"
#include "tutorials/ftue/TutorialSequenceGoals.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"

namespace hw::life {
namespace {

using platform::GameObject;
using platform::Preferences;

// Made by a cast and not from the enumerator, so renumbering the enum would leave this constant
// behind.
constexpr auto kWorkCareer = static_cast<core::TrophyRoadUnlockFeatureType>(17);

// A step that waits for the test to finish it.
class HeldStep : public life::IFtueStep {
  public:
    // The journal is held by reference and has to outlive the step; the tests pass a fixture
    // member or a local declared before the step.
    HeldStep(int index, std::vector<int>& journal) : index_(index), journal_(journal) {}
    void Activate(std::function<void()> callback) override {
        // Written on activation, so the journal gives the order in which steps began, whether or
        // not they ended.
        journal_.push_back(index_);
        pending = std::move(callback);
    }
    void Finish() {
        auto callback = pending;  // kept, so a test can report twice
        callback();
    }
    // Public so that a test can copy the callback and call it after the runner has been destroyed.
    std::function<void()> pending;

  private:
    int index_;
    std::vector<int>& journal_;
};

// Gives each test an empty store, a fresh house index and a trophy road it can unlock features on.
// MakeRunner may be called again within a test to act out another visit to the scene; what carries
// over is the saved index.
class FtueFlowTest : public ::testing::Test {
  protected:
    FtueFlowTest() {
        // With nothing in the store, Saved() gives -1 until a first step has been written.
        Preferences::SetCurrent(Preferences::CreateInMemory());
        core::HouseIndexContainer::ResetForTests();
    }
    ~FtueFlowTest() override {
        // The runner goes first, while the scene objects it may point to and the current
        // Preferences still exist.
        runner_.reset();
        platform::SceneManager::Reset();
        core::HouseIndexContainer::ResetForTests();
        Preferences::SetCurrent(nullptr);
    }

    // Five steps, the third being the real event button (with no HUD to point at, it ends at once).
    void MakeRunner(std::shared_ptr<ui::ScreenManager> screens = nullptr) {
        // These raw pointers belong to the previous runner's steps, which go when runner_ is
        // replaced below.
        steps_.clear();
        FtueFlowRunner::Steps list;
        for (int i = 0; i < 5; ++i) {
            if (i == 2) {
                // Keeps positions in steps_ equal to step indexes. Entry 2 is null and must not be
                // used, which is why the tests loop over 0, 1, 3 and 4.
                steps_.push_back(nullptr);
                list.push_back(std::make_shared<tutorials::TutorialGoButton>());
            } else {
                auto step = std::make_shared<HeldStep>(i, journal_);
                // Not an owner: the pointer is good only while the runner holds the list.
                steps_.push_back(step.get());
                list.push_back(step);
            }
        }
        // The trophy road is shared with the fixture, so a test can unlock a feature before or
        // after the runner is built.
        runner_ = std::make_unique<FtueFlowRunner>(list, std::move(screens), trophyRoad_);
    }
    // The default of -1 tells "never written" apart from a saved index of 0.
    static int Saved() { return Preferences::Current().GetInt(FtueFlowRunner::kStepKey, -1); }

    // Declared first, so it is destroyed last, after the runner and the trophy road.
    platform::FrameLoop loop_;
    std::vector<int> journal_;
    std::vector<HeldStep*> steps_;
    std::shared_ptr<progression::TrophyRoadController> trophyRoad_ =
        std::make_shared<progression::TrophyRoadController>();
    std::unique_ptr<FtueFlowRunner> runner_;
};

// Counts the transactions the store writes.
class CountingBackend final : public platform::IPreferencesBackend {
  public:
    std::vector<platform::PreferenceEntry> ReadAll() override { return {}; }
    // Drops the changes and reports success. Since ReadAll gives nothing back either, the values
    // that Saved() reads in this test are the ones Preferences holds in memory.
    bool Write(bool, std::span<const platform::PreferenceChange>) override {
        ++writes;
        return true;
    }
    int writes = 0;
};

// Steps that end inside Activate follow one another within a single Run call, and the runner is
// expected to save once for the whole chain instead of once per step.
TEST_F(FtueFlowTest, StepsThatEndAtOnceAreWrittenInOneTransaction) {
    auto backend = std::make_shared<CountingBackend>();
    // Replaces the in-memory store before the runner exists, so the writes of the run are the ones
    // counted.
    Preferences::SetCurrent(std::make_shared<Preferences>(backend));
    std::vector<int> journal;
    auto held = std::make_shared<HeldStep>(3, journal);
    FtueFlowRunner::Steps list = {std::make_shared<tutorials::TutorialGoButton>(),
                                  std::make_shared<tutorials::TutorialGoButton2>(),
                                  std::make_shared<tutorials::TutorialGoButton>(), held};
    runner_ = std::make_unique<FtueFlowRunner>(list, nullptr, trophyRoad_);
    runner_->Run({});
    // Indexes 0, 1 and 2 have ended, so the saved value is the index of the held step, the next
    // one to play.
    EXPECT_EQ(Saved(), 3);
    EXPECT_EQ(backend->writes, 1);  // three steps, one transaction
    held->Finish();                 // a step that ends later is written at once
    EXPECT_EQ(Saved(), 4);
    EXPECT_EQ(backend->writes, 2);
}

TEST_F(FtueFlowTest, PlaysTheStepsInOrderSavingTheIndexAfterEach) {
    MakeRunner();
    int done = 0;
    runner_->Run([&] { ++done; });
    EXPECT_EQ(journal_, std::vector<int>{0});
    EXPECT_EQ(Saved(), -1);  // nothing is written before a step is done
    // Step 2 is left out: it is the event button, which has no HeldStep to finish.
    for (int i : {0, 1, 3, 4}) {
        EXPECT_FALSE(runner_->IsCompleted());
        EXPECT_EQ(done, 0);
        steps_[static_cast<size_t>(i)]->Finish();
        // The saved index is that of the next step to play. Finishing step 0 saves 1; finishing
        // step 1 starts step 2, which ends within the same call, so 3 is saved; finishing 3 and 4
        // saves 4 and 5.
        EXPECT_EQ(Saved(), i == 1 ? 3 : i + 1);  // the event button finished on its own
        EXPECT_FALSE(Preferences::Current().HasUnsavedChanges()) << "flushed after step " << i;
    }
    EXPECT_EQ(journal_, (std::vector<int>{0, 1, 3, 4}));
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(runner_->IsCompleted());
}

TEST_F(FtueFlowTest, AStepReportingTwiceDoesNotSkipTheNext) {
    MakeRunner();
    runner_->Run(nullptr);
    steps_[0]->Finish();
    // If this second report counted, step 1 would be passed over, the event button would end at
    // once, and the journal would read 0, 1, 3.
    steps_[0]->Finish();
    EXPECT_EQ(journal_, (std::vector<int>{0, 1}));
    EXPECT_EQ(Saved(), 1);
}

TEST_F(FtueFlowTest, AnInterruptedStepPlaysAgainOnTheNextVisit) {
    MakeRunner();
    runner_->Run(nullptr);
    steps_[0]->Finish();
    // Copied before the reset, because steps_[1] may dangle once the runner and its list are gone.
    std::function<void()> stale = steps_[1]->pending;
    runner_.reset();  // the scene is left during step 1
    stale();          // and the step reports afterwards
    // Still the value saved when step 0 ended. Had the late report counted, step 1 would be
    // skipped on the next visit.
    EXPECT_EQ(Saved(), 1);

    journal_.clear();
    MakeRunner();
    runner_->Run(nullptr);
    EXPECT_EQ(journal_, std::vector<int>{1});
}

TEST_F(FtueFlowTest, ResumingPastTheEventButtonShowsTheGameScreenFirst) {
    auto& manager = GameObject::Create("Screens").AddComponent<ui::ScreenManager>();
    manager.Construct();
    auto& screen = platform::UiFactory::CreateNode("GameScreen").gameObject().AddComponent<ui::GameScreen>();
    manager.screens = {&screen};
    // The aliasing constructor with an empty owner gives a shared_ptr that points to the manager
    // without owning it. The scene object keeps ownership, and the manager must outlive the
    // runner.
    auto screens = std::shared_ptr<ui::ScreenManager>(std::shared_ptr<void>{}, &manager);

    // The event button has index 2, so 1 is a resume before it and 3 the first resume past it.
    for (int saved : {1, 3}) {
        Preferences::Current().SetInt(FtueFlowRunner::kStepKey, saved);
        // Each round begins with no screen shown; otherwise a screen left from an earlier round
        // could be taken for one the runner showed.
        manager.HideCurrentScreen(true);
        journal_.clear();
        MakeRunner(screens);
        runner_->Run(nullptr);
        EXPECT_EQ(journal_, std::vector<int>{saved});
        // Before the event button the HUD is the steps' business; past it, the runner shows it.
        EXPECT_EQ(manager.CurrentScreen() == &screen, saved == 3) << "saved index " << saved;
    }
}

TEST_F(FtueFlowTest, ASequenceAlreadyDoneCallsBackAtOnce) {
    // Five is the length of MakeRunner's list, one past the last index, so there is no step left
    // to play.
    Preferences::Current().SetInt(FtueFlowRunner::kStepKey, 5);
    MakeRunner();
    int done = 0;
    runner_->Run([&] { ++done; });
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(journal_.empty());
}

// One state of the game and the expected answer of IsCompleted. The saved index is measured
// against MakeRunner's five steps.
struct CompletedCase {
    int houseIndex;
    int savedIndex;
    bool workCareer;
    bool completed;
};

class FtueCompletedTest : public FtueFlowTest, public ::testing::WithParamInterface<CompletedCase> {};

TEST_P(FtueCompletedTest, IsCompletedOutsideTheFirstHouseWhenAllDoneOrWithTheWorkCareer) {
    const CompletedCase& c = GetParam();
    core::HouseIndexContainer::Instance().SetHouseIndex(c.houseIndex);
    Preferences::Current().SetInt(FtueFlowRunner::kStepKey, c.savedIndex);
    // Unlocked before the runner is built, which covers a returning player; the early-ending test
    // further down unlocks it afterwards.
    if (c.workCareer) trophyRoad_->UnlockFeature(kWorkCareer);
    MakeRunner();
    EXPECT_EQ(runner_->IsCompleted(), c.completed);
    EXPECT_EQ(Saved(), c.savedIndex);  // never rewritten by the check
}

// In house 0 the index decides: 4 leaves the last step to play, 5 means all are done. House 1
// counts as completed even at index 0, and the work career completes the sequence at index 2.
INSTANTIATE_TEST_SUITE_P(Cases, FtueCompletedTest,
                         ::testing::Values(CompletedCase{0, 0, false, false},
                                           CompletedCase{0, 4, false, false},
                                           CompletedCase{0, 5, false, true}, CompletedCase{1, 0, false, true},
                                           CompletedCase{0, 2, true, true}));

TEST_F(FtueFlowTest, RoomBuyingOpensOnceTheRoomUnlockStepIsDone) {
    // The saved index names the next step, so 7 means the step at index 7 is still to play and 8
    // that it has ended. The check is static and needs no runner, only the stored value.
    for (auto [saved, unlocked] : {std::pair{0, false}, {7, false}, {8, true}, {12, true}}) {
        Preferences::Current().SetInt(FtueFlowRunner::kStepKey, saved);
        EXPECT_EQ(FtueFlowRunner::IsBuyRoomUnlocked(), unlocked) << "saved index " << saved;
    }
}

// The work career ends the sequence at whatever step it stood; room buying must open with it, or a player
// past the sequence could never buy a room in the first house.
TEST_F(FtueFlowTest, RoomBuyingOpensWhenTheWorkCareerEndsTheSequenceEarly) {
    Preferences::Current().SetInt(FtueFlowRunner::kStepKey, 3);
    MakeRunner();
    // Index 3 is below the threshold of 8, so the index alone cannot open room buying here.
    ASSERT_FALSE(FtueFlowRunner::IsBuyRoomUnlocked());
    // The unlock comes after the runner was built, so a runner that looked at the trophy road only
    // in its constructor would fail the next check.
    trophyRoad_->UnlockFeature(core::TrophyRoadUnlockFeatureType::WorkCareer);
    EXPECT_TRUE(runner_->IsCompleted());
    EXPECT_TRUE(FtueFlowRunner::IsBuyRoomUnlocked());
}

// Counts the openings of room buying and what the sequence had saved by then.
class RecordingRoomsBuilding : public IRoomsBuildingUnlocker {
  public:
    // Reads the saved index at the moment of the call, which shows whether buying opened before or
    // after the runner saved its progress.
    void UnlockRoomsBuilding() override { savedIndexAtUnlock.push_back(FtueFlowRunner::SavedIndex()); }
    std::vector<int> savedIndexAtUnlock;
};

TEST_F(FtueFlowTest, TheRoomStepOpensRoomBuyingOnceBeforeTheSequenceMovesPastIt) {
    // Index 1 is the room step in the three-step list below, so the step before it must not play.
    Preferences::Current().SetInt(FtueFlowRunner::kStepKey, 1);
    auto rooms = std::make_shared<RecordingRoomsBuilding>();
    auto before = std::make_shared<HeldStep>(0, journal_);
    auto after = std::make_shared<HeldStep>(2, journal_);
    FtueFlowRunner runner({before, std::make_shared<tutorials::TutorialRoomUnlock>(rooms), after}, nullptr,
                          trophyRoad_);
    runner.Run(nullptr);
    // Resumed at the room step: buying opens while the step is still the one to play, then the next runs.
    EXPECT_EQ(rooms->savedIndexAtUnlock, std::vector<int>{1});
    EXPECT_EQ(journal_, std::vector<int>{2});
    EXPECT_EQ(Saved(), 2);
}

TEST_F(FtueFlowTest, TheCreatePersonStepStartsTheFamilyFromTheMainSetup) {
    auto setup = std::make_shared<people::PeopleSetupDataContainer>();
    // An age the test picks itself, so that finding it on the created person shows that the main
    // setup was used.
    setup->MainPersonSetupData.personMainData.age = 21;
    // The instance is process-wide, so it has to be in place before the runner activates the
    // create step.
    people::PeopleSetupDataContainer::SetInstanceForTests(setup);
    auto store = std::make_shared<people::AllPeopleDataContainer>();
    store->Setup();

    // The real first two steps: the person is created, then the sequence goes on.
    std::vector<int> journal;
    auto create = std::make_shared<tutorials::TutorialCreatePerson>(store);
    auto next = std::make_shared<HeldStep>(1, journal);
    FtueFlowRunner runner({create, next}, nullptr, trophyRoad_);
    runner.Run(nullptr);
    EXPECT_EQ(journal, std::vector<int>{1});
    EXPECT_EQ(Saved(), 1);

    // The person survives a reload of the store.
    store->Setup();
    ASSERT_TRUE(store->HasPersonId(create->CreatedPersonId()));
    EXPECT_EQ(store->GetPersonDataContainer(create->CreatedPersonId())->AllPersonData()->personMainData->age,
              21);
    // The fixture's destructor does not touch this instance, so the test clears it for the tests
    // that follow.
    people::PeopleSetupDataContainer::ResetForTests();
}

// The event flag of the event controller, set by the test.
class FakeGraphActivity final : public core::IGraphActivity {
  public:
    const platform::ReadOnlyReactiveProperty<bool>& IsGraphActive() const override { return active; }
    // Public so the test can raise and drop the flag; IsGraphActive hands out a reference to this
    // same member, so listeners see the changes.
    platform::ReactiveProperty<bool> active{false};
};

// The event button's step: the first event played from its start costs nothing, the next one does.
TEST_F(FtueFlowTest, TheEventButtonStepMakesTheFirstEventFreeUntilItHasEnded) {
    auto energy = std::make_shared<progression::EnergyController>();
    auto graphs = std::make_shared<FakeGraphActivity>();
    const int cost = energy->EnergyPerStory();
    // With a cost of 0 a free story could not be told from a paid one, and the checks below would
    // prove nothing.
    ASSERT_GT(cost, 0);
    auto step = std::make_shared<tutorials::TutorialGoButton>(energy, graphs);
    std::vector<int> journal;
    auto next = std::make_shared<HeldStep>(1, journal);
    FtueFlowRunner runner({step, next}, nullptr, trophyRoad_);
    runner.Run(nullptr);
    EXPECT_EQ(journal, std::vector<int>{1}) << "the sequence goes on";
    EXPECT_EQ(energy->StoryCost(), 0) << "free from the step's start";
    graphs->active.SetValue(true);
    EXPECT_EQ(energy->StoryCost(), 0) << "and while its first event plays";
    graphs->active.SetValue(false);
    EXPECT_EQ(energy->StoryCost(), cost) << "paid again once that event has ended";
    EXPECT_FALSE(step->IsFreeStoryOn());
    // A second event from start to end must not bring the free story back.
    graphs->active.SetValue(true);
    graphs->active.SetValue(false);
    EXPECT_EQ(energy->StoryCost(), cost);
}

TEST_F(FtueFlowTest, LeavingTheSceneBeforeTheFreeEventEndedEndsTheFreeStory) {
    auto energy = std::make_shared<progression::EnergyController>();
    auto graphs = std::make_shared<FakeGraphActivity>();
    auto step = std::make_shared<tutorials::TutorialGoButton>(energy, graphs);
    // Called without a runner and with an empty callback, which the step has to accept.
    step->Activate(nullptr);
    graphs->active.SetValue(true);
    ASSERT_EQ(energy->StoryCost(), 0);
    // Drops the last reference, so the step's destructor runs while the event is still active;
    // that is where the free story has to end.
    step.reset();  // the house scene goes, and its steps with it
    EXPECT_EQ(energy->StoryCost(), energy->EnergyPerStory());
    graphs->active.SetValue(false);  // nothing listens any more
    EXPECT_EQ(energy->StoryCost(), energy->EnergyPerStory());
}

}  // namespace
}  // namespace hw::life
