#include "core/loading/SceneLoadingSteps.h"

#include <stdexcept>

#include "platform/runtime/Log.h"

namespace hw::core {

using hw::platform::Log;
using hw::platform::SceneManager;
using hw::platform::Task;

Task<> GarbageCollectionStep::ExecuteAsync(LoadingContext& context) {
    (void)context;
    auto unload = SceneManager::UnloadUnusedAssetsAsync();
    if (unload) co_await unload->ToTask();
    // Memory is released as it is dropped here; there is no managed heap to collect.
    co_await hw::platform::NextFrame();
}

Task<> LoadSceneAsyncStep::ExecuteAsync(LoadingContext& context) {
    auto operation = SceneManager::LoadSceneAsync(sceneName_, hw::platform::LoadSceneMode::Single);
    if (!operation) {
        // Waiting for a load that never started would leave the player on the loading screen for good.
        throw std::runtime_error("scene '" + sceneName_ + "' could not be loaded");
    }
    operation->SetAllowSceneActivation(false);
    context.SceneAsyncOperation = operation;
    // Built outside the co_await: GCC 12 mishandles capturing lambdas inside co_await expressions.
    hw::platform::AsyncOperation* held = operation.get();
    auto reachedHold = [held] { return held->progress() >= 0.9f; };
    hw::platform::Task<> waiting = hw::platform::WaitUntil(reachedHold);
    co_await waiting;
}

Task<> ActivateSceneStep::ExecuteAsync(LoadingContext& context) {
    auto operation = context.SceneAsyncOperation;
    if (!operation) {
        Log::Error("Scene AsyncOperation is missing in context!");
        co_return;
    }
    operation->SetAllowSceneActivation(true);
    co_await operation->ToTask();
}

}  // namespace hw::core
