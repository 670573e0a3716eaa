#pragma once

#include <memory>

#include "platform/runtime/Inject.h"

namespace hw::core {
class IGrowObjectUnlocks;
class MoneyController;
}  // namespace hw::core
namespace hw::services {
class AnalyticsController;
}
namespace hw::ui {
class PopupManager;
}

namespace hw::farm {

class FarmTooltip;
class FarmTrophyRoad;
class ILowCashOffer;
class PlotEntity;
class SetupGrowObjectPopup;
class UIGrowObjectView;

// Whether a seed is being dragged from the seed popup (seeds are planted by a tap here).
class IPlantingDragActiveProvider {
  public:
    virtual ~IPlantingDragActiveProvider() = default;
    virtual bool IsDragActive() const = 0;
};

// Fills and drives the seed popup for one plot: an open crop is planted for its seed's price; a locked
// one shows the trophy road at its point (not while the farm tutorial runs).
class SetupGrowObjectPopupController final : public IPlantingDragActiveProvider {
  public:
    static constexpr const char* kPlacement = "farm_seed";

    using Inject = platform::Deps<ui::PopupManager, core::MoneyController, core::IGrowObjectUnlocks,
                                  FarmTrophyRoad, ILowCashOffer, FarmTooltip, services::AnalyticsController>;
    SetupGrowObjectPopupController(std::shared_ptr<ui::PopupManager> popups,
                                   std::shared_ptr<core::MoneyController> money,
                                   std::shared_ptr<core::IGrowObjectUnlocks> unlocks,
                                   std::shared_ptr<FarmTrophyRoad> trophyRoad,
                                   std::shared_ptr<ILowCashOffer> lowCash,
                                   std::shared_ptr<FarmTooltip> tooltip,
                                   std::shared_ptr<services::AnalyticsController> analytics);
    ~SetupGrowObjectPopupController() override;
    SetupGrowObjectPopupController(const SetupGrowObjectPopupController&) = delete;
    SetupGrowObjectPopupController& operator=(const SetupGrowObjectPopupController&) = delete;

    void Open(PlotEntity& plot);
    // Plants the crop of a card on the plot the popup was opened for.
    void Choose(UIGrowObjectView& card);

    bool AllowClose() const { return allowClose_; }
    void SetAllowClose(bool allow) { allowClose_ = allow; }
    bool TryGetFirstGrowObjectView(UIGrowObjectView*& view) const;
    void SetTutorialOnlyFirstSeedInteractable(bool only);
    // Allows closing and hides the popup.
    void ClosePopup();
    bool IsDragActive() const override { return false; }

  private:
    SetupGrowObjectPopup* Popup() const;
    void Wire(SetupGrowObjectPopup& popup);
    void Fill(SetupGrowObjectPopup& popup, const PlotEntity& plot);

    std::shared_ptr<ui::PopupManager> popups_;
    std::shared_ptr<core::MoneyController> money_;
    std::shared_ptr<core::IGrowObjectUnlocks> unlocks_;
    std::shared_ptr<FarmTrophyRoad> trophyRoad_;
    std::shared_ptr<ILowCashOffer> lowCash_;
    std::shared_ptr<FarmTooltip> tooltip_;
    std::shared_ptr<services::AnalyticsController> analytics_;
    std::weak_ptr<PlotEntity> plot_;
    SetupGrowObjectPopup* wired_ = nullptr;
    bool allowClose_ = true;
    bool onlyFirstSeed_ = false;
};

}  // namespace hw::farm
