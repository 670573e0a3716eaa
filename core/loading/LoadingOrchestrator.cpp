#include "core/loading/LoadingOrchestrator.h"

#include "core/loading/LoadingScreenView.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Log.h"

namespace hw::core {

using namespace hw::platform;

void LoadingOrchestrator::Construct(std::shared_ptr<ILoadingPipelineFactory> factory,
                                    std::shared_ptr<ILoadingSessionIntent> intent) {
    loadingPipelineFactory_ = std::move(factory);
    loadingSessionIntent_ = std::move(intent);
}

void LoadingOrchestrator::Start() {
    if (!view_ || !loadingPipelineFactory_) {
        Log::Error("[LoadingOrchestrator] Missing view or pipeline factory. Check injection.");
        return;
    }
    RunAsync().Forget();
}

Task<> LoadingOrchestrator::RunAsync() {
    running_ = true;
    // The run normally outlives this component: activating the destination unloads the loading scene.
    WeakRef<LoadingOrchestrator> self(this);
    LoadingScreenView* view = view_;
    WeakRef<LoadingScreenView> viewAlive(view);
    auto intent = loadingSessionIntent_;
    view->Initialize(Application::version());
    if (intent) intent->ApplyPersistedStartupDestinationIfNeeded();
    const bool toFarm = intent && intent->NextDestination() == LoadingDestination::Farm;
    LoadingContext context;
    std::unique_ptr<LoadingPipeline> pipeline =
        loadingPipelineFactory_->CreatePipeline(view, buildableAreasContainer_);
    bool failed = false;
    try {
        co_await pipeline->ExecuteAllAsync(context);
    } catch (...) {
        failed = true;  // the pipeline has logged the failing step
    }
    if (intent) intent->ResetPipelineHandoffAfterLoad();
    if (failed && toFarm && intent) {
        // The house is where the game goes on; the next start goes there too, so the farm's failure is met
        // once, not at every start.
        Log::Error("[LoadingOrchestrator] The farm could not be loaded; the game goes on in the house");
        intent->PrepareGameLoadViaLoadingSceneWithReveal();
        intent->ConsumeRevealPending();
        if (self.IsAlive()) self.Get()->running_ = false;
        SceneManager::LoadScene(0);
        co_return;
    }
    // Rather than leave the player on a frozen bar, offer to run the loading again from the start.
    if (failed && viewAlive.IsAlive()) viewAlive.Get()->ShowFailure([] { SceneManager::LoadScene(0); });
    if (self.IsAlive()) self.Get()->running_ = false;
}

}  // namespace hw::core
