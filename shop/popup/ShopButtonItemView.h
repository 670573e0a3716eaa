#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/runtime/Disposable.h"
#include "platform/ui/LocalizedString.h"
#include "shop/popup/ShopItemView.h"

namespace hw::core {
class UIButtonManager;
}
namespace hw::platform {
class CanvasGroup;
class GameObject;
class RectTransform;
}  // namespace hw::platform

namespace hw::shop {

// A card of the money, ticket and hard-currency sections: a pack to take, or the section's free reward,
// which shows its countdown (and takes no tap) while it waits.
class ShopButtonItemView : public ShopItemView {
  public:
    // Authored.
    platform::RectTransform* root = nullptr;  // the body that punches
    platform::GameObject* rootNormalState = nullptr;
    platform::GameObject* rootTimerState = nullptr;
    platform::Text* bonusLabel = nullptr;  // its parent is the bonus badge
    platform::CanvasGroup* canvasGroup = nullptr;
    platform::Text* nameLabel = nullptr;  // the pack's label, a ShopTable entry
    platform::Text* Price = nullptr;
    platform::Text* Timer = nullptr;
    platform::RectTransform* ToolTipRoot = nullptr;
    platform::LocalizedString freePriceLocalized;
    platform::LocalizedString bonusLocalized;  // "{0}": the bonus

    // The bonus badge shows for a bonus above 0.
    void Initialize(const std::string& sprite, std::int32_t count, const std::string& label,
                    std::int32_t bonus);
    void SetBonus(std::int32_t bonus);
    void SetNormalView();
    void SetFreeView();
    void SetTimerView();
    // The entrance punch of the shop's opening.
    void OnShow();
    // The click feedback on the body (without the button manager, none), then the callback.
    void OnClick(core::UIButtonManager* buttons, std::function<void()> callback);

  protected:
    void OnDestroy() override;

  private:
    void SetLook(bool timer);

    std::shared_ptr<platform::IDisposable> bonusBinding_;
    std::shared_ptr<platform::IDisposable> priceBinding_;
    std::shared_ptr<platform::IDisposable> nameBinding_;
};

}  // namespace hw::shop
