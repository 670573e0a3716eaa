#pragma once

#include <functional>
#include <memory>

#include "life/hudflow/IHudFlowService.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/ReactiveProperty.h"

namespace hw::life {

class LoseConditionService;
class LoseExecutionService;

// The most urgent HUD flow service: ready while a lose reason stands, and a run carries the lose out. A
// lose ends the visit, so the turn is given back only when the bankruptcy event ends with the balance
// recovered.
class LoseHudService final : public IHudFlowService, public platform::IDisposable {
  public:
    using Inject = platform::Deps<LoseConditionService, LoseExecutionService>;
    LoseHudService(std::shared_ptr<LoseConditionService> loseCondition,
                   std::shared_ptr<LoseExecutionService> loseExecution);
    ~LoseHudService() override;
    LoseHudService(const LoseHudService&) = delete;
    LoseHudService& operator=(const LoseHudService&) = delete;

    HudFlowPriority Priority() const override { return HudFlowPriority::Lose; }
    platform::ReadOnlyReactiveProperty<bool> IsReady() const override { return isReady_.AsReadOnly(); }
    void Initialize() override;
    void Run(std::function<void()> onComplete) override;
    void Dispose() override;

  private:
    std::shared_ptr<LoseConditionService> loseCondition_;
    std::shared_ptr<LoseExecutionService> loseExecution_;
    platform::ReactiveProperty<bool> isReady_{false};
    platform::CompositeDisposable subscriptions_;
};

}  // namespace hw::life
