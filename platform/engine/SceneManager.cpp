/*
 * Keeps a registry of scene builders and a queue of pending operations, and carries the queued
 * work out in ProcessEndOfFrame. Load and unload calls check their arguments and append an
 * operation; no scene is built or removed until the queue is walked. Activate swaps scenes for a
 * load, while unloads are handled in the walk itself. Registry, queue and events share one State
 * object, whereas the loaded and active scenes live in ObjectWorld. Finished operations leave the
 * queue before they are completed, so their callbacks can queue new work.
 */
#include "platform/engine/SceneManager.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectWorld.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"

namespace hw::platform {
namespace {

// A load reaches the held point (0.9) after this many frames.
constexpr int kLoadFrames = 2;
constexpr float kHeldProgress = 0.9f;

struct SceneEntry {
    int buildIndex = -1;
    std::string name;
    SceneManager::Builder builder;
};

struct State {
    std::vector<SceneEntry> scenes;
    std::vector<std::shared_ptr<AsyncOperation>> ops;
    EngineEvent<Scene&, LoadSceneMode> loaded;
    EngineEvent<Scene&> unloaded;
    EngineEvent<Scene*, Scene&> activeChanged;
    EngineEvent<> unloadAssetsHooks;
};

// Every use goes through the world first, so state left by a finished loop is cleared before new state
// is recorded.
State& S() {
    // Allocated once and never deleted, so its listeners and operations are not destroyed during
    // static destruction, when things they refer to may already be gone.
    static State* state = new State();
    ObjectWorld::Get();
    return *state;
}

// The result points into the scenes vector, so it is valid only until the next registration or
// reset.
const SceneEntry* FindEntry(int buildIndex) {
    for (auto& e : S().scenes)
        if (e.buildIndex == buildIndex) return &e;
    return nullptr;
}

const SceneEntry* FindEntry(std::string_view name) {
    for (auto& e : S().scenes)
        if (e.name == name) return &e;
    return nullptr;
}

// With no current loop this reads 0, both when a request is recorded and when it is compared.
std::int64_t CurrentFrame() {
    FrameLoop* loop = FrameLoop::Current();
    return loop ? loop->FrameCount() : 0;
}

}  // namespace

void AsyncOperation::OnCompleted(std::function<void()> callback) {
    if (!callback) return;
    if (done_)
        callback();
    else
        callbacks_.push_back(std::move(callback));
}

void AsyncOperation::Complete() {
    // Makes completion happen once: later calls neither rerun callbacks nor touch the task.
    if (done_) return;
    progress_ = 1.0f;
    // Set before the callbacks run, so one that registers another callback gets it called at once
    // instead of stored in a list that is not read again.
    done_ = true;
    auto callbacks = std::move(callbacks_);
    callbacks_.clear();
    for (auto& cb : callbacks) cb();
    completion_.TrySetResult();
}

void SceneManager::RegisterScene(int buildIndex, std::string name, Builder builder) {
    auto& scenes = S().scenes;
    // Either key matches, so one call can drop two entries: with (1, "A") and (2, "B") present,
    // registering (1, "B") removes both. This has to come before the push, which moves from the
    // name the lambda reads.
    std::erase_if(scenes, [&](const SceneEntry& e) { return e.buildIndex == buildIndex || e.name == name; });
    scenes.push_back({buildIndex, std::move(name), std::move(builder)});
}

bool SceneManager::IsRegistered(std::string_view name) {
    return FindEntry(name) != nullptr;
}

int SceneManager::sceneCountInBuildSettings() {
    return static_cast<int>(S().scenes.size());
}

Scene& SceneManager::ActiveScene() {
    return ObjectWorld::Get().ActiveScene();
}

bool SceneManager::SetActiveScene(Scene& scene) {
    ObjectWorld& world = ObjectWorld::Get();
    // The persistent set and scenes that are not loaded can never be made active.
    if (!scene.isLoaded() || scene.IsPersistent()) return false;
    Scene* previous = &world.ActiveScene();
    if (previous == &scene) return true;
    world.SetActiveScene(&scene);
    // Raised after the world has switched, so listeners that ask for the active scene get the new
    // one. Setting the scene that is already active returns true without an event.
    S().activeChanged.Invoke(previous, scene);
    return true;
}

int SceneManager::sceneCount() {
    return static_cast<int>(ObjectWorld::Get().LoadedScenes().size());
}

Scene* SceneManager::GetSceneAt(int index) {
    auto& loaded = ObjectWorld::Get().LoadedScenes();
    if (index < 0 || index >= static_cast<int>(loaded.size())) return nullptr;
    return loaded[static_cast<std::size_t>(index)].get();
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
    for (auto& s : ObjectWorld::Get().LoadedScenes())
        if (s->name() == name) return s.get();
    return nullptr;
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) {
    for (auto& s : ObjectWorld::Get().LoadedScenes())
        if (s->buildIndex() == buildIndex) return s.get();
    return nullptr;
}

// Records the build index and not the entry. Activate looks it up again, so a scene registered
// anew in the meantime is built by its latest builder.
std::shared_ptr<AsyncOperation> SceneManager::StartLoad(int buildIndex, LoadSceneMode mode, bool direct) {
    ObjectWorld::Get();  // runs on the current loop
    auto op = std::make_shared<AsyncOperation>();
    op->kind_ = AsyncOperation::Kind::Load;
    op->mode_ = mode;
    op->buildIndex_ = buildIndex;
    op->direct_ = direct;
    op->requestFrame_ = CurrentFrame();
    S().ops.push_back(op);
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    const SceneEntry* entry = FindEntry(name);
    if (!entry) {
        Log::Error("Scene '" + std::string(name) + "' is not registered and cannot be loaded");
        return nullptr;
    }
    return StartLoad(entry->buildIndex, mode, false);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    if (!FindEntry(buildIndex)) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) +
                   " is not registered and cannot be loaded");
        return nullptr;
    }
    return StartLoad(buildIndex, mode, false);
}

// The caller gets no handle and so cannot hold this load back; the queue's shared pointer keeps
// the operation alive until it runs.
void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    if (!FindEntry(buildIndex)) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) +
                   " is not registered and cannot be loaded");
        return;
    }
    (void)StartLoad(buildIndex, mode, true);
}

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    const SceneEntry* entry = FindEntry(name);
    if (!entry) {
        Log::Error("Scene '" + std::string(name) + "' is not registered and cannot be loaded");
        return;
    }
    (void)StartLoad(entry->buildIndex, mode, true);
}

std::shared_ptr<AsyncOperation> SceneManager::StartUnload(Scene* scene, std::string_view what) {
    if (!scene) {
        Log::Error("Scene " + std::string(what) + " is not loaded and cannot be unloaded");
        return nullptr;
    }
    // Checked again when the unload runs, because other queued operations can change the number of
    // loaded scenes first.
    if (sceneCount() <= 1) {
        Log::Error("Scene " + std::string(what) + " is the last loaded scene and cannot be unloaded");
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    op->kind_ = AsyncOperation::Kind::Unload;
    // A handle is kept instead of a pointer because the scene may be gone by the time the queue is
    // walked. Handles are not reused, so a stale one simply matches nothing.
    op->sceneHandle_ = scene->handle();
    op->requestFrame_ = CurrentFrame();
    S().ops.push_back(op);
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(int buildIndex) {
    return StartUnload(GetSceneByBuildIndex(buildIndex), std::to_string(buildIndex));
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    return StartUnload(GetSceneByName(name), "'" + std::string(name) + "'");
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadUnusedAssetsAsync() {
    ObjectWorld::Get();
    auto op = std::make_shared<AsyncOperation>();
    op->kind_ = AsyncOperation::Kind::UnloadAssets;
    op->requestFrame_ = CurrentFrame();
    S().ops.push_back(op);
    return op;
}

EngineEvent<>& SceneManager::unloadUnusedAssetsHooks() {
    return S().unloadAssetsHooks;
}
EngineEvent<Scene&, LoadSceneMode>& SceneManager::sceneLoaded() {
    return S().loaded;
}
EngineEvent<Scene&>& SceneManager::sceneUnloaded() {
    return S().unloaded;
}
EngineEvent<Scene*, Scene&>& SceneManager::activeSceneChanged() {
    return S().activeChanged;
}

void SceneManager::Reset() {
    ObjectWorld::Get().Reset();
}

// Empties the members in place instead of replacing the object, so a reference from S() held
// further up the call stack, as in ProcessEndOfFrame, stays valid.
void SceneManager::ResetState() {
    State& s = S();
    s.scenes.clear();
    s.ops.clear();
    s.loaded.Clear();
    s.unloaded.Clear();
    s.activeChanged.Clear();
    s.unloadAssetsHooks.Clear();
}

void SceneManager::Activate(AsyncOperation& op) {
    const SceneEntry* entry = FindEntry(op.buildIndex_);
    if (!entry) {
        Log::Error("Scene with build index " + std::to_string(op.buildIndex_) + " is no longer registered");
        return;
    }
    Builder builder = entry->builder;  // the builder may register scenes
    ObjectWorld& world = ObjectWorld::Get();
    Scene* previous = &world.ActiveScene();
    // The entry is last read here, before listeners and the builder run, since a registration made
    // by them could move or erase it.
    Scene& next = world.AddScene(entry->name, entry->buildIndex);
    next.loaded_ = true;
    std::vector<std::unique_ptr<Scene>> unloaded;  // kept until the events have named them
    if (op.mode_ == LoadSceneMode::Single) {
        // Active from the start, so objects made while the old scenes go land in the new one.
        world.SetActiveScene(&next);
        // Collected first because RemoveScene changes the list that this loop walks.
        std::vector<Scene*> old;
        for (auto& s : world.LoadedScenes())
            if (s.get() != &next) old.push_back(s.get());
        for (Scene* s : old) unloaded.push_back(world.RemoveScene(*s));
        // All old scenes are out of the world before the first event fires, and the events come
        // before the builder runs.
        for (auto& s : unloaded) S().unloaded.Invoke(*s);
    } else {
        // The new scene is active only while its builder runs, so objects created there land in
        // it.
        world.SetActiveScene(&next);
    }
    // A std::exception from the builder is logged and the load carries on: the scene keeps
    // whatever was built so far. An empty builder gives an empty scene.
    try {
        if (builder) builder(next);
    } catch (const std::exception& e) {
        Log::Error(e.what());
    }
    // Only a single-mode load reports a change of active scene, and does so before sceneLoaded.
    // The temporary switch of an additive load raises no event.
    if (op.mode_ == LoadSceneMode::Single) {
        S().activeChanged.Invoke(previous, next);
    } else if (next.isLoaded() && previous->isLoaded()) {
        world.SetActiveScene(previous);  // an additive load leaves the active scene as it was
    }
    if (next.isLoaded()) S().loaded.Invoke(next, op.mode_);
}

void SceneManager::ProcessEndOfFrame() {
    State& s = S();
    ObjectWorld& world = ObjectWorld::Get();
    std::vector<std::shared_ptr<AsyncOperation>> finished;  // stays empty (no allocation) on quiet frames
    const std::int64_t frame = CurrentFrame();
    bool blocked = false;  // loads activate in request order: a held one keeps later ones waiting
    // Fixed up front, so operations queued by callbacks during the walk wait for the next pass.
    // The second loop condition covers a reset that shrinks the list.
    const std::size_t count = s.ops.size();
    for (std::size_t i = 0; i < count && i < s.ops.size(); ++i) {
        std::shared_ptr<AsyncOperation> held = s.ops[i];  // a callback may reset the manager
        AsyncOperation& op = *held;
        if (op.done_) continue;
        switch (op.kind_) {
            case AsyncOperation::Kind::Load:
                // A direct load skips both the progress steps and the blocked flag, so it
                // activates in its first pass even when a held load sits before it.
                if (op.direct_) {
                    Activate(op);
                    op.done_ = true;
                    break;
                }
                // Each pass adds 0.9 / 2 = 0.45, so progress goes 0, 0.45, 0.9 and the second pass
                // can already activate the load.
                if (op.progress_ < kHeldProgress)
                    op.progress_ = std::min(kHeldProgress, op.progress_ + kHeldProgress / kLoadFrames);
                if (op.progress_ >= kHeldProgress && op.allowSceneActivation_ && !blocked) {
                    Activate(op);
                    op.done_ = true;
                } else {
                    // Set for a load that is held or still short of 0.9. If A is held and B was
                    // requested later, B still advances to 0.9 but waits; once A is allowed, both
                    // activate in the same pass, A first.
                    blocked = true;
                }
                break;
            case AsyncOperation::Kind::Unload: {
                Scene* scene = nullptr;
                for (auto& loaded : world.LoadedScenes())
                    if (loaded->handle() == op.sceneHandle_) scene = loaded.get();
                // With two scenes loaded and an unload queued for each, the first removes its
                // scene and the second finds only one left, so it completes without removing
                // anything.
                if (scene && world.LoadedScenes().size() > 1) {
                    bool wasActive = &world.ActiveScene() == scene;
                    // Owning the removed scene here keeps it alive while the listeners below
                    // receive it.
                    auto gone = world.RemoveScene(*scene);
                    s.unloaded.Invoke(*gone);
                    if (wasActive) s.activeChanged.Invoke(gone.get(), world.ActiveScene());
                }
                op.done_ = true;
                break;
            }
            case AsyncOperation::Kind::UnloadAssets:
                // A request recorded at frame 10 sits out a pass that still reads 10 and runs in
                // the first that reads 11 or more.
                if (frame > op.requestFrame_) {
                    s.unloadAssetsHooks.Invoke();
                    op.done_ = true;
                }
                break;
        }
        // A callback may have cleared the queue and even put new work in this slot, so size and
        // identity are both checked before the slot is written.
        if (i >= s.ops.size() || s.ops[i] != held) break;
        // During the walk done_ only marks finished work. It is cleared again because Complete
        // returns early when it finds it set.
        if (op.done_) {
            // Completed below, after the list is consistent: resumed awaiters may start new operations.
            op.done_ = false;
            finished.push_back(s.ops[i]);
            // Emptied, not erased, so the indices of the remaining operations still match i and
            // count.
            s.ops[i] = nullptr;
        }
    }
    std::erase(s.ops, nullptr);
    for (auto& op : finished) op->Complete();
}

}  // namespace hw::platform
