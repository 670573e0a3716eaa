#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/EngineEvent.h"
#include "platform/engine/Scene.h"
#include "platform/runtime/Task.h"

namespace hw::platform {

enum class LoadSceneMode { Single, Additive };

// A scene load, scene unload or asset clean-up in progress. A held load (allowSceneActivation false)
// stops at progress 0.9 until activation is allowed; isDone turns true once the work is finished.
class AsyncOperation {
  public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation() const { return allowSceneActivation_; }
    void SetAllowSceneActivation(bool allow) { allowSceneActivation_ = allow; }

    // Completes when the operation is done (at once if it already is).
    Task<> ToTask() const { return completion_.GetTask(); }
    // Runs when the operation is done, or at once if it already is.
    void OnCompleted(std::function<void()> callback);

  private:
    friend class SceneManager;
    enum class Kind { Load, Unload, UnloadAssets };
    void Complete();

    Kind kind_ = Kind::Load;
    float progress_ = 0;
    bool done_ = false;
    bool allowSceneActivation_ = true;
    bool direct_ = false;  // LoadScene: activates at the first end of frame, ahead of held loads
    LoadSceneMode mode_ = LoadSceneMode::Single;
    int buildIndex_ = -1;
    int sceneHandle_ = 0;  // the scene to unload
    std::int64_t requestFrame_ = 0;
    CompletionSource<> completion_;
    std::vector<std::function<void()>> callbacks_;
};

// Scenes registered by build index and name, each built by a C++ builder. Loads and unloads run at the
// end of a frame. A single-mode activation destroys the objects of every loaded scene and disposes their
// disposables, then builds the new scene and makes it active; persistent objects survive.
class SceneManager {
  public:
    using Builder = std::function<void(Scene&)>;

    // Replaces an earlier registration of the same index or name.
    static void RegisterScene(int buildIndex, std::string name, Builder builder);
    static bool IsRegistered(std::string_view name);
    static int sceneCountInBuildSettings();

    static Scene& ActiveScene();
    static bool SetActiveScene(Scene& scene);
    static int sceneCount();  // loaded scenes, the persistent set not counted
    static Scene* GetSceneAt(int index);
    static Scene* GetSceneByName(std::string_view name);
    static Scene* GetSceneByBuildIndex(int buildIndex);

    // An unknown scene is logged and gives nullptr.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    // Loads at the end of this frame (the next one when called between frames).
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(int buildIndex);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

    // Completes at the end of the next frame after running every registered clean-up hook (the asset
    // cache registers one).
    static std::shared_ptr<AsyncOperation> UnloadUnusedAssetsAsync();
    static EngineEvent<>& unloadUnusedAssetsHooks();

    static EngineEvent<Scene&, LoadSceneMode>& sceneLoaded();
    static EngineEvent<Scene&>& sceneUnloaded();
    // (previous active scene or nullptr, new active scene)
    static EngineEvent<Scene*, Scene&>& activeSceneChanged();

    // Destroys every object, unloads every scene and forgets registrations and listeners.
    static void Reset();

  private:
    friend class ObjectWorld;
    static void ProcessEndOfFrame();
    static void ResetState();
    static std::shared_ptr<AsyncOperation> StartLoad(int buildIndex, LoadSceneMode mode, bool direct);
    static std::shared_ptr<AsyncOperation> StartUnload(Scene* scene, std::string_view what);
    static void Activate(AsyncOperation& op);
};

}  // namespace hw::platform
