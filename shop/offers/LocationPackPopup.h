#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/runtime/Inject.h"
#include "platform/ui/LocalizedString.h"
#include "shop/offers/SingleOfferPopup.h"

namespace hw::platform {
class Image;
class Text;
}  // namespace hw::platform

namespace hw::shop {

class OfferController;
struct OfferPurchaseData;

// The popup of a house's unlock offer: its pictures, a description naming the house it belongs to, the
// count of its first item and a take button that takes the offer the unlock-offer controller has active.
class LocationPackPopup final : public SingleOfferPopup {
  public:
    static constexpr const char* kDescriptionTable = "UITable";
    static constexpr const char* kDescriptionEntry = "popups_location_pack_description";

    // Authored.
    platform::Image* headerLabelImage = nullptr;
    platform::Image* mainIconImage = nullptr;
    platform::Text* descriptionLabel = nullptr;
    platform::Text* rewardAmountLabel = nullptr;
    platform::Image* rewardIconImage = nullptr;  // the first item's kind beside its count

    using Inject = platform::Deps<OfferController, core::UIButtonManager>;
    void Construct(std::shared_ptr<OfferController> offers, std::shared_ptr<core::UIButtonManager> buttons);

    // The offer to show and the house index it belongs to (offer index + 1); the description counts
    // houses from 1. Answers the popup, ready to show.
    LocationPackPopup& Setup(const OfferPurchaseData* data, std::int32_t houseIndex);

    const OfferPurchaseData* Data() const { return data_; }
    std::int32_t HouseIndex() const { return houseIndex_; }

  protected:
    void Awake() override;
    bool HasOffer() const override { return data_ != nullptr; }
    void TakeOffer(std::function<void(bool)> done) override;

  private:
    std::shared_ptr<OfferController> offers_;
    platform::LocalizedString descriptionLString_{kDescriptionTable, kDescriptionEntry};
    const OfferPurchaseData* data_ = nullptr;
    std::int32_t houseIndex_ = 0;
};

}  // namespace hw::shop
