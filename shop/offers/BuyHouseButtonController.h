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

class BuyHouseButtonView;
class OfferController;
struct OfferPurchaseData;

// The house offer's HUD button: shown while the current house's unlock offer can be taken, with its
// pictures and countdown; a tap opens the offer's popup for the house it unlocks.
class BuyHouseButtonController final : public IInitializableHudOffer, public platform::IDisposable {
  public:
    using Inject =
        platform::Deps<ui::ScreenManager, ui::PopupManager, core::UIButtonManager, OfferController>;
    BuyHouseButtonController(std::shared_ptr<ui::ScreenManager> screens,
                             std::shared_ptr<ui::PopupManager> popups,
                             std::shared_ptr<core::UIButtonManager> buttons,
                             std::shared_ptr<OfferController> offers);
    ~BuyHouseButtonController() override;

    void Initialize() override;
    void Dispose() override;

  private:
    void SetVisible(bool visible);
    void HandleOfferUpdated(const OfferPurchaseData* data);
    void HandleButtonClicked();

    std::shared_ptr<ui::ScreenManager> screens_;
    std::shared_ptr<ui::PopupManager> popups_;
    std::shared_ptr<core::UIButtonManager> buttons_;
    std::shared_ptr<OfferController> offers_;
    platform::WeakRef<ui::GameScreen> gameScreen_;
    platform::WeakRef<BuyHouseButtonView> view_;
    bool initialized_ = false;
    platform::CompositeDisposable buttonDisposables_;
    platform::CompositeDisposable offerDisposables_;
};

}  // namespace hw::shop
