/*
 * Follows scenes through loading, activation, unloading and reset by comparing one ordered list of
 * events. The fixture registers three scenes whose builders create a root with a tracking
 * component and add a disposable, and scene manager listeners write to the same list. Requests
 * take effect when the frame loop ticks, so each test makes a request, ticks, and then compares
 * the list. Events left from setting up are cleared first, so that the exact comparisons hold.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Task.h"

namespace hw::platform {
namespace {

using Events = std::vector<std::string>;

// Writes its object's name and the callback to the list it was given. It does not own the list,
// which must stay valid for as long as callbacks can run.
class Tracker : public Component {
  public:
    explicit Tracker(Events* events) : events_(events) {}

  protected:
    void Awake() override { events_->push_back(name() + ".Awake"); }
    void Start() override { events_->push_back(name() + ".Start"); }
    void OnDestroy() override { events_->push_back(name() + ".OnDestroy"); }

  private:
    Events* events_;
};

class SceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (auto [index, name] : {std::pair{0, "Loading"}, {1, "Game"}, {2, "MiniGameScene"}}) {
            // The builder runs on a later load, after this loop's variables are gone, so it
            // captures its own copy of the name. It runs again on every load of the scene.
            std::string sceneName = name;
            SceneManager::RegisterScene(index, name, [this, sceneName](Scene& scene) {
                events.push_back("build " + sceneName);
                GameObject::Create(sceneName + "Root").AddComponent<Tracker>(&events);
                scene.AddDisposable(
                    Disposable::Create([this, sceneName] { events.push_back("dispose " + sceneName); }));
            });
        }
        SceneManager::sceneUnloaded().Add([this](Scene& s) { events.push_back("unloaded " + s.name()); });
        SceneManager::activeSceneChanged().Add(
            [this](Scene*, Scene& s) { events.push_back("active " + s.name()); });
        SceneManager::sceneLoaded().Add(
            [this](Scene& s, LoadSceneMode) { events.push_back("loaded " + s.name()); });
        // The load is carried out during the tick, which makes "Loading" the active scene at index
        // 0. The events it caused are then cleared, so each test starts with an empty list.
        SceneManager::LoadScene(0);
        loop.Tick();
        events.clear();
    }

    FrameLoop loop;
    ScopedLogCapture log;
    Events events;
};

// The operation is taken by value so that the suspended coroutine keeps it alive. The flag is only
// pointed to and must outlive the wait.
Task<> AwaitOperation(std::shared_ptr<AsyncOperation> op, bool* done) {
    co_await op->ToTask();
    *done = true;
}

TEST_F(SceneTest, HeldLoadStopsAtNinetyPercentThenActivationReplacesTheScene) {
    EXPECT_EQ(SceneManager::ActiveScene().name(), "Loading");
    auto& kept = GameObject::Create("Kept");
    kept.AddComponent<Tracker>(&events);
    GameObject::DontDestroyOnLoad(&kept);
    // A weak reference can still be asked whether the object lives after the scene change has
    // destroyed it; a plain pointer could not.
    WeakRef<GameObject> loadingRoot(GameObject::Find("LoadingRoot"));
    ASSERT_TRUE(loadingRoot.IsAlive());
    loop.Tick();  // both started
    events.clear();

    auto op = SceneManager::LoadSceneAsync("Game");
    ASSERT_NE(op, nullptr);
    // Activation is held back before the first tick. Loading then climbs to 0.9 and waits there,
    // with the old scene untouched and no event raised.
    op->SetAllowSceneActivation(false);
    bool awaited = false;
    AwaitOperation(op, &awaited).Forget();
    loop.Tick();
    EXPECT_GT(op->progress(), 0.0f);
    EXPECT_LT(op->progress(), 0.9f);
    loop.RunFrames(10);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(SceneManager::ActiveScene().name(), "Loading");
    EXPECT_TRUE(events.empty());

    op->SetAllowSceneActivation(true);
    loop.Tick();
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    // The old scene is taken down completely, objects before disposables, before the new one is
    // built. "Kept" does not appear because it moved to the persistent scene.
    EXPECT_EQ(events, (Events{"LoadingRoot.OnDestroy", "dispose Loading", "unloaded Loading", "build Game",
                              "GameRoot.Awake", "active Game", "loaded Game"}));
    EXPECT_FALSE(loadingRoot.IsAlive());
    EXPECT_EQ(SceneManager::ActiveScene().name(), "Game");
    EXPECT_EQ(SceneManager::ActiveScene().buildIndex(), 1);
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(GameObject::Find("Kept"), &kept);
    EXPECT_TRUE(kept.scene().IsPersistent());

    // The awaiting coroutine and the new root's Start both follow the activation within these two
    // frames, so neither is expected earlier.
    loop.RunFrames(2);
    EXPECT_TRUE(awaited);
    EXPECT_EQ(events.back(), "GameRoot.Start");
}

TEST_F(SceneTest, DirectLoadHappensAtTheEndOfTheFrame) {
    SceneManager::LoadScene(1);
    EXPECT_EQ(SceneManager::ActiveScene().name(), "Loading");
    loop.Tick();
    EXPECT_EQ(SceneManager::ActiveScene().name(), "Game");
    // Reloading the current scene by index builds a fresh copy.
    WeakRef<GameObject> first(GameObject::Find("GameRoot"));
    SceneManager::LoadScene(SceneManager::ActiveScene().buildIndex());
    loop.Tick();
    EXPECT_FALSE(first.IsAlive());
    EXPECT_NE(GameObject::Find("GameRoot"), nullptr);
}

TEST_F(SceneTest, AdditiveLoadAndUnloadKeepTheActiveScene) {
    auto op = SceneManager::LoadSceneAsync("MiniGameScene", LoadSceneMode::Additive);
    loop.RunUntil([&] { return op->isDone(); }, 1.0);
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::ActiveScene().name(), "Loading");
    ASSERT_NE(SceneManager::GetSceneByName("MiniGameScene"), nullptr);
    EXPECT_EQ(GameObject::Find("MiniGameSceneRoot")->scene().name(), "MiniGameScene");
    // One more frame lets the new root's Start be logged before the list is cleared; otherwise it
    // could turn up among the unload events.
    loop.Tick();
    events.clear();

    auto unload = SceneManager::UnloadSceneAsync(2);
    ASSERT_NE(unload, nullptr);
    loop.Tick();
    EXPECT_TRUE(unload->isDone());
    EXPECT_EQ(events,
              (Events{"MiniGameSceneRoot.OnDestroy", "dispose MiniGameScene", "unloaded MiniGameScene"}));
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_EQ(SceneManager::UnloadSceneAsync(0), nullptr);  // the last scene stays
}

TEST_F(SceneTest, UnknownScenesAreLoggedAndRefused) {
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_TRUE(log.Contains("'Nowhere' is not registered"));
    EXPECT_EQ(SceneManager::LoadSceneAsync(42), nullptr);
    // "Game" is registered but not loaded, so there is nothing to unload and no operation is
    // returned.
    EXPECT_EQ(SceneManager::UnloadSceneAsync("Game"), nullptr);
}

TEST_F(SceneTest, UnloadUnusedAssetsCompletesNextFrameAfterItsHooks) {
    int cleaned = 0;
    // The hook runs as part of the operation, so by the time isDone() is true the clean-up has
    // already been counted.
    SceneManager::unloadUnusedAssetsHooks().Add([&] { ++cleaned; });
    auto op = SceneManager::UnloadUnusedAssetsAsync();
    EXPECT_FALSE(op->isDone());
    loop.Tick();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(cleaned, 1);
}

TEST_F(SceneTest, ExplicitResetDestroysEverythingWithCallbacks) {
    auto& kept = GameObject::Create("Kept");
    kept.AddComponent<Tracker>(&events);
    GameObject::DontDestroyOnLoad(&kept);
    // Drops "Kept.Awake", which was logged as the component was added. No tick follows, yet
    // OnDestroy is still expected.
    events.clear();
    SceneManager::Reset();
    // Reset destroys the scene's objects, then the persistent ones, then runs the scene's
    // disposables. Unlike a normal unload it raises no "unloaded" event, and it forgets the
    // registered scenes too.
    EXPECT_EQ(events, (Events{"LoadingRoot.OnDestroy", "Kept.OnDestroy", "dispose Loading"}));
    EXPECT_EQ(GameObject::Find("Kept"), nullptr);
    EXPECT_FALSE(SceneManager::IsRegistered("Game"));
}

}  // namespace
}  // namespace hw::platform
