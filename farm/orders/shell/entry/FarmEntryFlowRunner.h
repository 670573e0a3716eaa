#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/runtime/Inject.h"

namespace hw::farm {

class IFarmIntroCutsceneController;

// A step of the farm's arrival that runs before its normal set-up when it can.
class IFarmEntryStep {
  public:
    virtual ~IFarmEntryStep() = default;
    virtual bool CanRun() const = 0;
    virtual void Run(std::function<void()> onComplete) = 0;
};

// The first visit's intro: played once, then marked played (also when it could not play).
class FarmFirstTimeCutsceneEntryStep final : public IFarmEntryStep {
  public:
    using Inject = platform::Deps<IFarmIntroCutsceneController>;
    explicit FarmFirstTimeCutsceneEntryStep(std::shared_ptr<IFarmIntroCutsceneController> cutscene)
        : cutscene_(std::move(cutscene)) {}

    bool CanRun() const override;
    void Run(std::function<void()> onComplete) override;

  private:
    std::shared_ptr<IFarmIntroCutsceneController> cutscene_;
};

// Runs the entry steps that can run, one after the other, then the completion.
class FarmEntryFlowRunner {
  public:
    using Steps = std::vector<std::shared_ptr<IFarmEntryStep>>;
    using Inject = platform::Deps<Steps>;
    explicit FarmEntryFlowRunner(Steps steps) : steps_(std::move(steps)) {}

    void Run(std::function<void()> onComplete) { RunStep(0, std::move(onComplete)); }
    void RunStep(std::size_t index, std::function<void()> onComplete);

  private:
    Steps steps_;
};

}  // namespace hw::farm
