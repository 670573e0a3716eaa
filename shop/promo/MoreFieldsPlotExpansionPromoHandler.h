#pragma once

#include <functional>
#include <memory>

#include "core/model/PlotFieldType.h"
#include "shop/promo/IPromoHandler.h"
#include "ui/popups/PopupId.h"

namespace hw::ui {
class PopupHandle;
}

namespace hw::shop {

// One field expansion of the farm as the carousel reads it; the composition hands it over from the farm's
// field-expansion offer.
struct MoreFieldsPlotExpansionOffer {
    std::function<bool()> canShowOffer;
    std::function<platform::Observable<bool>()> isPurchased;
    // Sets the shown expansion popup up for the field type.
    std::function<void(ui::PopupHandle&, core::PlotFieldType)> setUpPopup;
    std::function<bool()> isFarmLocation;
};

// The carousel's handler of a field expansion: available on the farm while the farm offers it, shown as
// the numbered expansion popup through the popup service (it has no scene popup), taken once its field
// is owned.
class MoreFieldsPlotExpansionPromoHandler final : public IPromoHandler {
  public:
    static std::shared_ptr<MoreFieldsPlotExpansionPromoHandler> CreateFlowers(
        MoreFieldsPlotExpansionOffer offer);
    static std::shared_ptr<MoreFieldsPlotExpansionPromoHandler> CreateVegetables(
        MoreFieldsPlotExpansionOffer offer);

    MoreFieldsPlotExpansionPromoHandler(MoreFieldsPlotExpansionOffer offer, ui::PopupId popupId,
                                        core::PlotFieldType fieldType)
        : offer_(std::move(offer)), plotExpansionPopupId_(popupId), fieldType_(fieldType) {}

    PromoGroup Group() const override { return PromoGroup::None; }
    bool IsAvailable() const override;
    ui::BasePopup* GetPopup() override { return nullptr; }
    platform::Observable<platform::Unit> ObservePurchase() const override;

    ui::PopupId PlotExpansionPopupId() const { return plotExpansionPopupId_; }
    core::PlotFieldType PlotFieldType() const { return fieldType_; }
    void SetUpPopup(ui::PopupHandle& handle) const;

  private:
    MoreFieldsPlotExpansionOffer offer_;
    ui::PopupId plotExpansionPopupId_;
    core::PlotFieldType fieldType_;
};

}  // namespace hw::shop
