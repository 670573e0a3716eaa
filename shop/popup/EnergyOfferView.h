#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime/Subject.h"
#include "platform/runtime/Unit.h"
#include "shop/popup/ShopItemView.h"

namespace hw::platform {
class GameObject;
class RectTransform;
}  // namespace hw::platform

namespace hw::shop {

// An energy pack's card. While a take runs every card waits: it shows its waiting look and takes no tap.
class EnergyOfferView : public ShopItemView {
  public:
    enum class ViewState { Normal, Waiting };

    // Authored.
    platform::RectTransform* root = nullptr;
    platform::Text* bonusLabel = nullptr;
    std::string bonusFormat = "Bonus: {0}";
    platform::GameObject* bonusGo = nullptr;
    platform::GameObject* rootNormalState = nullptr;
    platform::GameObject* rootWaitingState = nullptr;
    platform::RectTransform* ToolTipRoot = nullptr;

    // The bonus badge shows for a bonus above 0.
    void Initialize(const std::string& image, std::int32_t count, std::int32_t bonus);
    void SetBonus(std::int32_t bonus);
    void SetState(ViewState state);
    ViewState State() const { return state_; }
    void OnShow();
    // Fires on a tap in the normal state.
    platform::Observable<platform::Unit> PurchaseClicked() const { return purchaseClicked_; }

  private:
    ViewState state_ = ViewState::Normal;
    bool listening_ = false;
    platform::Subject<platform::Unit> purchaseClicked_;
};

}  // namespace hw::shop
