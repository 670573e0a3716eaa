/*
 * Runs a purchase bubble from its filling to its answer. Initialize stores the price and the
 * point, binds the label and starts watching the balance; Show then enables input and places the
 * bubble again on each late update. Taps pass through the button feedback when there is one. An
 * accepted buy tap or an outside tap leaves as an event, so paying and closing are up to the
 * listeners.
 */
#include "house/buying/BuyAreaPopup.h"

#include <utility>

#include "core/economy/MoneyController.h"
#include "core/feedback/UIButtonManager.h"
#include "core/localization/TextLabelExtensions.h"
#include "core/utils/TransformExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Observables.h"
#include "platform/runtime/TextFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SmartFormat.h"
#include "platform/ui/Text.h"
#include "ui/camera/CameraController.h"
#include "ui/input/UIClickDetector.h"
#include "ui/views/Showable.h"

namespace hw::house {

BuyAreaPopup::~BuyAreaPopup() {
    // The balance and follow callbacks capture a plain this, so neither subscription may outlive
    // the popup, even if OnDestroy has not run.
    checkMoneyDisposable_.Dispose();
    checkFollowPointDisposable_.Dispose();
}

void BuyAreaPopup::Awake() {
    ui::BasePopup::Awake();
    platform::WeakRef<BuyAreaPopup> self(this);
    if (buyButton) {
        buyListener_ = buyButton->onClick().AddListener([self] {
            if (BuyAreaPopup* popup = self.Get()) popup->ClickBuy();
        });
        // Stays off until Show turns it on, so a bubble that is not yet shown takes no buy tap.
        buyButton->SetInteractable(false);
    }
    if (shopButton)
        shopListener_ = shopButton->onClick().AddListener([self] {
            if (BuyAreaPopup* popup = self.Get()) popup->ClickShop();
        });
    AttachOutsideHandler();
}

void BuyAreaPopup::OnDestroy() {
    if (buyButton) buyButton->onClick().RemoveListener(buyListener_);
    if (shopButton) shopButton->onClick().RemoveListener(shopListener_);
    DetachOutsideHandler();
    checkMoneyDisposable_.Dispose();
    checkFollowPointDisposable_.Dispose();
    if (buyRoomDisposable_) buyRoomDisposable_->Dispose();
    buyRoomDisposable_.reset();
}

void BuyAreaPopup::AttachOutsideHandler() {
    // The flag makes repeated calls harmless. Awake and a finished buy tap both attach; a second
    // listener would raise onHideClick_ twice for one tap.
    if (outsideAttached_ || !closeDetector) return;
    platform::WeakRef<BuyAreaPopup> self(this);
    outsideListener_ = closeDetector->OnClick().Add([self] {
        if (BuyAreaPopup* popup = self.Get()) popup->ClickOutside();
    });
    outsideAttached_ = true;
}

void BuyAreaPopup::DetachOutsideHandler() {
    if (!outsideAttached_) return;
    outsideAttached_ = false;
    if (closeDetector) closeDetector->OnClick().Remove(outsideListener_);
}

// --- filling ----------------------------------------------------------------------------------------------

void BuyAreaPopup::Initialize(platform::LocalizedString roomName, bool isGoal, int upgradeIndex,
                              int maxUpgradeIndex, std::int32_t cost, platform::Transform* followPoint) {
    (void)upgradeIndex;  // passed along, not shown
    (void)maxUpgradeIndex;
    followPoint_ = followPoint;
    // Must be set before WatchMoney below, since ShowBalance compares the balance with it.
    cost_ = cost;
    if (costLabel) costLabel->SetText(platform::Format("<sprite index=0>{0}", cost));
    // The earlier binding ends first; otherwise a change in the previous room's name would still
    // write to the label.
    if (buyRoomDisposable_) buyRoomDisposable_->Dispose();
    buyRoomDisposable_.reset();
    if (upgradeLabel) {
        // A goal, or a popup with no buy sentence, shows the bare name. Otherwise the name goes
        // into the sentence with quote marks around it, so Kitchen is passed as "Kitchen", quotes
        // included.
        if (isGoal || buyLocalizedString.IsEmpty()) {
            buyRoomDisposable_ = core::TextLabelExtensions::BindTo(roomName, upgradeLabel);
        } else {
            platform::WeakRef<BuyAreaPopup> self(this);
            buyRoomDisposable_ = core::TextLabelExtensions::BindTo(roomName, [self](const std::string& name) {
                BuyAreaPopup* popup = self.Get();
                if (!popup || !popup->upgradeLabel) return;
                popup->upgradeLabel->SetText(
                    popup->buyLocalizedString.GetLocalizedString({platform::SmartValue("\"" + name + "\"")}));
            });
        }
    }
    WatchMoney();
}

void BuyAreaPopup::WatchMoney() {
    checkMoneyDisposable_.Dispose();
    core::MoneyController* money = core::MoneyController::Instance();
    if (!money) return;
    checkMoneyDisposable_ = money->Money().Subscribe([this](std::int32_t balance) { ShowBalance(balance); });
}

void BuyAreaPopup::ShowBalance(std::int32_t balance) {
    const bool enough = balance >= cost_;
    // An unset link counts as a closed shop. The link is asked only when a balance arrives, not
    // when the shop's state changes.
    const bool shopOpen = links.isShopUnlocked && links.isShopUnlocked();
    // With a price of 500 and the shop open, a balance of 499 shows the shop root and 500 hides
    // it. The buy button stays tappable either way, which lets ClickBuy answer a short balance
    // with its own feedback.
    if (shopRoot) shopRoot->SetActive(!enough && shopOpen);
    if (buyButton)
        if (auto* image = buyButton->gameObject().GetComponent<platform::Image>())
            image->SetSprite(enough ? enoughMoneySprite : notEnoughMoneySprite);
}

// --- show and hide ----------------------------------------------------------------------------------------

void BuyAreaPopup::Show(bool immediately, Callback callback) {
    // Raised before the base class starts showing, so listeners act ahead of the bubble's
    // appearance.
    onStartShow_.Invoke();
    ui::BasePopup::Show(immediately, std::move(callback));
    // Brings back the content that HideWithoutClosePopup may have hidden.
    if (popupShowable) popupShowable->Show(true, nullptr);
    if (closeDetector) closeDetector->SetAvailable(true);
    if (buyButton) buyButton->SetInteractable(true);
    StartFollowing();
}

void BuyAreaPopup::StartFollowing() {
    checkFollowPointDisposable_.Dispose();
    // Places the bubble at once, so it does not wait at its old position for the first late
    // update.
    Place();
    checkFollowPointDisposable_ =
        platform::Observables::EveryLateUpdate().Subscribe([this](std::int64_t) { Place(); });
}

// Over the follow point as the scene camera sees it, in the parent rectangle (origin at its centre).
void BuyAreaPopup::Place() {
    platform::Transform* point = followPoint_.Get();
    ui::CameraController* camera = ui::CameraController::Instance();
    // The point is held weakly and can vanish while the bubble is up; the bubble then keeps its
    // last position.
    if (!point || !rectTransform || !parentRectTransform || !camera) return;
    rectTransform->SetAnchoredPosition(core::TransformExtensions::GetAnchoredPositionFromScene(
        *rectTransform, camera->SceneCamera(), point->position(), *parentRectTransform));
}

// Shared by both ways of hiding. Following goes on, but the balance watch ends here and Show does
// not restart it, so a bubble shown again needs Initialize to track money.
void BuyAreaPopup::StopInteraction() {
    if (buyButton) buyButton->SetInteractable(false);
    if (closeDetector) closeDetector->SetAvailable(false);
    checkMoneyDisposable_.Dispose();
}

void BuyAreaPopup::Hide(bool immediately, Callback callback) {
    StopInteraction();
    platform::WeakRef<BuyAreaPopup> self(this);
    ui::BasePopup::Hide(immediately, [self, callback = std::move(callback)] {
        // Following lasts until the base class reports the hide as done, so the bubble keeps to
        // its point while it disappears. The caller's callback runs even if the popup is gone by
        // then.
        if (BuyAreaPopup* popup = self.Get()) popup->checkFollowPointDisposable_.Dispose();
        if (callback) callback();
    });
}

void BuyAreaPopup::HideWithoutClosePopup(Callback callback) {
    StopInteraction();
    if (popupShowable) {
        popupShowable->Hide(false, std::move(callback));
        return;
    }
    // With no content to hide, the caller is answered straight away.
    if (callback) callback();
}

// --- taps -------------------------------------------------------------------------------------------------

void BuyAreaPopup::ClickBuy() {
    core::MoneyController* money = core::MoneyController::Instance();
    core::UIButtonManager* feedback = core::UIButtonManager::Instance();
    // The balance is read afresh at the tap instead of trusting the sprite. A missing money
    // controller counts as being unable to pay.
    if (!money || money->Money().Value() < cost_) {
        // Copied so that the blink does not depend on the popup still being there when the
        // feedback runs it.
        Links shown = links;
        auto blink = [shown] {
            if (shown.blinkNotEnoughMoney) shown.blinkNotEnoughMoney();
        };
        if (feedback && buyButton)
            feedback->OnInvalidClick(*buyButton, blink);
        else
            blink();
        return;
    }
    // A tap the feedback swallows (another button's punch still runs) leaves everything as it was.
    if (feedback && feedback->IsClickAnimating()) return;
    // Both inputs close before the feedback starts, so neither an outside tap nor a second buy tap
    // can come between this tap and the purchase.
    DetachOutsideHandler();
    if (buyButton) buyButton->SetInteractable(false);
    platform::WeakRef<BuyAreaPopup> self(this);
    auto buy = [self] {
        BuyAreaPopup* popup = self.Get();
        if (!popup) return;
        popup->AttachOutsideHandler();
        // Ends before the event so that spending the money does not repaint the bubble: with 400
        // at a price of 300, the remaining 100 would otherwise show the unaffordable sprite. The
        // buy button stays off until the next Show.
        popup->checkMoneyDisposable_.Dispose();
        popup->onBuy_.Invoke();
    };
    if (feedback && buyButton)
        feedback->OnClick(*buyButton, buy);
    else
        buy();
}

void BuyAreaPopup::ClickShop() {
    Links shown = links;
    auto open = [shown] {
        if (shown.openShop) shown.openShop();
    };
    core::UIButtonManager* feedback = core::UIButtonManager::Instance();
    if (feedback && shopButton)
        feedback->OnClick(*shopButton, open);
    else
        open();
}

void BuyAreaPopup::ClickOutside() {
    platform::WeakRef<BuyAreaPopup> self(this);
    auto hide = [self] {
        if (BuyAreaPopup* popup = self.Get()) popup->onHideClick_.Invoke();
    };
    // No button belongs to an outside tap, so the feedback gets a null transform.
    if (core::UIButtonManager* feedback = core::UIButtonManager::Instance())
        feedback->OnClick(static_cast<platform::Transform*>(nullptr), hide);
    else
        hide();
}

}  // namespace hw::house
