/*
 * Fills the popup from an offer's data and hands the take to the offer controller. Setup must run
 * with non-null data before HasOffer answers true. The data is kept as a raw pointer, so it has to
 * outlive its use here.
 */
#include "shop/offers/LocationPackPopup.h"

#include <string>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shop/OfferController.h"
#include "shop/OfferPurchaseData.h"
#include "shop/ShopSettings.h"

namespace hw::shop {

void LocationPackPopup::Construct(std::shared_ptr<OfferController> offers,
                                  std::shared_ptr<core::UIButtonManager> buttons) {
    offers_ = std::move(offers);
    SetButtonManager(std::move(buttons));
}

void LocationPackPopup::Awake() {
    SingleOfferPopup::Awake();
    UpdateViewState(true);
}

LocationPackPopup& LocationPackPopup::Setup(const OfferPurchaseData* data, std::int32_t houseIndex) {
    data_ = data;
    houseIndex_ = houseIndex;
    // Null data leaves the earlier pictures and texts in place, though HasOffer is now false.
    if (data_ == nullptr) return *this;
    if (headerLabelImage && !data_->HeaderSprite.empty()) headerLabelImage->SetSprite(data_->HeaderSprite);
    if (mainIconImage && !data_->MainIconSprite.empty()) mainIconImage->SetSprite(data_->MainIconSprite);
    if (descriptionLabel)
        descriptionLabel->SetText(descriptionLString_.GetLocalizedString({houseIndex_ + 1}));
    // Only the first item is shown; an offer without items keeps the previous count and icon.
    if (!data_->Items.empty()) {
        const core::StatItemData& first = data_->Items.front();
        if (rewardAmountLabel) rewardAmountLabel->SetText(std::to_string(first.itemCount));
        if (rewardIconImage)
            rewardIconImage->SetSprite(ShopSettings::Instance().GetIconItemByType(first.itemType));
    }
    return *this;
}

void LocationPackPopup::TakeOffer(std::function<void(bool)> done) {
    if (!offers_) {
        // Without a controller the take is reported as failed, so the caller still gets its
        // answer.
        if (done) done(false);
        return;
    }
    offers_->PurchaseOffer(std::move(done));
}

}  // namespace hw::shop
