/*
 * Declares the controller that ties the HUD's shop button to the trophy road, the shop's counts
 * and the shop popup. It shares ownership of the services but holds the button and the popup
 * weakly, so either may disappear first and is looked up again at each use.
 */
#pragma once

#include <memory>

#include "platform/engine/WeakRef.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"
#include "shop/offers/IInitializableHudOffer.h"
#include "ui/views/BaseView.h"

namespace hw::core {
class UIButtonManager;
}
namespace hw::progression {
class TrophyRoadController;
}
namespace hw::ui {
class PopupManager;
class ScreenManager;
}  // namespace hw::ui

namespace hw::shop {

class ShopButtonView;
class ShopController;
class ShopPopup;

// The HUD's shop button: kept off the HUD until the trophy road opens the shop (feature 21), then its
// badge follows the shop's count and a tap opens the shop at its top.
class ShopViewController final : public IInitializableHudOffer, public platform::IDisposable {
  public:
    using Inject = platform::Deps<ShopController, progression::TrophyRoadController, ui::ScreenManager,
                                  ui::PopupManager, core::UIButtonManager>;
    ShopViewController(std::shared_ptr<ShopController> shop,
                       std::shared_ptr<progression::TrophyRoadController> trophyRoad,
                       std::shared_ptr<ui::ScreenManager> screens, std::shared_ptr<ui::PopupManager> popups,
                       std::shared_ptr<core::UIButtonManager> buttons);
    ~ShopViewController() override;
    // Callbacks capture this, and a copy would share alive_, keeping the token valid after the
    // original is gone.
    ShopViewController(const ShopViewController&) = delete;
    ShopViewController& operator=(const ShopViewController&) = delete;

    void Initialize() override;
    void Dispose() override;

  private:
    void OnUnlocked();
    void OnClick();
    void OnShopClosed();

    std::shared_ptr<ShopController> shop_;
    std::shared_ptr<progression::TrophyRoadController> trophyRoad_;
    std::shared_ptr<ui::ScreenManager> screens_;
    std::shared_ptr<ui::PopupManager> popups_;
    std::shared_ptr<core::UIButtonManager> buttons_;
    platform::WeakRef<ShopButtonView> view_;
    // Set by the tap that opens the shop and emptied on close; while set, it also tells that the
    // close subscription exists.
    platform::WeakRef<ShopPopup> openShop_;
    // Has meaning only while openShop_ is set.
    ui::BaseView::EventId closeId_ = 0;
    // Makes an unlock that arrives after Dispose do nothing, even though the object still exists.
    bool disposed_ = false;
    platform::CompositeDisposable notifications_;
    platform::CompositeDisposable click_;
    // The controller holds the strong pointer and callbacks hold weak ones, so resetting it marks
    // them all as stale.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace hw::shop
