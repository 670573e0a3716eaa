#include "hud/HardCurrencyViewController.h"

#include "core/economy/HardCurrencyController.h"
#include "core/economy/HardCurrencySettings.h"
#include "core/feedback/HapticManager.h"
#include "hud/HardCurrencyView.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"

namespace hw::hud {

HardCurrencyViewController::HardCurrencyViewController(
    std::shared_ptr<ui::ScreenManager> screenManager,
    std::shared_ptr<core::HardCurrencyController> hardCurrencyController,
    std::shared_ptr<progression::TrophyRoadController> trophyRoadController,
    std::shared_ptr<core::IFarmTutorialHudCurrencyShopGate> shopGate,
    std::shared_ptr<ui::PopupManager> popupManager, std::shared_ptr<core::HapticManager> hapticManager)
    : screenManager_(std::move(screenManager)),
      hardCurrencyController_(std::move(hardCurrencyController)),
      shop_{std::move(trophyRoadController), std::move(shopGate), std::move(popupManager)},
      hapticManager_(std::move(hapticManager)) {
    ui::GameScreen* gameScreen = screenManager_ ? screenManager_->GetScreen<ui::GameScreen>() : nullptr;
    view_ = gameScreen ? gameScreen->GetView<HardCurrencyView>() : nullptr;
}

HardCurrencyViewController::~HardCurrencyViewController() {
    Dispose();
}

void HardCurrencyViewController::Initialize() {
    HardCurrencyView* view = view_.Get();
    if (view == nullptr || !hardCurrencyController_) return;
    if (!core::HardCurrencySettings::Instance().IsFeatureEnabled) {
        view->Hide(true);
        if (ui::GameScreen* gameScreen = screenManager_->GetScreen<ui::GameScreen>())
            gameScreen->AddIgnoreView<HardCurrencyView>();
        return;
    }
    view->SetAmount(hardCurrencyController_->Amount().Value(), true);

    shopButton_.Bind(view->goToShopButton, view->openShopImage, shop::ShopSectionType::HardCurrency, shop_);
    hardCurrencyController_->OnHardCurrencyChanged()
        .Subscribe([this](const core::HardCurrencyChangedEvent& event) { OnHardCurrencyChanged(event); })
        .AddTo(disposables_);
}

void HardCurrencyViewController::Dispose() {
    shopButton_.Unbind();
    disposables_.Clear();
}

void HardCurrencyViewController::OnHardCurrencyChanged(const core::HardCurrencyChangedEvent& event) {
    HardCurrencyView* view = view_.Get();
    if (view == nullptr) return;
    if (event.Immediate) {
        view->SetAmount(event.CurrentAmount, true);
        return;
    }
    if (event.DeltaAmount == 0) return;
    if (event.DeltaAmount < 0) {
        if (hapticManager_) hapticManager_->PlayHaptic(core::HapticTypes::HeavyImpact);
        view->SetAmount(event.CurrentAmount, false);
        return;
    }
    platform::WeakRef<HardCurrencyView> ref(view);
    std::shared_ptr<core::HapticManager> haptics = hapticManager_;
    std::shared_ptr<core::HardCurrencyController> controller = hardCurrencyController_;
    // The balance at arrival, which later changes may have moved on.
    view->DoFlyCurrency(
        event.ClaimPosition, event.DeltaAmount, event.IsScenePos,
        [ref, haptics, controller] {
            if (haptics) haptics->PlayHaptic(core::HapticTypes::HeavyImpact);
            if (HardCurrencyView* v = ref.Get()) v->SetAmount(controller->Amount().Value(), false);
        },
        event.Target.Get());
}

}  // namespace hw::hud
