/*
 * Checks what happens on entering the house: the first-time sequence or the entry steps run first,
 * and then the HUD scheduler starts and gives the screen to one service at a time. Fakes journal
 * what was called on them and hold their completion callbacks, so the tests decide when a service
 * or step ends and compare the journal with the expected order. HudFlowRunner is driven through
 * observable flags: the readiness of each service and the event, video and popup flags that make
 * the HUD busy. The interstitial gate, the entry runner and HouseFlowService are each tested with
 * small fakes. The last test builds a container from the real flow modules and plays a new game
 * from start to end.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/economy/MoneyController.h"
#include "core/events/IGraphActivity.h"
#include "core/house/HouseIndexContainer.h"
#include "events/GraphsActionSystemController.h"
#include "events/selection/CategoryGroupRegistry.h"
#include "life/DaySystemController.h"
#include "life/FtueFlowRunner.h"
#include "life/flow/HouseActionsModule.h"
#include "life/flow/HouseEntryFlowModule.h"
#include "life/flow/HouseFlowModule.h"
#include "life/flow/HouseFlowService.h"
#include "life/hudflow/HouseEntryFlowRunner.h"
#include "life/hudflow/HudFlowRunner.h"
#include "life/hudflow/IFtueStep.h"
#include "life/hudflow/IHouseEntryStep.h"
#include "life/hudflow/IPauseHudFlowService.h"
#include "life/hudflow/IRoomsBuildingUnlocker.h"
#include "life/hudflow/InterstitialDisplayGateAggregate.h"
#include "life/hudflow/LoseEntryStep.h"
#include "life/lose/LoseConditionService.h"
#include "life/lose/LoseExecutionService.h"
#include "people/household/PeopleSetupDataContainer.h"
#include "people/household/ResetGameplayController.h"
#include "people/person/NotForHouseSimulationActionsContainer.h"
#include "people/records/AllPeopleDataContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/ContainerBuilder.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/LifetimeScope.h"
#include "platform/runtime/Preferences.h"
#include "platform/ui/UiFactory.h"
#include "progression/EnergyController.h"
#include "progression/TrophyRoadController.h"
#include "services/ads/RewardVideoController.h"
#include "services/analytics/AnalyticsController.h"
#include "tests/support/FakeRewardVideo.h"
#include "tutorials/TutorialsFlowModule.h"
#include "tutorials/ftue/FtueFlowLifeTimeModule.h"
#include "ui/popups/IPopupService.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"
#include "work/DoubleRentController.h"
#include "work/locations/LocationsPopupController.h"
#include "work/rent/RentIncomeContainer.h"

namespace hw::life {
namespace {

using platform::GameObject;
using platform::Preferences;
using platform::ReactiveProperty;
using platform::ReadOnlyReactiveProperty;

// --- the HUD flow runner -----------------------------------------------------------------------------------

// A HUD flow service under the test's control: it records its runs and keeps its completion callback.
class FakeService : public IHudFlowService {
  public:
    // The journal is shared by the services of a test and held by reference, so it shows the order
    // of calls across them.
    FakeService(std::string name, HudFlowPriority priority, std::vector<std::string>& journal)
        : name_(std::move(name)), priority_(priority), journal_(journal) {}

    HudFlowPriority Priority() const override { return priority_; }
    ReadOnlyReactiveProperty<bool> IsReady() const override { return ready_.AsReadOnly(); }
    // The callback is stored before completeAtOnce is looked at, because Complete reports through
    // the stored one. With the flag set, the runner gets its report before Run has returned.
    void Run(std::function<void()> onComplete) override {
        ++runs;
        journal_.push_back("run " + name_);
        complete_ = std::move(onComplete);
        if (completeAtOnce) Complete();
    }
    void Initialize() override { journal_.push_back("init " + name_); }

    void SetReady(bool ready) { ready_.SetValue(ready); }
    // A service that is done stops asking for the screen, then reports.
    void Complete() {
        // Readiness falls before the report. In the other order the runner would look for the next
        // service while this one still asked for the screen, and could start it again.
        ready_.SetValue(false);
        // The member is emptied before the call, so a second Complete reports nothing, and a Run
        // started from inside the callback can store a new callback without it being wiped.
        if (auto complete = std::exchange(complete_, nullptr)) complete();
    }

    // Counts starts, so a service that is interrupted and started again would count twice.
    int runs = 0;
    bool completeAtOnce = false;

  protected:
    std::string name_;

  private:
    HudFlowPriority priority_;
    std::vector<std::string>& journal_;
    ReactiveProperty<bool> ready_{false};
    std::function<void()> complete_;
};

// A service that can be interrupted. Pausing it withdraws its readiness but does not report
// completion: the callback from Run stays stored, and the runner has to move on without it.
class FakePausableService final : public FakeService, public IPauseHudFlowService {
  public:
    using FakeService::FakeService;
    // Answers for this moment, and a test can change it; implementing the interface is not enough
    // to be interrupted.
    bool CanPause() const override { return canPause; }
    void Pause() override {
        ++pauses;
        // Without this the paused service would still ask for the screen and be up for choice
        // again as soon as the urgent one ended.
        SetReady(false);
    }

    bool canPause = true;
    int pauses = 0;
};

using test::FakeRewardVideo;

// Only the open-popup count matters to the HUD.
class FakePopupService final : public ui::IPopupService {
  public:
    ReadOnlyReactiveProperty<bool> HasActivePopup() const override { return active_.AsReadOnly(); }
    ui::BasePopup* CurrentPopup() const override { return nullptr; }
    // Derived from the flag, so the count is 0 or 1 and always agrees with HasActivePopup.
    int ActivePopupCount() const override { return active_.Value() ? 1 : 0; }
    // The show calls finish at once with no handle; tests open and close the popup through SetOpen
    // instead.
    platform::Task<HandlePtr> ShowAsync(ui::PopupId, Configure) override { co_return nullptr; }
    platform::Task<HandlePtr> ShowAsync(ui::PopupId, platform::IObjectResolver*, Configure) override {
        co_return nullptr;
    }
    void Hide(const HandlePtr&, bool) override {}
    void Hide(ui::PopupId, bool) override {}
    void HideAllImmediately() override { active_.SetValue(false); }
    platform::Task<> PreloadAsync(ui::PopupId, platform::IObjectResolver*) override { co_return; }
    ui::BasePopup* GetOpenView(ui::PopupId) const override { return nullptr; }
    ui::BasePopup* GetCachedPopupView(ui::PopupId) const override { return nullptr; }
    std::shared_ptr<ui::IPopupController> GetActiveController(ui::PopupId) const override { return nullptr; }

    void SetOpen(bool open) { active_.SetValue(open); }

  private:
    ReactiveProperty<bool> active_{false};
};

// The runner over the real scripted-event flag, popup manager and house-change flag.
class HudFlowRunnerTest : public ::testing::Test {
  protected:
    HudFlowRunnerTest() {
        // The manager is a component, so the scene owns it and the fixture keeps a plain pointer.
        popupManager_ = &GameObject::Create("Popups").AddComponent<ui::PopupManager>();
        popupManager_->Construct(popupService_);
    }
    ~HudFlowRunnerTest() override {
        // The runner holds a non-owning pointer to the popup manager, so it has to go before the
        // scene reset destroys that component.
        runner_.reset();
        platform::SceneManager::Reset();
    }

    // Creates a service and registers it for the next Activate. The order of the calls is the
    // registration order, which matters both for initialisation and for breaking ties. Services
    // added after Activate do not reach the runner already built.
    template <class T = FakeService>
    std::shared_ptr<T> Add(const std::string& name, HudFlowPriority priority) {
        auto service = std::make_shared<T>(name, priority, journal_);
        services_.push_back(service);
        return service;
    }
    HudFlowRunner& Activate() {
        // The popup manager is passed through an aliasing shared_ptr with an empty owner, so the
        // runner can use it but never deletes it.
        runner_ = std::make_unique<HudFlowRunner>(
            services_, graphs_, rewardVideo_,
            std::shared_ptr<ui::PopupManager>(std::shared_ptr<void>{}, popupManager_), reset_);
        runner_->Activate();
        return *runner_;
    }
    // The runs in the journal, in order.
    std::vector<std::string> Runs() const {
        // Leaves out the "init" lines and cuts the four characters of "run ", so "run lose"
        // becomes "lose".
        std::vector<std::string> runs;
        for (const auto& line : journal_)
            if (line.rfind("run ", 0) == 0) runs.push_back(line.substr(4));
        return runs;
    }
    // Turns one of the three sources of a busy HUD on or off by name. An unknown name matches
    // nothing and changes nothing.
    void Block(const std::string& what, bool on) {
        if (what == "event") graphs_->IsGraphActive().SetValue(on);
        if (what == "video") rewardVideo_->SetShowing(on);
        if (what == "popup") popupService_->SetOpen(on);
    }

    platform::FrameLoop loop_;
    std::vector<std::string> journal_;
    // Filled by Add and handed to the runner when Activate builds it.
    HudFlowRunner::Services services_;
    std::shared_ptr<events::GraphsActionSystemController> graphs_ =
        std::make_shared<events::GraphsActionSystemController>(nullptr);
    std::shared_ptr<FakeRewardVideo> rewardVideo_ = std::make_shared<FakeRewardVideo>();
    std::shared_ptr<FakePopupService> popupService_ = std::make_shared<FakePopupService>();
    ui::PopupManager* popupManager_ = nullptr;
    std::shared_ptr<people::ResetGameplayController> reset_ =
        std::make_shared<people::ResetGameplayController>();
    std::unique_ptr<HudFlowRunner> runner_;
};

// The house scene's six services in registration order, all ready at once: one at a time, highest first.
TEST_F(HudFlowRunnerTest, RunsReadyServicesOneAtATimeByPriorityAfterInitialisingAll) {
    // Registered in an order that differs from the expected run order, so a runner that followed
    // registration alone would fail.
    auto inters = Add("inters", HudFlowPriority::Inters);
    auto lose = Add("lose", HudFlowPriority::Lose);
    auto tutorial = Add("tutorial", HudFlowPriority::FeatureTutorial);
    auto popups = Add("popups", HudFlowPriority::Popups);
    auto hint = Add("hint", HudFlowPriority::TutorialUnlockNewHouse);
    auto events = Add("events", HudFlowPriority::HouseActions);
    // Ready before Activate, so the runner has to look at current values at its start and not just
    // wait for changes.
    for (auto& s : services_) std::static_pointer_cast<FakeService>(s)->SetReady(true);

    Activate();
    // Guards the iterator range below: begin() + 6 is only valid with at least six lines.
    ASSERT_GE(journal_.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(journal_.begin(), journal_.begin() + 6),
              (std::vector<std::string>{"init inters", "init lose", "init tutorial", "init popups",
                                        "init hint", "init events"}));
    EXPECT_EQ(Runs(), std::vector<std::string>{"lose"});

    // Completes them in the order they are expected to run. A service completed before its turn
    // would have no callback to call and would lose its readiness, so it would never run and the
    // list would differ.
    for (FakeService* s : {lose.get(), tutorial.get(), inters.get(), popups.get(), events.get(), hint.get()})
        s->Complete();
    EXPECT_EQ(Runs(), (std::vector<std::string>{"lose", "tutorial", "inters", "popups", "events", "hint"}));
    EXPECT_EQ(runner_->Current(), nullptr);
}

TEST_F(HudFlowRunnerTest, EqualPrioritiesGoInRegistrationOrder) {
    auto first = Add("first", HudFlowPriority::Popups);
    auto second = Add("second", HudFlowPriority::Popups);
    Activate();
    // The later registered one is ready alone, so it starts. Registration order settles ties
    // between waiting services and does not take the screen from a running one.
    second->SetReady(true);
    first->SetReady(true);  // does not interrupt: equal priority never does
    EXPECT_EQ(Runs(), std::vector<std::string>{"second"});
    second->Complete();
    EXPECT_EQ(Runs(), (std::vector<std::string>{"second", "first"}));

    // Both ready while nothing runs: the earlier registered one.
    first->Complete();
    // A busy HUD lets both become ready without either starting, so the choice is made between the
    // two when the block ends.
    Block("event", true);
    // Made ready in the reverse of registration order, so a runner that went by arrival would
    // start "second" here.
    second->SetReady(true);
    first->SetReady(true);
    Block("event", false);
    EXPECT_EQ(Runs(), (std::vector<std::string>{"second", "first", "first"}));
}

// Whether a more urgent service interrupts the running one.
struct PreemptCase {
    const char* name;
    HudFlowPriority running;
    bool pausable;
    bool canPause;
    HudFlowPriority arriving;
    bool interrupts;
};

class HudFlowPreemptTest : public HudFlowRunnerTest, public ::testing::WithParamInterface<PreemptCase> {};

// Starts one service, makes the other ready, and checks who holds the screen. The arriving service
// must run in both outcomes: at once after a pause, or when the running one completes.
TEST_P(HudFlowPreemptTest, OnlyAStrictlyHigherPriorityInterruptsAPausableService) {
    const PreemptCase& c = GetParam();
    std::shared_ptr<FakeService> running;
    std::shared_ptr<FakePausableService> pausable;
    if (c.pausable) {
        // The typed pointer is kept beside the general one, because the pause counter and canPause
        // exist only on the pausable fake.
        pausable = Add<FakePausableService>("running", c.running);
        pausable->canPause = c.canPause;
        running = pausable;
    } else {
        running = Add("running", c.running);
    }
    auto arriving = Add("arriving", c.arriving);
    Activate();
    // Made ready first and alone, so it holds the screen before the other one arrives.
    running->SetReady(true);
    arriving->SetReady(true);

    if (c.interrupts) {
        EXPECT_EQ(Runs(), (std::vector<std::string>{"running", "arriving"}));
        // Safe to follow the pointer: the case that expects an interruption sets pausable to true.
        EXPECT_EQ(pausable->pauses, 1);
        EXPECT_EQ(runner_->Current(), arriving.get());
    } else {
        EXPECT_EQ(Runs(), std::vector<std::string>{"running"});
        // Null in the case whose service does not implement the pause interface, where there is no
        // counter to check.
        if (pausable) {
            EXPECT_EQ(pausable->pauses, 0);
        }
        running->Complete();  // the waiting one follows
        EXPECT_EQ(Runs(), (std::vector<std::string>{"running", "arriving"}));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HudFlowPreemptTest,
    ::testing::Values(
        // A lose arrives during a ghost event that can pause.
        PreemptCase{"LoseInterruptsPausableHouseEvent", HudFlowPriority::HouseActions, true, true,
                    HudFlowPriority::Lose, true},
        // A popup waits for a need event that cannot pause.
        PreemptCase{"PopupWaitsForUnpausableHouseEvent", HudFlowPriority::HouseActions, true, false,
                    HudFlowPriority::Popups, false},
        // An advert waits for a tutorial; the tutorial is pausable only while a lose is pending.
        PreemptCase{"AdvertWaitsForLowerPriorityCheck", HudFlowPriority::FeatureTutorial, true, true,
                    HudFlowPriority::Inters, false},
        PreemptCase{"EqualPriorityNeverInterrupts", HudFlowPriority::Popups, true, true,
                    HudFlowPriority::Popups, false},
        PreemptCase{"NotPausableNeverInterrupted", HudFlowPriority::Inters, false, false,
                    HudFlowPriority::Lose, false}),
    [](const auto& info) { return std::string(info.param.name); });

// An event, a rewarded video or a popup keeps every service from starting; the HUD turning free starts one.
class HudFlowBusyTest : public HudFlowRunnerTest, public ::testing::WithParamInterface<std::string> {};

// Goes through a block twice with each blocker: once from before the start, and once while a
// service is running.
TEST_P(HudFlowBusyTest, NothingStartsWhileTheHudIsBusyAndTheEndOfBusyStartsOne) {
    auto popups = Add("popups", HudFlowPriority::Popups);
    auto events = Add("events", HudFlowPriority::HouseActions);
    // Set before Activate, so the runner must read the state of the blocker at its start and not
    // rely on seeing it change.
    Block(GetParam(), true);
    Activate();
    popups->SetReady(true);
    EXPECT_TRUE(Runs().empty());

    Block(GetParam(), false);
    EXPECT_EQ(Runs(), std::vector<std::string>{"popups"});

    // Busy again while it runs: it keeps running, but the next one waits for the HUD.
    Block(GetParam(), true);
    // A busy HUD stops new starts but does not take the screen from the service that has it.
    EXPECT_EQ(runner_->Current(), popups.get());
    events->SetReady(true);
    // With the HUD still blocked, the end of "popups" must not start "events"; the end of the
    // block below does.
    popups->Complete();
    EXPECT_EQ(Runs(), std::vector<std::string>{"popups"});
    Block(GetParam(), false);
    EXPECT_EQ(Runs(), (std::vector<std::string>{"popups", "events"}));
}

// These strings are the names Block understands, and each runs the test above once.
INSTANTIATE_TEST_SUITE_P(Blockers, HudFlowBusyTest, ::testing::Values("event", "video", "popup"));

TEST_F(HudFlowRunnerTest, NoServiceStartsDuringAHouseChange) {
    auto lose = Add("lose", HudFlowPriority::Lose);
    // A plain field and not an observable flag, so the runner is not told when it changes and can
    // only read it when something else makes it choose.
    reset_->IsChangeHouse = true;
    Activate();
    lose->SetReady(true);
    // Opening and closing a popup would normally start the waiting service, which shows that the
    // house change is what holds it back.
    Block("popup", true);
    Block("popup", false);
    EXPECT_TRUE(Runs().empty());

    // The end of a house change is no trigger by itself; the next change is.
    reset_->IsChangeHouse = false;
    EXPECT_TRUE(Runs().empty());
    // The event's end makes the runner choose again; by now the house-change flag is down, so
    // "lose" starts.
    Block("event", true);
    Block("event", false);
    EXPECT_EQ(Runs(), std::vector<std::string>{"lose"});
}

TEST_F(HudFlowRunnerTest, AServiceThatFinishesInsideRunHandsOverAtOnce) {
    auto hint = Add("hint", HudFlowPriority::TutorialUnlockNewHouse);
    auto tutorial = Add("tutorial", HudFlowPriority::FeatureTutorial);
    // The tutorial reports from inside Run, so the runner's own record of the current service must
    // already be set when it calls Run. Setting it afterwards would put the finished tutorial over
    // the hint that the report had just started.
    tutorial->completeAtOnce = true;
    hint->SetReady(true);
    tutorial->SetReady(true);
    // Both runs take place within this one call: the tutorial starts, ends, and hands over to the
    // hint.
    Activate();
    EXPECT_EQ(Runs(), (std::vector<std::string>{"tutorial", "hint"}));
    EXPECT_EQ(runner_->Current(), hint.get());
}

TEST_F(HudFlowRunnerTest, AfterDisposeNothingStartsAgain) {
    auto tutorial = Add("tutorial", HudFlowPriority::FeatureTutorial);
    auto popups = Add("popups", HudFlowPriority::Popups);
    tutorial->SetReady(true);
    Activate();
    // Waiting behind the tutorial, so a runner still at work would start it on the tutorial's end.
    popups->SetReady(true);
    runner_->Dispose();
    // The fake still holds the callback it got in Run, so this is a report that arrives after the
    // disposal.
    tutorial->Complete();
    // Dropping and raising readiness makes a real change of value, in case the runner were still
    // subscribed to it.
    popups->SetReady(false);
    popups->SetReady(true);
    EXPECT_EQ(Runs(), std::vector<std::string>{"tutorial"});
}

// --- the interstitial gate ---------------------------------------------------------------------------------

class FakeGate final : public IInterstitialDisplayGate {
  public:
    ReadOnlyReactiveProperty<bool> IsBlocking() const override { return blocking.AsReadOnly(); }
    ReactiveProperty<bool> blocking{false};
};

TEST(InterstitialDisplayGateAggregateTest, BlocksWhileAnyGateBlocks) {
    // With no gates there is nothing to block, so the value is false.
    InterstitialDisplayGateAggregate none({});
    EXPECT_FALSE(none.IsAnyGateBlocking().Value());

    auto a = std::make_shared<FakeGate>();
    auto b = std::make_shared<FakeGate>();
    // Set before the aggregate is built, so its first value has to come from the gates' current
    // state.
    b->blocking.SetValue(true);
    InterstitialDisplayGateAggregate aggregate({a, b});
    std::vector<bool> seen;
    auto sub = aggregate.IsAnyGateBlocking().Subscribe([&](bool v) { seen.push_back(v); });
    // Trace: b alone blocks at the start, then a and b, then a alone, then neither. The result is
    // true for the first three states and false for the last.
    a->blocking.SetValue(true);
    b->blocking.SetValue(false);  // a still blocks
    a->blocking.SetValue(false);
    // The first true is the current value, delivered on subscribing. The two handovers in between
    // leave the result at true and so are not reported.
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));  // only changes
    sub.Dispose();
}

// --- house entry steps -------------------------------------------------------------------------------------

// An entry step that journals itself and completes when told.
class FakeStep final : public IHouseEntryStep {
  public:
    // The condition is a function and not a fixed answer, so it can depend on something an earlier
    // step changes.
    FakeStep(std::string name, std::vector<std::string>& journal, std::function<bool()> canRun)
        : name_(std::move(name)), journal_(journal), canRun_(std::move(canRun)) {}
    bool CanRun() const override { return canRun_(); }
    void Run(std::function<void()> onComplete) override {
        journal_.push_back(name_);
        // Comes before the report, so its effect is in place when the runner asks the next step
        // whether it can run.
        if (sideEffect) sideEffect();
        if (completes) {
            onComplete();
        } else {
            // Kept for the test to call, which holds the runner at this step.
            pending = std::move(onComplete);
        }
    }
    std::function<void()> sideEffect;
    std::function<void()> pending;
    bool completes = true;

  private:
    std::string name_;
    std::vector<std::string>& journal_;
    std::function<bool()> canRun_;
};

// Four steps as at a house entry: the first is held, the second cannot run, the third becomes
// runnable through the first, and the fourth can always run.
TEST(HouseEntryFlowRunnerTest, RunsRunnableStepsInOrderReadingEachWhenReached) {
    std::vector<std::string> journal;
    bool newHousePending = false;
    auto restart = std::make_shared<FakeStep>("restart", journal, [] { return true; });
    auto lose = std::make_shared<FakeStep>("lose", journal, [] { return false; });
    auto cutScene = std::make_shared<FakeStep>("cutscene", journal, [&] { return newHousePending; });
    auto welcome = std::make_shared<FakeStep>("welcome", journal, [] { return true; });
    // If the runner asked every step before starting, the cut scene would still answer no and be
    // left out.
    restart->sideEffect = [&] { newHousePending = true; };  // seen by the later step
    restart->completes = false;

    HouseEntryFlowRunner runner({restart, lose, cutScene, welcome});
    int done = 0;
    runner.Run([&] { ++done; });
    // The later steps wait until the held one reports, even though "welcome" could run already.
    EXPECT_EQ(journal, std::vector<std::string>{"restart"});
    EXPECT_EQ(done, 0);
    // Copied so that the same callback can be called twice.
    auto resume = restart->pending;
    resume();
    resume();  // a second report changes nothing
    EXPECT_EQ(journal, (std::vector<std::string>{"restart", "cutscene", "welcome"}));
    EXPECT_EQ(done, 1);

    // The one step cannot run, so the runner passes over it and must still report the end;
    // otherwise the house flow would wait for ever.
    HouseEntryFlowRunner empty({lose});
    empty.Run([&] { ++done; });
    EXPECT_EQ(done, 2);
}

// --- the house flow ----------------------------------------------------------------------------------------

class FakeLoseCondition final : public LoseConditionService {
  public:
    // Sets the reason directly in the base class's value, so no household or balance is needed to
    // bring a lose about.
    void SetReason(LoseReasonType reason) { loseReason_.SetValue(reason); }
};
class FakeLoseExecution final : public LoseExecutionService {
  public:
    // Notes the reason and drops the callback, so nothing continues from here after a lose has
    // been executed.
    void ExecuteLose(LoseReasonType reason, std::function<void()>) override { executed.push_back(reason); }
    std::vector<LoseReasonType> executed;
};

// The house flow over the real runners, with first-time steps and entry steps that journal themselves.
class HouseFlowServiceTest : public ::testing::Test {
  protected:
    class JournalFtueStep final : public life::IFtueStep {
      public:
        explicit JournalFtueStep(std::vector<std::string>& journal) : journal_(journal) {}
        void Activate(std::function<void()> callback) override {
            // Reports inside Activate, so a one-step sequence is over before the runner's Run
            // returns.
            journal_.push_back("ftue");
            callback();
        }

      private:
        std::vector<std::string>& journal_;
    };

    HouseFlowServiceTest() {
        Preferences::SetCurrent(Preferences::CreateInMemory());
        core::HouseIndexContainer::ResetForTests();
    }
    ~HouseFlowServiceTest() override {
        // The house index is reset while the test's Preferences are still current; they are taken
        // away last.
        core::HouseIndexContainer::ResetForTests();
        Preferences::SetCurrent(nullptr);
    }

    // Builds the house flow from the saved index and lose reason of the moment and runs it once,
    // so a test has to set both before calling it.
    void Start() {
        // One step long, so a saved index of 1 means the sequence is finished and a missing one
        // that it has yet to play. The screens and the trophy road are left out as null.
        auto ftue = std::make_shared<FtueFlowRunner>(
            FtueFlowRunner::Steps{std::make_shared<JournalFtueStep>(journal_)}, nullptr, nullptr);
        auto welcome = std::make_shared<FakeStep>("welcome", journal_, [] { return true; });
        // The real lose step comes first, so a pending lose is handled before "welcome" gets its
        // turn.
        auto entry = std::make_shared<HouseEntryFlowRunner>(
            HouseEntryFlowRunner::Steps{std::make_shared<LoseEntryStep>(condition_, execution_), welcome});
        // Never made ready, so it does not run; its "init lose" line is what marks the start of
        // the scheduler in the journal.
        auto lose = std::make_shared<FakeService>("lose", HudFlowPriority::Lose, journal_);
        // Kept in a member, so the scheduler lives on after Start has returned.
        hud_ = std::make_shared<HudFlowRunner>(HudFlowRunner::Services{lose}, nullptr, nullptr, nullptr,
                                               nullptr);
        // A local that is gone when Start returns. The tests read the journal afterwards, so what
        // they expect has to happen within Setup.
        HouseFlowService flow(ftue, entry, hud_, nullptr, condition_, nullptr);
        flow.Setup();
    }

    std::vector<std::string> journal_;
    std::shared_ptr<FakeLoseCondition> condition_ = std::make_shared<FakeLoseCondition>();
    std::shared_ptr<FakeLoseExecution> execution_ = std::make_shared<FakeLoseExecution>();
    std::shared_ptr<HudFlowRunner> hud_;
};

TEST_F(HouseFlowServiceTest, UnfinishedFirstTimeSequenceRunsInsteadOfTheEntrySteps) {
    // A reason is pending at entry, but the first-time sequence takes the place of the entry
    // steps, so nothing executes it.
    condition_->SetReason(LoseReasonType::NoAdultPeople);
    Start();
    // No entry-time lose check and no welcome back; the scheduler starts after the sequence.
    EXPECT_EQ(journal_, (std::vector<std::string>{"ftue", "init lose"}));
    EXPECT_TRUE(execution_->executed.empty());
}

TEST_F(HouseFlowServiceTest, FinishedSequenceRunsTheEntryStepsThenStartsTheScheduler) {
    Preferences::Current().SetInt(FtueFlowRunner::kStepKey, 1);
    Start();
    // No lose reason was set, so the lose step is passed over and leaves no trace in the journal.
    EXPECT_EQ(journal_, (std::vector<std::string>{"welcome", "init lose"}));
}

TEST_F(HouseFlowServiceTest, ALoseAtEntryIsExecutedAndTheHudNeverStarts) {
    Preferences::Current().SetInt(FtueFlowRunner::kStepKey, 1);
    condition_->SetReason(LoseReasonType::NoMoney);
    Start();
    // The lose step ran and its completion never came, so the chain stopped there.
    EXPECT_EQ(execution_->executed, std::vector<LoseReasonType>{LoseReasonType::NoMoney});
    EXPECT_TRUE(journal_.empty());  // neither the later step nor the scheduler
}

class CountingRoomsBuilding : public IRoomsBuildingUnlocker {
  public:
    void UnlockRoomsBuilding() override { ++unlocks; }
    // A count and not a flag, so opening room buying twice would show.
    int unlocks = 0;
};

// The house container filled by the flow modules over the global services: a new game plays its
// first-time sequence, starts with the family's first person, opens room buying, and ends on the game
// screen.
TEST(HouseFlowModulesTest, ANewGameStartsWithAPersonAndEndsOnTheGameScreen) {
    platform::FrameLoop loop;
    Preferences::SetCurrent(Preferences::CreateInMemory());
    core::HouseIndexContainer::ResetForTests();
    // The people setup has to be in place before the sequence runs, since its first real step
    // creates a person from it.
    people::PeopleSetupDataContainer::SetInstanceForTests(
        std::make_shared<people::PeopleSetupDataContainer>());
    {
        auto& screens = GameObject::Create("Screens").AddComponent<ui::ScreenManager>();
        screens.Construct();
        auto& gameScreen =
            platform::UiFactory::CreateNode("GameScreen").gameObject().AddComponent<ui::GameScreen>();
        // The list the manager picks from; the check at the end expects this very screen to be the
        // current one.
        screens.screens = {&gameScreen};
        auto& popups = GameObject::Create("Popups").AddComponent<ui::PopupManager>();
        popups.Construct(std::make_shared<FakePopupService>());
        auto& flowModule = GameObject::Create("HouseFlow").AddComponent<HouseFlowModule>();
        // Passed to the container as an instance, so the test can read the people from the same
        // store the create step writes to.
        auto store = std::make_shared<people::AllPeopleDataContainer>();
        store->Setup();

        // The modules are added by reference and declared before the builder and the scope, so
        // they outlive both.
        tutorials::FtueFlowLifeTimeModule ftueModule;
        HouseEntryFlowModule entryModule;
        tutorials::TutorialsFlowModule tutorialsModule;
        HouseActionsModule actionsModule;
        platform::ContainerBuilder builder;
        builder.AddModule(flowModule);
        for (platform::IScopeModule* module : std::initializer_list<platform::IScopeModule*>{
                 &ftueModule, &entryModule, &tutorialsModule, &actionsModule})
            builder.AddModule(*module);
        // Registered as plain pointers, since the scene objects own these components.
        builder.RegisterInstance(&screens);
        builder.RegisterInstance(&popups);
        builder.RegisterInstance(store);
        auto graphs = std::make_shared<events::GraphsActionSystemController>(nullptr);
        builder.RegisterInstance(graphs);
        // The same object under its interface as well, so the event-button step and the HUD
        // scheduler watch one flag. A separate registration would give them two that could
        // disagree.
        builder.RegisterInstance<core::IGraphActivity>(graphs);
        auto energy = std::make_shared<progression::EnergyController>();
        // An instance and not a registered type, so the test can ask for the story cost after the
        // run.
        builder.RegisterInstance(energy);
        // From here on most services are registered by type and made by the container when
        // something resolves them.
        builder.Register<services::RewardVideoController>(platform::Lifetime::Singleton);
        builder.Register<people::ResetGameplayController>(platform::Lifetime::Singleton);
        builder.Register<progression::TrophyRoadController>(platform::Lifetime::Singleton);
        // The lose watch of the house follows the balance and reports to analytics.
        builder.Register<services::AnalyticsController>(platform::Lifetime::Singleton);
        builder.Register<core::MoneyController>(platform::Lifetime::Singleton);
        // The needs event follows the day clock and keeps its piece to itself.
        builder.Register<DaySystemController>(platform::Lifetime::Singleton);
        builder.Register<people::NotForHouseSimulationActionsContainer>(platform::Lifetime::Singleton);
        builder.Register<events::CategoryGroupRegistry>(platform::Lifetime::Singleton);
        // The locations tutorial goes on into the locations popup and starts the first house's rent.
        builder.Register<work::RentIncomeContainer>(platform::Lifetime::Singleton)
            .As<work::IRentIncomeContainer>();
        builder.Register<work::DoubleRentController>(platform::Lifetime::Singleton);
        builder.Register<work::LocationsPopupController>(platform::Lifetime::Singleton);
        auto rooms = std::make_shared<CountingRoomsBuilding>();
        // Registered under the interface the room step depends on, in place of a real unlocker.
        builder.RegisterInstance<IRoomsBuildingUnlocker>(rooms);
        auto scope = builder.Build();

        // Runs the whole sequence within the call. The test never advances the frame loop, so a
        // step that waited for a later frame would leave the saved index short of 13.
        scope->Resolve<HouseFlowService>()->Setup();
        // The default of 0 makes a sequence that saved nothing fail here. The index counts
        // finished steps, so 13 means that steps 0 to 12 have ended.
        EXPECT_EQ(Preferences::Current().GetInt(FtueFlowRunner::kStepKey, 0), 13);
        EXPECT_EQ(rooms->unlocks, 1);  // the room step opened room buying in this first session
        EXPECT_EQ(energy->StoryCost(), 0) << "the event-button step made the first event free";
        // Exactly one person, with id 1: the create step ran once on an empty store.
        EXPECT_EQ(store->GetAllPeopleIds(), std::vector<int>{1});
        EXPECT_EQ(screens.CurrentScreen(), &gameScreen);
        // The next visit plays the entry steps instead.
        EXPECT_TRUE(scope->Resolve<FtueFlowRunner>()->IsCompleted());
        // The scope goes while the scene objects it holds plain pointers to still exist; the scene
        // is reset only after this block.
        scope->Dispose();
    }
    platform::SceneManager::Reset();
    // The setup, the house index and the Preferences are process-wide, and with no fixture here
    // the test clears them itself.
    people::PeopleSetupDataContainer::ResetForTests();
    core::HouseIndexContainer::ResetForTests();
    Preferences::SetCurrent(nullptr);
}

}  // namespace
}  // namespace hw::life
