/*
 * Sends people through live actions on furniture in a small simulated scene and checks states,
 * callbacks and end positions. A shared fixture builds the floor, a person and pieces carrying
 * animation actions; a test starts an action through the person's live action controller, lets
 * simulated time pass with Run, then reads the action, the controller and the recorded states.
 * Time passes only inside Run, so whatever is checked right after a call without a Run in between
 * has happened within that call. The scene, the walkable floor, the log sinks and the current
 * preferences are global, so they are detached or cleared after use. Parameterized suites cover
 * durations, steps that lack an argument, and age ranges.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "house/rooms/InteractiveObject.h"
#include "people/household/PersonSetupData.h"
#include "people/person/ActionAgeCondition.h"
#include "people/person/BaseActionCondition.h"
#include "people/person/BasePreparePersonToAction.h"
#include "people/person/NotForHouseSimulationActionsContainer.h"
#include "people/person/Person.h"
#include "people/person/PersonAnimationAction.h"
#include "people/person/PersonAnimationController.h"
#include "people/person/PersonLiveActionController.h"
#include "people/person/PersonMovementController.h"
#include "people/person/PersonWorkTaskAction.h"
#include "people/records/AllPeopleDataContainer.h"
#include "people/records/AllPersonData.h"
#include "platform/engine/ClipPlayer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/NavMesh.h"
#include "platform/engine/NavMeshAgent.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"

using namespace hw::people;
using hw::platform::GameObject;
using hw::platform::Quaternion;
using hw::platform::Vector3;

namespace {

// Keeps only the message text of each entry. Tests hold it through a shared pointer and remove it
// from the log before comparing, so the lines outlive the registration and later messages don't
// get in.
class LogLines final : public hw::platform::ILogSink {
  public:
    void Write(const hw::platform::LogEntry& entry) override { lines.push_back(entry.message); }
    std::vector<std::string> lines;
};

// Refuses everybody.
class NobodyCondition final : public BaseActionCondition {
  public:
    bool CanProcess(const Person*) const override { return false; }
    std::string UnProcessReasonMessage() const override { return "no"; }
};

// A person on a walkable floor 20 x 20 that walks at 2 per second, and furniture to use.
class LiveActionsTest : public ::testing::Test {
  protected:
    LiveActionsTest() {
        // The points the tests use stay within 10 of the origin on x and z, so there is floor
        // under each walk.
        hw::platform::NavMesh::SetData(hw::platform::NavMeshData({{-10, -10, 10, 10, 0}}));
        person_ = &MakePerson("Ann", 1);
    }
    ~LiveActionsTest() override {
        // One more frame runs while the people, the pieces and the floor still exist. The scene is
        // emptied before the floor is cleared, so no person is left in the scene without a floor.
        loop_.RunFrames(1, 0.02);
        hw::platform::SceneManager::Reset();
        hw::platform::NavMesh::Clear();
    }

    // Controllers are attached, wired and listed in personControllers before Initialize, which
    // therefore gets a complete person. The id is the link to stored data: the age tests pass the
    // id that the people container returned, while the others use a plain number.
    Person& MakePerson(const char* name, int id) {
        GameObject& root = GameObject::Create(name);
        Person& person = root.AddComponent<Person>();
        auto& agent = root.AddComponent<hw::platform::NavMeshAgent>();
        agent.SetEnabled(false);
        // This speed sets the timing of the tests: a move point 4 away takes 2 s to reach, one 8
        // away takes 4 s.
        agent.SetSpeed(2);
        auto& animation = root.AddComponent<PersonAnimationController>();
        animation.animationPlayer = &root.AddComponent<hw::platform::ClipPlayer>();
        auto& movement = root.AddComponent<PersonMovementController>();
        movement.navmeshAgent = &agent;
        auto& live = root.AddComponent<PersonLiveActionController>();
        person.personControllers = {&animation, &movement, &live};
        person.Initialize(id, false);
        return person;
    }

    // A piece with one interactive object: its actions have their move point at `at`, facing +z, and
    // are done on the piece 1 further on.
    hw::house::InteractiveObject& MakePiece(Vector3 at, int actions = 1) {
        // All actions of a piece share one move point, one assign point and one interactive
        // object. Two actions therefore compete for the same object, which the house simulation
        // test relies on.
        GameObject& spot = GameObject::Create("Piece");
        auto& interactive = spot.AddComponent<hw::house::InteractiveObject>();
        GameObject& move = GameObject::Create("MovePoint", &spot.transform());
        move.transform().SetPosition(at);
        GameObject& assign = GameObject::Create("AssignPoint", &spot.transform());
        // The person is here while the action is active and back at the move point after it ends.
        // With `at` = {4, 0, 0} that means {4, 0, 1} during the action, which lets a test tell the
        // two phases apart by position.
        assign.transform().SetPosition(at + Vector3{0, 0, 1});
        for (int i = 0; i < actions; ++i) {
            auto& action = spot.AddComponent<PersonAnimationAction>();
            action.movePoint = &move.transform();
            action.assignPoint = &assign.transform();
            action.SetupInteractiveObject(&interactive);
        }
        return interactive;
    }
    static PersonAnimationAction& ActionOf(hw::house::InteractiveObject& piece, int index = 0) {
        // The index must be below the number of actions given to MakePiece. The returned reference
        // lives only as long as the piece.
        return *piece.GetComponents<PersonAnimationAction>()[static_cast<std::size_t>(index)];
    }
    PersonLiveActionController& Live(const Person& person) const {
        // Dereferences the lookup directly, so the person must have this controller, as those from
        // MakePerson do.
        return *person.GetPersonController<PersonLiveActionController>();
    }
    // Records every state the action passes through.
    void Watch(BaseLiveAction& action) {
        // Subscribing also reports the state held at that moment, so the first entry of states_ is
        // Available before anything is started. Expected lists and indexes into states_ have to
        // count it.
        watches_.push_back(
            action.ActionState().Subscribe([this](ActionState state) { states_.push_back(state); }));
    }
    // Time advances in frames of 0.05 s, so an end or an arrival can fall a frame off the exact
    // second. The checks leave room for that.
    void Run(double seconds) { loop_.RunFor(seconds, 0.05); }

    hw::platform::FrameLoop loop_;
    Person* person_ = nullptr;
    std::vector<ActionState> states_;
    // Declared after states_, so the subscriptions are destroyed first. A state reported while the
    // destructor clears the scene still finds a living vector to go into.
    std::vector<hw::platform::Subscription> watches_;
};

// --- an action's life --------------------------------------------------------------------------------------

TEST_F(LiveActionsTest, AnActionGoesComingActiveCompletedDisposedAndThePersonEndsOnTheMovePoint) {
    // The person starts at the origin, so the walk takes 2 s and the action 3 s more. At 2.5 s
    // about 0.5 of 3 s is done, a progress near 0.17; at 5.5 s everything is over.
    hw::house::InteractiveObject& piece = MakePiece({4, 0, 0});
    PersonAnimationAction& action = ActionOf(piece);
    Watch(action);
    int done = 0;
    Live(*person_).DoAction(&action, false, 3, [&] { ++done; });
    // No frame has run yet: DoAction itself claims the action for the person, before the walk has
    // got anywhere.
    EXPECT_EQ(Live(*person_).CurrentAction().Value(), &action);
    EXPECT_EQ(action.ActivePerson(), person_);
    Run(2.5);  // a 2 s walk, then on the piece
    EXPECT_EQ(action.ActionState().Value(), ActionState::Active);
    EXPECT_LT(Vector3::Distance(person_->transform().position(), {4, 0, 1}), 1e-3f);
    EXPECT_GT(action.ActionProgress(), 0.0f);
    EXPECT_LT(action.ActionProgress(), 0.5f);
    Run(3);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Live(*person_).CurrentAction().Value(), nullptr);
    EXPECT_EQ(action.ActivePerson(), nullptr);
    EXPECT_LT(Vector3::Distance(person_->transform().position(), {4, 0, 0}), 1e-3f);
    // Disposed is only passed through. The action goes back to Available in the end, which is what
    // lets it be used again.
    const std::vector<ActionState> expected = {ActionState::Available, ActionState::Coming,
                                               ActionState::Active,    ActionState::Completed,
                                               ActionState::Disposed,  ActionState::Available};
    EXPECT_EQ(states_, expected);
}

// A walk stopped by someone else (a scripted event taking the person, a teleport) tells the action, which
// lets the person go, so the controller's chain goes on instead of waiting for an arrival that never comes.
TEST_F(LiveActionsTest, AWalkThatIsStoppedDisposesItsActionAndTheCallbackRuns) {
    // Far enough for a 4 s walk, so after 1 s the person is still on the way and the action is
    // Coming.
    hw::house::InteractiveObject& piece = MakePiece({8, 0, 0});
    PersonAnimationAction& action = ActionOf(piece);
    Watch(action);
    int done = 0;
    Live(*person_).DoAction(&action, false, 3, [&] { ++done; });
    Run(1);
    auto* movement = person_->GetPersonController<PersonMovementController>();
    ASSERT_TRUE(movement->IsMovementActive());
    // The callback is expected without another frame, so the stop must reach the action and the
    // controller inside this call.
    movement->Dispose();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Live(*person_).CurrentAction().Value(), nullptr);
    EXPECT_EQ(action.ActionState().Value(), ActionState::Available);
    // Index 2 follows the initial Available and Coming: the action was never Active, because the
    // person did not arrive.
    EXPECT_EQ(states_[2], ActionState::Disposed);
    // The controller's own stop is no stranger's: no callback, the action is simply free.
    Live(*person_).DoAction(&action, false, 3, [&] { ++done; });
    Run(1);
    Live(*person_).StopCurrentLiveAction();
    // Still 1 from the first walk: the second callback was dropped, although the movement ended
    // halfway both times. What differs is who stopped it.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(action.ActionState().Value(), ActionState::Available);
    EXPECT_FALSE(movement->IsMovementActive());
}

TEST_F(LiveActionsTest, AStoppedOrReplacedWalkCallsItsStopAndAnArrivalDoesNot) {
    auto* movement = person_->GetPersonController<PersonMovementController>();
    int arrived = 0, stopped = 0;
    // Both callbacks count into shared totals, so the sums show that each walk reports one ending,
    // an arrival or a stop, and not both.
    const auto walk = [&](Vector3 to) {
        movement->Move(
            false, to, Quaternion::Identity(), [&] { ++arrived; }, [&] { ++stopped; });
    };
    walk({6, 0, 0});
    Run(0.5);
    // After 0.5 s the person is about 1 along x, so 7 remain to the new target. That takes 3.5 s,
    // well within the 5 s run below.
    walk({-6, 0, 0});  // replaces the first walk
    // The first walk's stop is called from within the second Move, before any frame runs.
    EXPECT_EQ(stopped, 1);
    Run(5);
    EXPECT_EQ(arrived, 1);
    EXPECT_EQ(stopped, 1);
    // The walk has already reported its arrival, so disposing now must not report a stop for it as
    // well.
    movement->Dispose();  // nothing under way
    EXPECT_EQ(stopped, 1);
}

// Whoever removes a piece (a room stage, the end of the house scene) leaves nobody waiting on it.
TEST_F(LiveActionsTest, AnActionOnAPieceThatIsRemovedEndsDisposedAndThePersonCarriesOn) {
    hw::house::InteractiveObject& piece = MakePiece({2, 0, 0});
    hw::house::InteractiveObject& next = MakePiece({-2, 0, 0});
    PersonAnimationAction& action = ActionOf(piece);
    Watch(action);
    bool handedOn = false;
    // The 30 s are far longer than the test waits, so only the removal can end this action. The
    // callback starts the next action from inside the controller's own ending of the old one. The
    // controller must not clear its current action after the callback, or it would wipe out the
    // one just started.
    Live(*person_).DoAction(&action, false, 30, [&] {
        handedOn = true;
        Live(*person_).DoAction(&ActionOf(next), false, 1, nullptr);
    });
    Run(2);
    ASSERT_EQ(action.ActionState().Value(), ActionState::Active);
    // From here on `piece` and `action` must not be used. The checks read the recorded states and
    // the other piece instead.
    GameObject::Destroy(&piece.gameObject());
    Run(0.1);
    EXPECT_TRUE(handedOn);
    // There is no Completed here: a removed piece ends its action by disposal, yet the callback
    // runs as it does after a normal end.
    const std::vector<ActionState> expected = {ActionState::Available, ActionState::Coming,
                                               ActionState::Active, ActionState::Disposed,
                                               ActionState::Available};
    EXPECT_EQ(states_, expected);
    EXPECT_EQ(Live(*person_).CurrentAction().Value(), &ActionOf(next));
    // About 4 units of walking take 2 s and the action takes 1 s, so 4 s are enough.
    Run(4);
    EXPECT_EQ(Live(*person_).CurrentAction().Value(), nullptr);
}

TEST_F(LiveActionsTest, AResumedActionFinishesTheTimeLeftAtThePauseThroughItsOwnCallback) {
    // The move point is where the person already stands, so no walking time enters the sums below.
    hw::house::InteractiveObject& piece = MakePiece({0, 0, 0});
    PersonAnimationAction& action = ActionOf(piece);
    int done = 0;
    Live(*person_).DoAction(&action, false, 4, [&] { ++done; });
    Run(1);
    Live(*person_).PauseCurrentAction();
    EXPECT_EQ(action.ActionState().Value(), ActionState::Paused);
    EXPECT_EQ(Live(*person_).CurrentAction().Value(), &action);  // simulation stays off for the person
    // Of 4 s, 1 s has been played. The tolerance is one frame of 0.05 s and a little for rounding.
    EXPECT_NEAR(action.RemainDuration(), 3, 0.06);
    // Far more than the 3 s left: a paused action's time must stand still.
    Run(10);
    EXPECT_EQ(done, 0);
    Live(*person_).TrySimulateActionAfterPause();
    EXPECT_FALSE(Live(*person_).HasPausedAction());
    // 1 s before the pause and 2.5 s after it make 3.5 of 4 s, so the action must still be
    // running. The next second takes it past the end. Starting over with the full 4 s would fail
    // the last check, as only 3.5 s pass after the resume.
    Run(2.5);
    EXPECT_EQ(done, 0);
    Run(1);
    EXPECT_EQ(done, 1);
}

TEST_F(LiveActionsTest, PausingAgainKeepsOnlyTheNewerActionAndTheOlderCallbackNeverRuns) {
    hw::house::InteractiveObject& first = MakePiece({0, 0, 0});
    hw::house::InteractiveObject& second = MakePiece({0, 0, 0});
    int firstDone = 0, secondDone = 0;
    Live(*person_).DoAction(&ActionOf(first), false, 2, [&] { ++firstDone; });
    // The controller keeps one paused action. Pausing the second one below pushes the first out,
    // which goes back to Available for others while its callback is discarded.
    Live(*person_).PauseCurrentAction();
    Live(*person_).DoAction(&ActionOf(second), false, 2, [&] { ++secondDone; });
    Live(*person_).PauseCurrentAction();
    EXPECT_EQ(ActionOf(first).ActionState().Value(), ActionState::Available);
    EXPECT_EQ(ActionOf(second).ActionState().Value(), ActionState::Paused);
    Live(*person_).TrySimulateActionAfterPause();
    // Longer than the 2 s of either action, so a first action that was wrongly kept would have had
    // time to finish too.
    Run(3);
    EXPECT_EQ(firstDone, 0);
    EXPECT_EQ(secondDone, 1);
}

TEST_F(LiveActionsTest, OnePersonOnAnObjectKeepsHouseSimulationOffAllItsActions) {
    hw::house::InteractiveObject& bed = MakePiece({3, 0, 0}, 2);
    Person& ben = MakePerson("Ben", 2);
    PersonAnimationAction& sleep = ActionOf(bed, 0);
    PersonAnimationAction& read = ActionOf(bed, 1);
    // The second argument tells a player's order (true) from house simulation (false). This check
    // shows that the object is open to simulation before anyone uses it.
    EXPECT_TRUE(read.IsActionAvailableForPerson(&ben, false));
    Live(*person_).DoAction(&sleep, false, 10, nullptr);
    // The walk of 3 units takes 1.5 s, so the second round finds the action active. Occupation
    // counts from the moment the person sets off, not from the arrival.
    for (double t : {0.0, 2.0}) {  // coming, then active
        Run(t);
        EXPECT_FALSE(read.IsActionAvailableForPerson(&ben, false));
        EXPECT_TRUE(read.IsActionAvailableForPerson(&ben, true));  // the player may still order it
    }
    // A pause is stricter than a running action: it closes the object's other action to the
    // player's order as well, not only to simulation.
    Live(*person_).PauseCurrentAction();
    EXPECT_FALSE(read.IsActionAvailableForPerson(&ben, false));
    EXPECT_FALSE(read.IsActionAvailableForPerson(&ben, true));
    EXPECT_FALSE(sleep.IsActionAvailableForPerson(&ben, true));  // a paused action is nobody's
    // The pause is dropped first and the current action stopped after it. Once both are gone the
    // object is open to simulation again.
    Live(*person_).ClearPausedAction();
    Live(*person_).StopCurrentLiveAction();
    EXPECT_TRUE(read.IsActionAvailableForPerson(&ben, false));
}

TEST_F(LiveActionsTest, ConditionsAndTheExcludedSetRefuseAnAction) {
    hw::house::InteractiveObject& piece = MakePiece({0, 0, 0});
    PersonAnimationAction& action = ActionOf(piece);
    {
        // The set lives only in this block, so the condition check further down runs without it.
        // Being in the set keeps simulation away but leaves the player free to order the action.
        NotForHouseSimulationActionsContainer excluded;
        excluded.AddLiveAction(&action);
        EXPECT_FALSE(action.IsActionAvailableForPerson(person_, false));
        EXPECT_TRUE(action.IsActionAvailableForPerson(person_, true));
    }
    auto& nobody = piece.gameObject().AddComponent<NobodyCondition>();
    action.conditions.push_back(&nobody);
    const BaseActionCondition* failed = nullptr;
    // Asked as a player's order, which the excluded set did not refuse above, so the refusal comes
    // from the condition. The out pointer names the condition that refused, so a caller can show
    // its reason.
    EXPECT_FALSE(action.IsActionAvailableForPerson(person_, true, &failed));
    EXPECT_EQ(failed, &nobody);
}

// --- durations ---------------------------------------------------------------------------------------------

struct DurationCase {
    // Becomes part of the test's name, so it must be unique in the suite and hold only letters,
    // digits and underscores.
    const char* name;
    PersonLiveActionController::ActionPlayType type;
    float seconds;
    const char* logged;  // "" for nothing
};

class LiveActionDurationTest : public ::testing::TestWithParam<DurationCase> {};

TEST_P(LiveActionDurationTest, EachPlayTypeHasItsDuration) {
    const DurationCase& c = GetParam();
    auto sink = std::make_shared<LogLines>();
    hw::platform::Log::AddSink(sink);
    // An exact comparison is right here, as the values are fixed constants and no arithmetic comes
    // between.
    EXPECT_EQ(PersonLiveActionController::GetActionDuration(c.type), c.seconds);
    hw::platform::Log::RemoveSink(sink);
    if (*c.logged) {
        // Compares the whole list, so a second message would fail the test as well.
        EXPECT_EQ(sink->lines, std::vector<std::string>{c.logged});
    } else {
        EXPECT_TRUE(sink->lines.empty());
    }
}

using Play = PersonLiveActionController::ActionPlayType;
// NightSleep gets the largest float, so its time does not run out in practice. The last two types
// have no duration of their own: they yield 0 and log the name of the type, which keeps an
// unsupported value visible.
INSTANTIATE_TEST_SUITE_P(PlayTypes, LiveActionDurationTest,
                         ::testing::Values(DurationCase{"HouseSimulation", Play::HouseSimulation, 10, ""},
                                           DurationCase{"Interactive", Play::Interactive, 8, ""},
                                           DurationCase{"NightSleep", Play::NightSleep,
                                                        std::numeric_limits<float>::max(), ""},
                                           DurationCase{"LiveBalanceInteract", Play::LiveBalanceInteract, 0,
                                                        "unknown case: LiveBalanceInteract"},
                                           DurationCase{"None", Play::None, 0, "unknown case: None"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// --- animation steps ---------------------------------------------------------------------------------------

// A fridge door that a pause or a stop catches mid-swing is closed at once.
TEST_F(LiveActionsTest, AFridgeDoorIsLeftClosedWhenTheActionIsPausedMidSwing) {
    hw::house::InteractiveObject& fridge = MakePiece({0, 0, 0});
    GameObject& door = GameObject::Create("Door", &fridge.transform());
    auto& step = fridge.gameObject().AddComponent<FridgePreparePersonToAction>();
    step.targetObject = &door.transform();
    // The swing takes 1 s, so the pause after 0.5 s catches the door halfway between 90 and 0
    // degrees about y. Closed is 0 degrees.
    step.durationOfState = 1;
    step.startRotation = {0, 90, 0};
    step.endRotation = {0, 0, 0};
    PersonAnimationAction& action = ActionOf(fridge);
    action.preparePersonToAction = &step;
    Live(*person_).DoAction(&action, false, 5, nullptr);
    Run(0.5);
    // Makes sure the door really is open at this point; otherwise the closed check below would
    // prove nothing.
    EXPECT_GT(door.transform().localRotation().EulerAngles().y, 10.0f);
    Live(*person_).PauseCurrentAction();
    EXPECT_LT(Quaternion::Dot(door.transform().localRotation(), Quaternion::Identity()), 1.0001f);
    // The dot product of two unit quaternions is the cosine of half the angle between them, so
    // 0.9999 allows about 1.6 degrees. No frame runs after the pause, so the door has to snap shut
    // inside that call.
    EXPECT_GT(Quaternion::Dot(door.transform().localRotation(), Quaternion::Identity()), 0.9999f);
    // One more second shows that the interrupted swing does not go on and open the door again.
    Run(1);
    EXPECT_GT(Quaternion::Dot(door.transform().localRotation(), Quaternion::Identity()), 0.9999f);
}

// A chair step with its chair missing still seats the person, and says so.
TEST_F(LiveActionsTest, AChairStepWithoutItsChairStillPlaysAndLogs) {
    hw::house::InteractiveObject& seat = MakePiece({0, 0, 0});
    // The step's targetObject is left unset on purpose; the action itself has its points and can
    // still be carried out.
    auto& step = seat.gameObject().AddComponent<ChairPreparePersonToAction>();
    PersonAnimationAction& action = ActionOf(seat);
    action.preparePersonToAction = &step;
    auto sink = std::make_shared<LogLines>();
    hw::platform::Log::AddSink(sink);
    int done = 0;
    Live(*person_).DoAction(&action, false, 1, [&] { ++done; });
    // There is no distance to walk, so two frames are enough to be seated and Active.
    Run(0.1);
    EXPECT_EQ(action.ActionState().Value(), ActionState::Active);
    Run(2);
    hw::platform::Log::RemoveSink(sink);
    EXPECT_EQ(done, 1);
    // Searches for the line instead of comparing the whole log, so other messages are allowed.
    EXPECT_NE(std::find(sink->lines.begin(), sink->lines.end(), "No target for chair"), sink->lines.end());
    EXPECT_LT(Vector3::Distance(person_->transform().position(), {0, 0, 0}),
              1e-3f);  // back on the move point
}

// The work system drives a task's time from outside; left alone a task never ends.
TEST_F(LiveActionsTest, AWorkTaskEndsOnlyWhenItsRemainingTimeIsSetFromOutside) {
    GameObject& spot = GameObject::Create("Desk");
    // The task has no move point, assign point or interactive object here and still becomes
    // Active.
    auto& task = spot.AddComponent<PersonWorkTaskAction>();
    int done = 0;
    // The 4 s given here do not end the task: it is still Active after the 10 s that follow.
    Live(*person_).DoAction(&task, false, 4, [&] { ++done; });
    Run(10);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(task.ActionState().Value(), ActionState::Active);
    // Takes the whole duration and the time left: 1 of 4 s left is a progress of 0.75. The exact
    // check after two frames also shows that frames take nothing off the time left, since a
    // countdown would give 0.775.
    task.SetCustomDuration(4, 1);
    Run(0.1);
    EXPECT_FLOAT_EQ(task.ActionProgress(), 0.75f);
    // No time left ends the task during the next frames, and the normal callback runs.
    task.SetCustomDuration(4, 0);
    Run(0.1);
    EXPECT_EQ(done, 1);
}

struct StepCheckCase {
    const char* name;
    // False means that a null pointer is passed for that argument.
    bool point, person;
    const char* logged;
};

// Takes the parameter through the interface class, because the fixture already derives from Test
// and must not do so twice.
class AnimationStepCheckTest : public LiveActionsTest, public ::testing::WithParamInterface<StepCheckCase> {};

TEST_P(AnimationStepCheckTest, AStepMissingWhatItNeedsLogsAndCallsBackAtOnce) {
    const StepCheckCase& c = GetParam();
    GameObject& root = GameObject::Create("Bed");
    auto& step = root.AddComponent<AnimationPreparePersonToAction>();
    auto sink = std::make_shared<LogLines>();
    hw::platform::Log::AddSink(sink);
    int called = 0;
    // No frame runs between this call and the check, so the step must call back before it returns.
    // Whoever waits for the step would otherwise be stuck when an argument is missing. The name in
    // the message is that of the object carrying the step.
    step.PrepareToAction(c.person ? person_ : nullptr, c.point ? &root.transform() : nullptr,
                         [&] { ++called; });
    hw::platform::Log::RemoveSink(sink);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(sink->lines, std::vector<std::string>{c.logged});
}

INSTANTIATE_TEST_SUITE_P(Checks, AnimationStepCheckTest,
                         ::testing::Values(StepCheckCase{"NoPoint", false, true, "No assign point for Bed"},
                                           StepCheckCase{"NoPerson", true, false, "No person for Bed"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// --- model changes -----------------------------------------------------------------------------------------

// After a model swap the kept action moves the new model's chair or door.
TEST_F(LiveActionsTest, AKeptActionTakesTheNewModelsChairOrDoor) {
    // Stands for the piece that stays in use, and `fresh` for the one that comes with the new
    // model.
    hw::house::InteractiveObject& kept = MakePiece({0, 0, 0});
    hw::house::InteractiveObject& fresh = MakePiece({0, 0, 0});
    GameObject& oldChair = GameObject::Create("OldChair");
    GameObject& newChair = GameObject::Create("NewChair");
    auto& keptStep = kept.gameObject().AddComponent<ChairPreparePersonToAction>();
    keptStep.targetObject = &oldChair.transform();
    auto& freshStep = fresh.gameObject().AddComponent<ChairPreparePersonToAction>();
    freshStep.targetObject = &newChair.transform();
    EXPECT_FALSE(ActionOf(kept).TryCopyFrom(&ActionOf(fresh)));  // no steps set on the actions yet
    ActionOf(kept).preparePersonToAction = &keptStep;
    ActionOf(fresh).preparePersonToAction = &freshStep;
    EXPECT_TRUE(ActionOf(kept).TryCopyFrom(&ActionOf(fresh)));
    // The kept step object remains in place and only its target changes, so pointers to the step
    // stay valid.
    EXPECT_EQ(keptStep.targetObject, &newChair.transform());
    auto& door = fresh.gameObject().AddComponent<FridgePreparePersonToAction>();
    // Both actions have a step now, but of different types. The copy is refused instead of giving
    // a chair step a door to move.
    ActionOf(fresh).preparePersonToAction = &door;
    EXPECT_FALSE(ActionOf(kept).TryCopyFrom(&ActionOf(fresh)));  // a chair takes no door
}

}  // namespace

namespace {

// --- age conditions ----------------------------------------------------------------------------------------

struct AgeCase {
    const char* name;
    int age;
    // Lowest and highest age, both in years. The lower bound is inclusive, as 13 passes {13, 0}.
    // An upper bound of 0 means none: 70 passes {13, 0} but not {13, 60}.
    std::pair<int, int> range;
    bool allowed;
};

class ActionAgeConditionTest : public LiveActionsTest, public ::testing::WithParamInterface<AgeCase> {};

TEST_P(ActionAgeConditionTest, OnlyPeopleOfTheAgeRangeTakeTheAction) {
    const AgeCase& c = GetParam();
    // Set before the container is set up, so whatever is kept through Preferences during the test
    // stays in memory.
    hw::platform::Preferences::SetCurrent(hw::platform::Preferences::CreateInMemory());
    AllPeopleDataContainer store;
    store.Setup();
    auto data = std::make_shared<AllPersonData>(PersonSetupData{});
    // The age is set before the person is added. The id returned by AddNewPerson is the only tie
    // between the scene's person and this data, and the condition needs it to find the age.
    data->personMainData->age = c.age;
    Person& person = MakePerson("Kid", store.AddNewPerson(data));
    hw::house::InteractiveObject& computer = MakePiece({0, 0, 0});
    auto& age = computer.gameObject().AddComponent<ActionAgeCondition>();
    age.minMaxAge = c.range;
    ActionOf(computer).conditions.push_back(&age);
    const BaseActionCondition* failed = nullptr;
    EXPECT_EQ(ActionOf(computer).IsActionAvailableForPerson(&person, true, &failed), c.allowed);
    // An allowed action leaves the out pointer null, which is why the reason is read only in the
    // refused cases.
    EXPECT_EQ(failed, c.allowed ? nullptr : &age);
    if (!c.allowed) {
        EXPECT_EQ(failed->UnProcessReasonMessage(), "Too young");
    }
    // The current preferences are global, so they are detached to keep this test's store out of
    // the next one.
    hw::platform::Preferences::SetCurrent(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Ages, ActionAgeConditionTest,
                         ::testing::Values(AgeCase{"ChildAtATeenAction", 8, {13, 0}, false},
                                           AgeCase{"TeenAtATeenAction", 13, {13, 0}, true},
                                           AgeCase{"AdultWithoutUpperBound", 70, {13, 0}, true},
                                           AgeCase{"PastTheUpperBound", 70, {13, 60}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
