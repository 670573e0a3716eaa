#pragma once

#include <string>

#include "core/loading/ILoadingStep.h"

namespace hw::core {

// Unloads assets nothing references and waits a frame, before anything of the destination loads.
class GarbageCollectionStep final : public ILoadingStep {
  public:
    std::string Description() const override { return "Cleaning Memory"; }
    float TargetProgress() override { return 0.05f; }
    float MinDuration() const override { return 0.5f; }
    hw::platform::Task<> ExecuteAsync(LoadingContext& context) override;
    std::string TypeName() const override { return "GarbageCollectionStep"; }
};

// Loads the destination scene in single mode with its activation held; ends when it stands at 0.9.
class LoadSceneAsyncStep final : public ILoadingStep {
  public:
    explicit LoadSceneAsyncStep(std::string sceneName) : sceneName_(std::move(sceneName)) {}
    std::string Description() const override { return "Loading Scene (Async)"; }
    float TargetProgress() override { return 0.9f; }
    float MinDuration() const override { return 0.2f; }
    hw::platform::Task<> ExecuteAsync(LoadingContext& context) override;
    std::string TypeName() const override { return "LoadSceneAsyncStep"; }
    const std::string& SceneName() const { return sceneName_; }

  private:
    std::string sceneName_;
};

// Lets the held scene activate and waits until it is loaded and active (this replaces the loading scene).
class ActivateSceneStep final : public ILoadingStep {
  public:
    std::string Description() const override { return "Activating Scene"; }
    float TargetProgress() override { return 1.0f; }
    float MinDuration() const override { return 0.2f; }
    hw::platform::Task<> ExecuteAsync(LoadingContext& context) override;
    std::string TypeName() const override { return "ActivateSceneStep"; }
};

}  // namespace hw::core
