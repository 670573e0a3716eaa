#include "hud/MoneyViewController.h"

#include "core/economy/MoneyController.h"
#include "core/feedback/HapticManager.h"
#include "hud/MoneyView.h"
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
      shop_{std::move(trophyRoadController), std::move(shopGate), std::move(popupManager)},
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

    shopButton_.Bind(view->goToShopSectionButton, view->openShopImage, shop::ShopSectionType::Money, shop_);
    moneyController_->OnMoneyChanged()
        .Subscribe([this](const core::MoneyChangedEvent& event) { OnMoneyChanged(event); })
        .AddTo(disposables_);
}

void MoneyViewController::Dispose() {
    shopButton_.Unbind();
    disposables_.Clear();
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
