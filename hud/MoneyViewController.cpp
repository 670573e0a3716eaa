#include "hud/MoneyViewController.h"

#include "core/economy/MoneyController.h"
#include "core/feedback/HapticManager.h"
#include "core/hud/IFarmTutorialHudCurrencyShopGate.h"
#include "hud/MoneyView.h"
#include "platform/ui/Button.h"
#include "progression/TrophyRoadController.h"
#include "shop/ShopOpening.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"

namespace hw::hud {

MoneyViewController::MoneyViewController(
    std::shared_ptr<ui::ScreenManager> screenManager, std::shared_ptr<core::MoneyController> moneyController,
    std::shared_ptr<progression::TrophyRoadController> trophyRoadController,
    std::shared_ptr<core::IFarmTutorialHudCurrencyShopGate> shopGate,
    std::shared_ptr<ui::PopupManager> popupManager, std::shared_ptr<core::HapticManager> hapticManager)
    : screenManager_(std::move(screenManager)),
      moneyController_(std::move(moneyController)),
      trophyRoadController_(std::move(trophyRoadController)),
      shopGate_(std::move(shopGate)),
      popupManager_(std::move(popupManager)),
      hapticManager_(std::move(hapticManager)) {
    ui::GameScreen* gameScreen = screenManager_ ? screenManager_->GetScreen<ui::GameScreen>() : nullptr;
    view_ = gameScreen ? gameScreen->GetView<MoneyView>() : nullptr;
}

MoneyViewController::~MoneyViewController() {
    Dispose();
}

void MoneyViewController::Initialize() {
    MoneyView* view = view_.Get();
    if (view == nullptr || !moneyController_) return;
    view->SetMoney(moneyController_->Money().Value(), true);

    if (view->goToShopSectionButton) {
        shopListener_ = view->goToShopSectionButton->onClick().AddListener([this] { OnShopClicked(); });
        listening_ = true;
    }

    moneyController_->OnMoneyChanged()
        .Subscribe([this](const core::MoneyChangedEvent& event) { OnMoneyChanged(event); })
        .AddTo(disposables_);

    // The plus sign: unlocked and not blocked by the farm tutorial.
    shop::ShopAvailableFromHud(trophyRoadController_.get(), shopGate_.get())
        .Subscribe([ref = view_](bool active) {
            if (MoneyView* v = ref.Get()) v->ChangePlusIconActivity(active);
        })
        .AddTo(disposables_);
}

void MoneyViewController::Dispose() {
    MoneyView* view = view_.Get();
    if (listening_ && view && view->goToShopSectionButton)
        view->goToShopSectionButton->onClick().RemoveListener(shopListener_);
    listening_ = false;
    disposables_.Clear();
}

void MoneyViewController::OnShopClicked() {
    if (!shop::CanOpenShopFromHud(trophyRoadController_.get(), shopGate_.get())) return;
    shop::OpenShopAtSection(popupManager_.get(), shop::ShopSectionType::Money);
}

void MoneyViewController::OnMoneyChanged(const core::MoneyChangedEvent& event) {
    MoneyView* view = view_.Get();
    if (view == nullptr) return;
    const std::int32_t current = event.CurrentMoney;
    if (event.Immediate) {
        view->SetMoney(current, true);
        return;
    }
    if (event.DeltaMoney == 0) return;
    platform::WeakRef<MoneyView> ref(view);
    if (event.DeltaMoney > 0) {
        std::shared_ptr<core::HapticManager> haptics = hapticManager_;
        view->DoFlyMoney(
            event.ClaimPosition, event.DeltaMoney, event.IsScenePos,
            [ref, haptics, current] {
                if (haptics) haptics->PlayHaptic(core::HapticTypes::HeavyImpact);
                if (MoneyView* v = ref.Get()) v->SetMoney(current, false);
            },
            event.Target.Get());
        return;
    }
    view->DoChangeMoney(event.DeltaMoney, [ref, current] {
        if (MoneyView* v = ref.Get()) v->SetMoney(current, false);
    });
}

}  // namespace hw::hud
