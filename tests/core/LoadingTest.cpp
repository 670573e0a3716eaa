/*
 * Exercises the loading sequence from single steps up to the orchestrator. A pipeline runs its
 * queued steps one after another, passes them a shared LoadingContext and asks a view to animate
 * the progress bar. The session intent remembers which destination comes next and saves it, so a
 * restart can resume there. The tests use fake steps and a recording view, start tasks explicitly
 * and advance them with a FrameLoop. Preferences, the scene registry and the intent's static state
 * outlive a test, so the tests that use them set or reset them first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "core/loading/ILoadingPipelineFactory.h"
#include "core/loading/LoadingOrchestrator.h"
#include "core/loading/LoadingPipeline.h"
#include "core/loading/LoadingScreenView.h"
#include "core/loading/LoadingSessionIntent.h"
#include "core/loading/SceneLoadingSteps.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"

using namespace hw::core;
using namespace hw::platform;

namespace {

struct FakeStep : ILoadingStep {
    std::string description;
    float target = 0.5f, duration = 0.1f;
    int workFrames = 0;
    bool fail = false;
    // Not owned and not checked for null: the Step helper sets it, and the vector must outlive the
    // run.
    std::vector<std::string>* journal = nullptr;

    std::string Description() const override { return description; }
    float TargetProgress() override { return target; }
    float MinDuration() const override { return duration; }
    std::string TypeName() const override { return "FakeStep"; }
    Task<> ExecuteAsync(LoadingContext& context) override {
        // Writes down the type name found in the context, which shows that the pipeline fills it
        // in before it runs the step.
        journal->push_back("start " + description + " as " + context.CurrentStepTypeName);
        co_await DelayFrame(workFrames);
        // Thrown after the wait, so a failing step leaves its "start" entry in the journal but no
        // "end".
        if (fail) throw std::runtime_error("disk on fire");
        journal->push_back("end " + description);
    }
};

struct RecordingView : ILoadingProgressView {
    std::vector<std::pair<float, float>> calls;
    Task<> AnimateProgressAsync(float targetValue, float duration) override {
        calls.emplace_back(targetValue, duration);
        // The wait makes the bar really take its duration, so a pipeline that awaits the view is
        // held up as in the game.
        co_await Delay(duration, DelayType::Scaled);
    }
};

// The caller's journal is kept by address, so it has to be declared before the pipeline that holds
// the steps.
std::shared_ptr<FakeStep> Step(std::vector<std::string>& journal, std::string name, float target,
                               float duration, int frames = 0, bool fail = false) {
    auto s = std::make_shared<FakeStep>();
    s->description = std::move(name);
    s->target = target;
    s->duration = duration;
    s->workFrames = frames;
    s->fail = fail;
    s->journal = &journal;
    return s;
}

}  // namespace

// A has a long bar and no work, B a short bar and long work, so both halves of the rule are
// covered: a step ends only when its bar and its work are both done.
TEST(LoadingPipeline, RunsStepsInQueueOrderEachForAtLeastItsMinimumDuration) {
    FrameLoop loop;
    ScopedLogCapture log;
    std::vector<std::string> journal;
    RecordingView view;
    LoadingPipeline pipeline(&view);
    pipeline.AddStep(Step(journal, "A", 0.2f, 0.5f)).AddStep(Step(journal, "B", 0.6f, 0.1f, 30));
    LoadingContext context;
    Task<> run = pipeline.ExecuteAllAsync(context);
    // The call above only creates the task; its first part runs here.
    run.Start();
    // 20 frames at 60 per second are about 0.33 s, less than A's 0.5 s, so B must not have started
    // yet.
    loop.RunFrames(20);  // A's work is done at once but its bar takes 0.5 s
    EXPECT_EQ(journal, (std::vector<std::string>{"start A as FakeStep", "end A"}));
    ASSERT_TRUE(loop.RunUntil([&] { return run.IsCompleted(); }, 5.0));
    EXPECT_EQ(journal.back(), "end B");
    // The view is asked once per step, with that step's own target and minimum duration.
    EXPECT_EQ(view.calls, (std::vector<std::pair<float, float>>{{0.2f, 0.5f}, {0.6f, 0.1f}}));
    // 0.5 s for A's bar plus 30 frames, or 0.5 s, for B's work give at least 1 s; the small margin
    // absorbs rounding in the summed time.
    EXPECT_GE(loop.Time(), 0.5 + 30.0 / 60.0 - 1e-6);  // B's work outlasts its bar
    EXPECT_TRUE(log.ContainsExactly("Starting Loading Pipeline with 2 steps."));
    EXPECT_TRUE(log.ContainsExactly("[Loading] Start: B"));
    EXPECT_TRUE(log.ContainsExactly("[Loading] Pipeline Finished."));
}

TEST(LoadingPipeline, AFailingStepIsLoggedAndEndsTheRun) {
    FrameLoop loop;
    ScopedLogCapture log;
    std::vector<std::string> journal;
    // A pipeline without a view is allowed; steps then run with no bar to animate.
    LoadingPipeline pipeline(nullptr);
    pipeline.AddStep(Step(journal, "Loading House", 0.5f, 0.1f, 2, true))
        .AddStep(Step(journal, "Never", 1, 0.1f));
    LoadingContext context;
    Task<> run = pipeline.ExecuteAllAsync(context);
    run.Start();
    ASSERT_TRUE(loop.RunUntil([&] { return run.IsCompleted(); }, 5.0));
    // The error is logged and also kept in the task, so the caller still receives it from
    // GetResult. The orchestrator's fallback depends on such a failure being noticed.
    EXPECT_THROW(run.GetResult(), std::runtime_error);
    EXPECT_TRUE(log.ContainsExactly("[Loading] Error at step 'Loading House': disk on fire"));
    EXPECT_FALSE(log.Contains("Pipeline Finished"));
    // A single entry proves two things: the failing step did not reach its end, and the step
    // queued after it was never started.
    EXPECT_EQ(journal, (std::vector<std::string>{"start Loading House as FakeStep"}));
}

TEST(LoadingPipeline, EmptyQueueLogsStartAndFinish) {
    FrameLoop loop;
    ScopedLogCapture log;
    LoadingPipeline pipeline(nullptr);
    LoadingContext context;
    Task<> run = pipeline.ExecuteAllAsync(context);
    run.Start();
    // Complete directly after Start, without a frame having run.
    EXPECT_TRUE(run.IsCompleted());
    EXPECT_TRUE(log.ContainsExactly("Starting Loading Pipeline with 0 steps."));
    EXPECT_TRUE(log.ContainsExactly("[Loading] Pipeline Finished."));
}

TEST(LoadingSessionIntent, TripsAndColdStartsFollowTheSavedDestination) {
    Preferences::SetCurrent(Preferences::CreateInMemory());
    // Clears the state held in statics but not Preferences, which is how this test imitates a
    // restart of the game.
    LoadingSessionIntent::ResetStaticStateForTests();
    LoadingSessionIntent intent;

    intent.ApplyPersistedStartupDestinationIfNeeded();  // nothing saved: the house
    EXPECT_EQ(intent.NextDestination(), LoadingDestination::Game);

    intent.PrepareFarmLoadViaLoadingScene();
    EXPECT_EQ(intent.NextDestination(), LoadingDestination::Farm);
    EXPECT_TRUE(intent.RevealPendingAfterLoad());
    EXPECT_TRUE(intent.ShouldUnloadCurrentHouseForFarm());
    // 1 is the stored form of the farm; the house is stored as 0.
    EXPECT_EQ(Preferences::Current().GetInt("LoadingLastSessionDestination"), 1);
    EXPECT_FALSE(Preferences::Current().HasUnsavedChanges());  // flushed at once
    // Ends the trip for the pipeline: the destination falls back to the house and the release of
    // the house is withdrawn. The reveal flag survives, because the scene that has just arrived
    // still needs it.
    intent.ResetPipelineHandoffAfterLoad();
    EXPECT_EQ(intent.NextDestination(), LoadingDestination::Game);
    EXPECT_FALSE(intent.ShouldUnloadCurrentHouseForFarm());
    EXPECT_TRUE(intent.RevealPendingAfterLoad());  // the arriving scene consumes it

    // A restart while on the farm resumes the farm, with nothing to reveal or release.
    LoadingSessionIntent::ResetStaticStateForTests();
    // The store still holds 1 from the trip, since the handoff reset above did not touch the saved
    // destination.
    intent.ApplyPersistedStartupDestinationIfNeeded();
    EXPECT_EQ(intent.NextDestination(), LoadingDestination::Farm);
    EXPECT_FALSE(intent.RevealPendingAfterLoad());
    EXPECT_FALSE(intent.ShouldUnloadCurrentHouseForFarm());

    // The way back has to overwrite the saved farm, or the simulated restart that follows would
    // resume there.
    intent.PrepareGameLoadViaLoadingSceneWithReveal();
    LoadingSessionIntent::ResetStaticStateForTests();
    intent.ApplyPersistedStartupDestinationIfNeeded();
    EXPECT_EQ(intent.NextDestination(), LoadingDestination::Game);
    Preferences::SetCurrent(nullptr);
}

TEST(SceneLoadingSteps, LoadStopsAtNinetyPercentAndOnlyActivationReplacesTheScene) {
    FrameLoop loop;
    ScopedLogCapture log;
    SceneManager::Reset();
    SceneManager::RegisterScene(0, "Loading", [](Scene&) {});
    SceneManager::RegisterScene(1, "Game", [](Scene&) {});
    SceneManager::LoadScene(0);
    // The scene change needs a frame before the active scene can be checked.
    loop.RunFrames(1);
    ASSERT_EQ(SceneManager::ActiveScene().name(), "Loading");

    // The context and the step are declared before the task, so they outlive the coroutine that
    // refers to both.
    LoadingContext context;
    LoadSceneAsyncStep load("Game");
    Task<> loading = load.ExecuteAsync(context);
    loading.Start();
    ASSERT_TRUE(loop.RunUntil([&] { return loading.IsCompleted(); }, 2.0));
    ASSERT_TRUE(context.SceneAsyncOperation);
    // The load is held at 0.9 until activation is allowed. The operation is left in the context,
    // where the activation step picks it up.
    EXPECT_FLOAT_EQ(context.SceneAsyncOperation->progress(), 0.9f);
    // Extra frames show that the scene does not switch on its own after the load step has
    // finished.
    loop.RunFrames(5);
    EXPECT_EQ(SceneManager::ActiveScene().name(), "Loading");

    ActivateSceneStep activate;
    Task<> activating = activate.ExecuteAsync(context);
    activating.Start();
    ASSERT_TRUE(loop.RunUntil([&] { return activating.IsCompleted(); }, 2.0));
    EXPECT_EQ(SceneManager::ActiveScene().name(), "Game");

    // A fresh context has no operation, as when activation is queued without a load step. The step
    // then logs the problem and completes at once, so it cannot hang the pipeline.
    LoadingContext empty;
    Task<> orphan = activate.ExecuteAsync(empty);
    orphan.Start();
    EXPECT_TRUE(orphan.IsCompleted());
    EXPECT_TRUE(log.ContainsExactly("Scene AsyncOperation is missing in context!"));

    LoadSceneAsyncStep unknown("Nowhere");
    Task<> bad = unknown.ExecuteAsync(empty);
    bad.Start();
    ASSERT_TRUE(bad.IsCompleted());
    EXPECT_THROW(bad.GetResult(), std::runtime_error);  // fails the step rather than waiting forever
    SceneManager::Reset();
}

namespace {

// Builds the pipeline of one step that fails, for whatever destination.
struct FailingFactory : ILoadingPipelineFactory {
    // Lives in the factory, so the factory must outlive the pipelines it creates, whose steps
    // write here.
    std::vector<std::string> journal;
    std::unique_ptr<LoadingPipeline> CreatePipeline(ILoadingProgressView* view,
                                                    const hw::house::BuildableAreasContainer*) override {
        auto pipeline = std::make_unique<LoadingPipeline>(view);
        // The step waits one frame before it throws, so the failure reaches the orchestrator
        // asynchronously and not while it is still starting.
        pipeline->AddStep(Step(journal, "Loading Scene (Async)", 0.5f, 0.1f, 1, true));
        return pipeline;
    }
};

}  // namespace

TEST(LoadingOrchestrator, AFarmThatFailsToLoadSendsTheGameToTheHouseOnce) {
    FrameLoop loop;
    ScopedLogCapture log;
    Preferences::SetCurrent(Preferences::CreateInMemory());
    LoadingSessionIntent::ResetStaticStateForTests();
    auto intent = std::make_shared<LoadingSessionIntent>();
    // Saves the farm as destination and marks a reveal as pending; the checks at the end show that
    // the fallback undoes both.
    intent->PrepareFarmLoadViaLoadingScene();
    auto factory = std::make_shared<FailingFactory>();
    int loadingScenes = 0;
    SceneManager::Reset();
    SceneManager::RegisterScene(0, "Loading", [&](Scene&) {
        // Nothing is built on the second visit, so the count stays at 2 unless the orchestrator
        // asks for yet another reload.
        if (++loadingScenes > 1) return;  // the second time, the house would load
        GameObject& root = GameObject::Create("Loading");
        auto& orchestrator = root.AddComponent<LoadingOrchestrator>();
        orchestrator.view_ = &root.AddComponent<LoadingScreenView>();
        // The view and the dependencies are supplied by hand, as no container takes part in this
        // scene.
        orchestrator.Construct(factory, intent);
    });
    SceneManager::LoadScene(0);
    // Half a second of frames covers the failing step, its 0.1 s bar and the reload of the loading
    // scene.
    loop.RunFrames(30);

    EXPECT_TRUE(log.ContainsExactly(
        "[LoadingOrchestrator] The farm could not be loaded; the game goes on in the house"));
    EXPECT_EQ(loadingScenes, 2);
    // Saving the house matters beyond this session: with the farm still stored, the next start
    // would run into the same failing load.
    EXPECT_EQ(Preferences::Current().GetInt("LoadingLastSessionDestination"), 0);
    EXPECT_EQ(intent->NextDestination(), LoadingDestination::Game);
    EXPECT_FALSE(intent->RevealPendingAfterLoad());
    SceneManager::Reset();
    Preferences::SetCurrent(nullptr);
}
