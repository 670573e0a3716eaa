#pragma once

#include <cstdint>
#include <memory>

#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/Subject.h"
#include "shop/triggers/IPopupScenario.h"

namespace hw::progression {
class TrophyRoadController;
}
namespace hw::services {
class IConfigService;
}
namespace hw::ui {
class PopupManager;
}

namespace hw::shop {

class RetroPackController;
class ShopController;

// The premium road's advert, requested once when the player reaches its trophy-road step in a house
// visit (the remote "trophy_road_config_tr"), unless the road is owned by then.
class PremiumTrophyAdvertScenario final : public IPopupScenario {
  public:
    using Inject =
        platform::Deps<progression::TrophyRoadController, services::IConfigService, ui::PopupManager>;
    PremiumTrophyAdvertScenario(std::shared_ptr<progression::TrophyRoadController> trophyRoad,
                                std::shared_ptr<services::IConfigService> config,
                                std::shared_ptr<ui::PopupManager> popups);
    ~PremiumTrophyAdvertScenario() override { Dispose(); }

    bool TryExecuteScenario() override;
    platform::Observable<PopupRequest> RequestStream() const override { return requests_; }
    void Initialize() override;
    void Dispose() override;

    std::int32_t TargetHouseIndex() const { return targetHouseIndex_; }
    std::int32_t TargetTrophyGoalIndex() const { return targetTrophyGoalIndex_; }

  private:
    void Arm();
    bool IsOwned() const;

    std::shared_ptr<progression::TrophyRoadController> trophyRoad_;
    std::shared_ptr<services::IConfigService> config_;
    std::shared_ptr<ui::PopupManager> popups_;
    platform::Subject<PopupRequest> requests_;
    platform::CompositeDisposable disposables_;
    platform::CompositeDisposable stepWait_;
    std::int32_t targetHouseIndex_ = 1;
    std::int32_t targetTrophyGoalIndex_ = 25;
};

// The starter pack's popup, requested when the shop unlocks during a house visit: high priority while a
// day waits to be collected.
class StarterPackPopupScenario final : public IPopupScenario {
  public:
    using Inject = platform::Deps<progression::TrophyRoadController, ShopController, ui::PopupManager>;
    StarterPackPopupScenario(std::shared_ptr<progression::TrophyRoadController> trophyRoad,
                             std::shared_ptr<ShopController> shop, std::shared_ptr<ui::PopupManager> popups);
    ~StarterPackPopupScenario() override { Dispose(); }

    bool TryExecuteScenario() override;
    platform::Observable<PopupRequest> RequestStream() const override { return requests_; }
    void Initialize() override;
    void Dispose() override;

  private:
    bool CanBeShown() const;
    void Request();

    std::shared_ptr<progression::TrophyRoadController> trophyRoad_;
    std::shared_ptr<ShopController> shop_;
    std::shared_ptr<ui::PopupManager> popups_;
    platform::Subject<PopupRequest> requests_;
    platform::CompositeDisposable disposables_;
};

// The retro furniture pack's popup, requested once in the game's lifetime ("RetroPackPopupShown"): at the
// first house visit that finds the pack available and not owned, once the pack has loaded. The flag is
// stored with the request, so closing the popup untaken never brings it back.
class RetroPackScenario final : public IPopupScenario {
  public:
    static constexpr const char* kShownKey = "RetroPackPopupShown";

    using Inject = platform::Deps<RetroPackController, ui::PopupManager>;
    RetroPackScenario(std::shared_ptr<RetroPackController> retroPack,
                      std::shared_ptr<ui::PopupManager> popups);
    ~RetroPackScenario() override { Dispose(); }

    bool TryExecuteScenario() override;
    platform::Observable<PopupRequest> RequestStream() const override { return requests_; }
    void Initialize() override;
    void Dispose() override;

  private:
    void OnInitialized();

    std::shared_ptr<RetroPackController> retroPack_;
    std::shared_ptr<ui::PopupManager> popups_;
    platform::Subject<PopupRequest> requests_;
    platform::CompositeDisposable readiness_;
};

}  // namespace hw::shop
