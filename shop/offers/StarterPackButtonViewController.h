#pragma once

#include <memory>

#include "platform/engine/WeakRef.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"
#include "shop/offers/IInitializableHudOffer.h"

namespace hw::core {
class UIButtonManager;
}
namespace hw::ui {
class GameScreen;
class PopupManager;
class ScreenManager;
}  // namespace hw::ui

namespace hw::shop {

class ShopController;
class StarterPackButtonView;
class StarterPackOfferController;
struct StarterPackPurchaseData;

// Drives the starter pack's HUD button: shown while the pack can be shown, with the pack's look, the
// countdown and the badge; a tap opens the pack's popup. A game screen without the view leaves it idle.
class StarterPackButtonViewController final : public IInitializableHudOffer, public platform::IDisposable {
  public:
    using Inject = platform::Deps<ShopController, ui::ScreenManager, ui::PopupManager, core::UIButtonManager>;
    StarterPackButtonViewController(std::shared_ptr<ShopController> shop,
                                    std::shared_ptr<ui::ScreenManager> screens,
                                    std::shared_ptr<ui::PopupManager> popups,
                                    std::shared_ptr<core::UIButtonManager> buttons);
    ~StarterPackButtonViewController() override { Dispose(); }

    void Initialize() override;
    void Dispose() override;

  private:
    void UpdateButtonStage(const StarterPackPurchaseData* pack);
    void OnClick();

    std::shared_ptr<ShopController> shop_;
    std::shared_ptr<ui::ScreenManager> screens_;
    std::shared_ptr<ui::PopupManager> popups_;
    std::shared_ptr<core::UIButtonManager> buttons_;
    std::shared_ptr<StarterPackOfferController> controller_;
    platform::WeakRef<ui::GameScreen> gameScreen_;
    platform::WeakRef<StarterPackButtonView> view_;
    platform::CompositeDisposable disposables_;
};

}  // namespace hw::shop
