/*
 * Runs the HUD's shop button from locked to open shop. Initialize hides and locks the button,
 * subscribes to the shop's counts and waits for the trophy road; OnUnlocked then shows the button
 * and starts listening for taps. A tap opens the popup and stops the free camera, and closing the
 * popup starts the camera again. Callbacks that may arrive late are guarded by a weak token, the
 * others are dropped by Dispose.
 */
#include "shop/offers/ShopViewController.h"

#include "core/feedback/UIButtonManager.h"
#include "core/progression/TrophyRoadUnlockFeatureType.h"
#include "progression/TrophyRoadController.h"
#include "shop/ShopController.h"
#include "shop/offers/ShopButtonView.h"
#include "shop/popup/ShopPopup.h"
#include "ui/camera/CameraController.h"
#include "ui/camera/FreeCameraHandler.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"
#include "ui/views/ListenClick.h"

namespace hw::shop {

namespace {

// Gives null when there is no camera controller, so callers check before use.
ui::FreeCameraHandler* FreeCamera() {
    ui::CameraController* camera = ui::CameraController::Instance();
    return camera ? camera->FreeCameraHandler() : nullptr;
}

}  // namespace

ShopViewController::ShopViewController(std::shared_ptr<ShopController> shop,
                                       std::shared_ptr<progression::TrophyRoadController> trophyRoad,
                                       std::shared_ptr<ui::ScreenManager> screens,
                                       std::shared_ptr<ui::PopupManager> popups,
                                       std::shared_ptr<core::UIButtonManager> buttons)
    : shop_(std::move(shop)),
      trophyRoad_(std::move(trophyRoad)),
      screens_(std::move(screens)),
      popups_(std::move(popups)),
      buttons_(std::move(buttons)) {}

ShopViewController::~ShopViewController() {
    // Expiring the token first makes a late unlock or close callback return before it touches this
    // object.
    alive_.reset();
    Dispose();
}

void ShopViewController::Initialize() {
    ui::GameScreen* screen = screens_ ? screens_->GetScreen<ui::GameScreen>() : nullptr;
    view_ = platform::WeakRef<ShopButtonView>(screen ? screen->GetView<ShopButtonView>() : nullptr);
    ShopButtonView* view = view_.Get();
    if (view == nullptr) return;
    view->SetUnlocked(false);
    view->Hide(true);
    // The screen is told to ignore the button for as long as it is locked; OnUnlocked takes this
    // back.
    screen->AddIgnoreView<ShopButtonView>();
    notifications_.Clear();
    if (shop_) {
        shop_->NotificationsCount()
            .Subscribe([this](std::int32_t count) {
                if (ShopButtonView* shown = view_.Get()) shown->SetNotificationActivity(count);
            })
            .AddTo(notifications_);
        shop_->FreeRewardsCount()
            .Subscribe([this](std::int32_t count) {
                if (ShopButtonView* shown = view_.Get()) shown->ToggleFreeIcon(count > 0);
            })
            .AddTo(notifications_);
    }
    if (!trophyRoad_) return;
    std::weak_ptr<bool> alive = alive_;
    trophyRoad_->WaitFeatureUnlock(core::TrophyRoadUnlockFeatureType::Shop, [this, alive] {
        // The token is tested before disposed_, because disposed_ is itself a member and must not
        // be read once the controller is gone.
        if (!alive.expired() && !disposed_) OnUnlocked();
    });
}

void ShopViewController::OnUnlocked() {
    ShopButtonView* view = view_.Get();
    ui::GameScreen* screen = screens_ ? screens_->GetScreen<ui::GameScreen>() : nullptr;
    if (view == nullptr || screen == nullptr) return;
    view->SetUnlocked(true);
    // Sent again because SetUnlocked leaves the badge alone: a count of 3 received while locked
    // was displayed as 0.
    if (shop_) view->SetNotificationActivity(shop_->NotificationsCount().Value());
    screen->RemoveIgnoreView<ShopButtonView>();
    if (screen->AreViewsActive()) view->Show();
    // Clearing first keeps a repeated unlock from leaving two listeners, which would run OnClick
    // twice for one tap.
    click_.Clear();
    click_.Add(ui::ListenClick(view->Button, [this] { OnClick(); }));
}

void ShopViewController::OnClick() {
    ShopButtonView* view = view_.Get();
    if (view == nullptr || !popups_) return;
    if (buttons_ && view->Button) buttons_->OnClick(*view->Button);
    ShopPopup* popup = popups_->ShowPopup<ShopPopup>();
    if (popup == nullptr) return;
    // One close subscription per open shop: a further tap while openShop_ is still set adds none,
    // otherwise OnShopClosed would run more than once.
    if (!openShop_.Get()) {
        openShop_ = platform::WeakRef<ShopPopup>(popup);
        std::weak_ptr<bool> alive = alive_;
        closeId_ = popup->SubscribeOnClose([this, alive] {
            if (!alive.expired()) OnShopClosed();
        });
    }
    // A popup shown for the first time may not be initialized yet, and that has to happen before
    // the refresh.
    if (!popup->IsInitialized()) popup->Initialize();
    popup->RefreshPopup();
    if (ui::FreeCameraHandler* camera = FreeCamera()) camera->StopFreeCamera();
}

void ShopViewController::OnShopClosed() {
    if (ui::FreeCameraHandler* camera = FreeCamera()) camera->ActivateFreeCamera();
    // Without this, a popup object that is shown again would gather one more subscription with
    // each opening.
    if (ShopPopup* popup = openShop_.Get()) popup->UnsubscribeOnClose(closeId_);
    openShop_ = nullptr;
    closeId_ = 0;
}

void ShopViewController::Dispose() {
    disposed_ = true;
    click_.Clear();
    notifications_.Clear();
    // The popup can outlive this controller, so its close callback is taken back by id.
    if (ShopPopup* popup = openShop_.Get()) popup->UnsubscribeOnClose(closeId_);
    openShop_ = nullptr;
}

}  // namespace hw::shop
