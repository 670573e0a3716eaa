/*
 * Fills the expansion popup with its title, plot count and price, and passes the buy button on to
 * the offer. The clicks are bound when the view is created; Setup then picks the field type that
 * both the texts and the purchase depend on.
 */
#include "farm/fields/expansion/PlotExpansionPopupController.h"

#include "farm/fields/BindClick.h"
#include "farm/fields/FarmTooltip.h"
#include "farm/fields/expansion/MoreFieldsOfferController.h"
#include "farm/fields/plots/PlotsRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace hw::farm {

PlotExpansionPopupController::PlotExpansionPopupController(std::shared_ptr<MoreFieldsOfferController> offer,
                                                           std::shared_ptr<PlotsRegistry> plots)
    : offer_(std::move(offer)), plots_(std::move(plots)) {}

void PlotExpansionPopupController::OnViewCreated() {
    if (!View) return;
    BindClick(View->buyButton, [this] { Buy(); });
    BindClick(View->closeButton, [this] { Close(); });
}

// The type is stored before the refresh, which reads it. Until this is called the popup stands for
// IAPFlowers.
void PlotExpansionPopupController::Setup(core::PlotFieldType fieldType) {
    fieldType_ = fieldType;
    Refresh();
}

void PlotExpansionPopupController::Refresh() {
    if (!View || !offer_) return;
    const bool flowers = fieldType_ == core::PlotFieldType::IAPFlowers;
    // Counts the registered plots of this field type for the message: 4 matching plots among 20
    // give 4. Without a registry the message gets 0.
    std::int32_t count = 0;
    if (plots_)
        for (const auto& plot : plots_->Entities()) count += plot->Data().fieldType == fieldType_ ? 1 : 0;
    if (View->titleLabel)
        View->titleLabel->SetText(
            FarmTooltip::Text(flowers ? "farm_expansion_flowers_title" : "farm_expansion_vegetables_title")
                .GetLocalizedString());
    if (View->messageLabel)
        View->messageLabel->SetText(
            FarmTooltip::Text(flowers ? "farm_expansion_flowers_text" : "farm_expansion_vegetables_text")
                .GetLocalizedString({count}));
    if (View->priceLabel) View->priceLabel->SetText(std::to_string(offer_->Price(fieldType_)));
}

void PlotExpansionPopupController::Buy() {
    if (!offer_) return Close();
    // Only a completed purchase closes the popup. After a refusal, such as too little hard
    // currency, it stays open and the player can tap buy again.
    auto done = [this](bool bought) {
        if (bought) Close();
    };
    if (fieldType_ == core::PlotFieldType::IAPFlowers)
        offer_->PurchaseFlowers(done);
    else
        offer_->PurchaseVegetables(done);
}

}  // namespace hw::farm
