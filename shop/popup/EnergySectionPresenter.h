#pragma once

#include <memory>
#include <vector>

#include "shop/popup/EnergyOfferPurchaseData.h"
#include "shop/popup/ShopSectionPresenter.h"

namespace hw::platform {
class RectTransform;
}

namespace hw::shop {

class EnergyOfferView;

// The shop's energy packs: a take runs the (empty) grant step after the card's punch and, when it
// succeeds, grants the pack's items ("energy_pack"). One take at a time: meanwhile every card waits.
class EnergySectionPresenter final : public ShopSectionPresenter {
  public:
    struct EnergyOfferWrapper {
        EnergyOfferView* view = nullptr;
        EnergyOfferPurchaseData data;
    };

    static constexpr const char* kPlacement = "energy_pack";

    EnergySectionPresenter(ShopPopupDependencies dependencies, platform::RectTransform* parent,
                           std::vector<EnergyOfferPurchaseData> offerDataList);

    void Initialize() override;
    void RefreshPresenter() override;
    void AddToSequence(platform::Sequence& sequence) override;
    void Dispose() override;

    const std::vector<EnergyOfferWrapper>& EnergyOfferWrappers() const { return activeEnergyOfferWrappers_; }

  private:
    void RefreshStates();
    void OnPurchaseClicked(std::size_t index);

    platform::RectTransform* parent_;
    std::vector<EnergyOfferPurchaseData> offerDataList_;
    std::vector<EnergyOfferWrapper> activeEnergyOfferWrappers_;
    bool isPurchasing_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace hw::shop
