#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/ReactiveProperty.h"
#include "platform/runtime/Subscription.h"
#include "shop/offers/RetroPackData.h"

namespace hw::house {
class ObjectsCustomizeDataController;
}
namespace hw::progression {
class TrophyRoadController;
}
namespace hw::services {
class IConfigService;
}

namespace hw::shop {

// The retro furniture pack: offered from a trophy-road step on (the seventh of the second house by
// default), taken once for good ("RetroFurniturePack_Purchased"); taking it unlocks every skin of the
// pack, and every start unlocks them again from the saved flag.
class RetroPackController : public platform::IDisposable {
  public:
    static constexpr const char* kRetroPackSaveKey = "RetroFurniturePack_Purchased";
    static constexpr int kDefaultTargetHouseIndex = 1;
    static constexpr int kDefaultTargetGoalIndex = 6;

    using Inject = platform::Deps<progression::TrophyRoadController, house::ObjectsCustomizeDataController,
                                  services::IConfigService>;
    RetroPackController(std::shared_ptr<progression::TrophyRoadController> trophyRoad,
                        std::shared_ptr<house::ObjectsCustomizeDataController> customize,
                        std::shared_ptr<services::IConfigService> config = nullptr,
                        const RetroPackData& data = RetroPackData::Instance());
    ~RetroPackController() override;
    RetroPackController(const RetroPackController&) = delete;
    RetroPackController& operator=(const RetroPackController&) = delete;

    static RetroPackController* Instance() { return instance_; }

    // On every house scene's start: the owned state, then the remote step ("retro_pack_config_tr").
    void Setup();
    void Dispose() override;
    // The grant: saved at once, every skin unlocked.
    void PurchaseRetroPack(const std::function<void(bool)>& callback = nullptr);
    // Moves the step that makes the pack available (0-based); an available pack stays available.
    void SetGoalToReach(int targetHouse, int targetGoal);

    platform::ReadOnlyReactiveProperty<bool> IsPurchased() const { return isPurchased_.AsReadOnly(); }
    platform::ReadOnlyReactiveProperty<bool> IsRetroPackInitialized() const {
        return isInitialized_.AsReadOnly();
    }
    platform::ReadOnlyReactiveProperty<bool> IsAvailable() const { return isAvailable_.AsReadOnly(); }
    const RetroPackData& Data() const { return data_; }

  private:
    void UnlockSkins();
    void TrySubscribeToGoals();

    std::shared_ptr<progression::TrophyRoadController> trophyRoad_;
    std::shared_ptr<house::ObjectsCustomizeDataController> customize_;
    std::shared_ptr<services::IConfigService> config_;
    const RetroPackData& data_;
    int targetHouseIndex_ = kDefaultTargetHouseIndex;
    int targetTrophyGoalIndex_ = kDefaultTargetGoalIndex;
    platform::ReactiveProperty<bool> isPurchased_{false};
    platform::ReactiveProperty<bool> isInitialized_{false};
    platform::ReactiveProperty<bool> isAvailable_{false};
    platform::Subscription goalSubscription_;
    platform::Subscription configSubscription_;
    static inline RetroPackController* instance_ = nullptr;
};

}  // namespace hw::shop
