#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/progression/TrophyRoadUnlockFeatureType.h"
#include "life/house_events/IHouseAction.h"
#include "life/house_events/InteractiveActionsLoopContainer.h"
#include "life/hudflow/IHudFlowService.h"
#include "life/hudflow/IPauseHudFlowService.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/ReactiveProperty.h"
#include "platform/runtime/Subscription.h"

namespace hw::progression {
class TrophyRoadController;
}

namespace hw::life {

// The timed house events of a house, one at a time, in the house's fixed cycle: once an event feature is
// unlocked, each entry becomes due its delay after the last completed event (measured on the device's
// local clock, so time away counts) and runs when the HUD flow gives the turn. The cycle position and the
// last completion are saved per house ("InteractiveGameplayLoop_house{0}").
class HouseActionsLoopService final : public IHudFlowService,
                                      public IPauseHudFlowService,
                                      public platform::IDisposable {
  public:
    static constexpr const char* kSaveKeyFormat = "InteractiveGameplayLoop_house{0}";
    static constexpr double kStartDelay = 10;

    using Actions = std::vector<std::shared_ptr<IHouseAction>>;
    using Inject = platform::Deps<Actions, progression::TrophyRoadController>;
    // cycle and houseIndex: a house's cycle and its index; nullptr and -1 take the current house's. No cycle
    // (no house settings) leaves the loop idle.
    HouseActionsLoopService(Actions actions, std::shared_ptr<progression::TrophyRoadController> trophyRoad,
                            const InteractiveActionsLoopContainer* cycle = nullptr, int houseIndex = -1);
    ~HouseActionsLoopService() override;
    HouseActionsLoopService(const HouseActionsLoopService&) = delete;
    HouseActionsLoopService& operator=(const HouseActionsLoopService&) = delete;

    static HouseActionsLoopService* Instance() { return instance_; }
    // The trophy-road feature that opens an event kind.
    static core::TrophyRoadUnlockFeatureType FeatureOf(InteractiveType type);

    HudFlowPriority Priority() const override { return HudFlowPriority::HouseActions; }
    platform::ReadOnlyReactiveProperty<bool> IsReady() const override { return isReady_.AsReadOnly(); }
    void Initialize() override;
    void Run(std::function<void()> onComplete) override;
    bool CanPause() const override;
    void Pause() override;
    void Dispose() override;

    IHouseAction* GetAction(InteractiveType type) const;
    IHouseAction* CurrentAction() const { return current_; }
    bool CanForceAction(InteractiveType type) const;
    bool TryForceAction(InteractiveType type);

    int InteractiveIndex() const { return interactiveIndex_; }
    std::string SaveKey() const;

  private:
    void Load();
    void Save() const;
    void StartCooldown();
    void OnEntryDue();
    void Advance();
    void WatchCompletion(IHouseAction& action);
    void OnActionCompleted();
    bool IsUnlocked(InteractiveType type) const;
    std::size_t CycleSize() const;

    static inline HouseActionsLoopService* instance_ = nullptr;

    Actions actions_;
    std::shared_ptr<progression::TrophyRoadController> trophyRoad_;
    std::vector<InteractiveActionData> cycle_;
    int houseIndex_ = 0;
    int interactiveIndex_ = 0;
    platform::DateTime lastCompleted_ = platform::DateTime::MinValue();
    IHouseAction* current_ = nullptr;
    IHouseAction* paused_ = nullptr;
    // A completion reported while the event was paused; its resume finishes it.
    bool completedWhilePaused_ = false;
    std::function<void()> onComplete_;
    platform::ReactiveProperty<bool> isReady_{false};
    platform::Subscription countdown_;
    platform::Subscription completion_;
    platform::CompositeDisposable featureWaits_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace hw::life
