/*
 * Answers the promo carousel for both field expansions with one class: the two creators differ
 * only in popup id and field type, and the offer's callbacks supply the rest.
 */
#include "shop/promo/MoreFieldsPlotExpansionPromoHandler.h"

#include "platform/runtime/Observables.h"
#include "shop/promo/FarmLocationHelper.h"

namespace hw::shop {

std::shared_ptr<MoreFieldsPlotExpansionPromoHandler> MoreFieldsPlotExpansionPromoHandler::CreateFlowers(
    MoreFieldsPlotExpansionOffer offer) {
    return std::make_shared<MoreFieldsPlotExpansionPromoHandler>(
        std::move(offer), ui::PopupId::PlotExpansionFlowers, core::PlotFieldType::IAPFlowers);
}

std::shared_ptr<MoreFieldsPlotExpansionPromoHandler> MoreFieldsPlotExpansionPromoHandler::CreateVegetables(
    MoreFieldsPlotExpansionOffer offer) {
    return std::make_shared<MoreFieldsPlotExpansionPromoHandler>(
        std::move(offer), ui::PopupId::PlotExpansionVegetables, core::PlotFieldType::IAPVegetables);
}

// The offer's own location check takes precedence over FarmLocationHelper. Off the farm
// canShowOffer is not called, and a missing one means unavailable.
bool MoreFieldsPlotExpansionPromoHandler::IsAvailable() const {
    const bool onFarm =
        offer_.isFarmLocation ? offer_.isFarmLocation() : FarmLocationHelper::IsFarmLocation();
    return onFarm && offer_.canShowOffer && offer_.canShowOffer();
}

platform::Observable<platform::Unit> MoreFieldsPlotExpansionPromoHandler::ObservePurchase() const {
    // Without the flag the stream ends with no event, so no purchase is reported.
    if (!offer_.isPurchased) return platform::Observables::Empty<platform::Unit>();
    return WhenFlagIs(offer_.isPurchased(), true);
}

// Passing the field type lets one callback serve either expansion.
void MoreFieldsPlotExpansionPromoHandler::SetUpPopup(ui::PopupHandle& handle) const {
    if (offer_.setUpPopup) offer_.setUpPopup(handle, fieldType_);
}

}  // namespace hw::shop
