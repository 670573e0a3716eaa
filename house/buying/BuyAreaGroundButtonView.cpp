/*
 * Keeps a price button in step with live inputs: the balance picks its colour and sprite, while an
 * active popup or graph turns its first child off. Initialize stores the price and opens the
 * subscriptions, whose callbacks end in ApplyAffordability or ApplyVisibility. Hide closes the
 * popup and graph subscriptions, so a view used again needs a new Initialize to follow them. The
 * focus highlight runs beside this on its own timer.
 */
#include "house/buying/BuyAreaGroundButtonView.h"

#include "core/economy/MoneyController.h"
#include "core/events/IGraphActivity.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Observables.h"
#include "platform/runtime/TextFormat.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/GameplayStateChecker.h"

namespace hw::house {

using platform::WeakRef;

void BuyAreaGroundButtonView::Initialize(std::int32_t cost, bool isFocusActive) {
    // Stored before the money subscription is made, because ApplyAffordability compares every
    // balance it receives with this price.
    cost_ = cost;
    if (costLabel) costLabel->SetText(platform::Format("{0}", cost));

    WeakRef<BuyAreaGroundButtonView> self(this);
    moneySubscription_.Dispose();
    if (core::MoneyController* money = core::MoneyController::Instance()) {
        moneySubscription_ = money->Money().Subscribe([self](std::int32_t balance) {
            if (BuyAreaGroundButtonView* view = self.Get()) view->ApplyAffordability(balance);
        });
    }
    popupSubscription_.Dispose();
    // Reset because no popup manager may be there to report; a true left from an earlier use would
    // then keep the button hidden.
    popupActive_ = false;
    if (ui::PopupManager* popups = ui::PopupManager::Instance()) {
        popupSubscription_ = popups->HasActivePopup().Subscribe([self](bool active) {
            if (BuyAreaGroundButtonView* view = self.Get()) {
                view->popupActive_ = active;
                view->ApplyVisibility();
            }
        });
    }
    graphSubscription_.Dispose();
    graphActive_ = false;
    if (core::IGraphActivity* graphs = core::IGraphActivity::Current()) {
        graphSubscription_ = graphs->IsGraphActive().Subscribe([self](bool active) {
            if (BuyAreaGroundButtonView* view = self.Get()) {
                view->graphActive_ = active;
                view->ApplyVisibility();
            }
        });
    }
    // Runs even when neither source exists, so a child switched off in an earlier use comes back.
    ApplyVisibility();

    if (isFocusActive && focusAnimationGj)
        if (ui::GameplayStateChecker* checker = ui::GameplayStateChecker::Instance())
            checker->AddObject(focusAnimationGj);
}

void BuyAreaGroundButtonView::ApplyAffordability(std::int32_t balance) {
    // The exact price is enough: at a price of 100, a balance of 100 looks affordable and 99 does
    // not.
    bool enough = balance >= cost_;
    if (costLabel) costLabel->SetColor(enough ? enoughMoneyColor : notEnoughMoneyColor);
    if (buyImage) buyImage->SetSprite(enough ? enoughMoneySprite : notEnoughMoneySprite);
}

void BuyAreaGroundButtonView::ApplyVisibility() {
    if (transform().childCount() == 0) return;
    // Both flags must be clear: when a popup closes while a graph is still active, the child stays
    // off. The view's own object is not touched.
    transform().GetChild(0)->gameObject().SetActive(!popupActive_ && !graphActive_);
}

void BuyAreaGroundButtonView::Hide(bool immediately, Callback callback) {
    DisableFocus();
    popupSubscription_.Dispose();
    graphSubscription_.Dispose();
    ui::BaseView::Hide(immediately, std::move(callback));
}

void BuyAreaGroundButtonView::SetupFocus(float duration) {
    if (!focusAnimationGj) return;
    if (ui::GameplayStateChecker* checker = ui::GameplayStateChecker::Instance())
        checker->AddObject(focusAnimationGj);
    // A new call restarts the countdown: 3 seconds asked for, then 3 more after 2 have passed, end
    // the highlight at 5.
    focusTimer_.Dispose();
    WeakRef<BuyAreaGroundButtonView> self(this);
    focusTimer_ = platform::Observables::Timer(duration).Subscribe([self](platform::Unit) {
        if (BuyAreaGroundButtonView* view = self.Get()) view->DisableFocus();
    });
}

void BuyAreaGroundButtonView::DisableFocus() {
    // Comes before the null test so that a running timer ends even when there is no highlight
    // object.
    focusTimer_.Dispose();
    if (!focusAnimationGj) return;
    if (ui::GameplayStateChecker* checker = ui::GameplayStateChecker::Instance())
        checker->RemoveObject(focusAnimationGj);
    focusAnimationGj->SetActive(false);
}

void BuyAreaGroundButtonView::OnDestroy() {
    // Hide leaves this subscription open, so it has to end here.
    moneySubscription_.Dispose();
    popupSubscription_.Dispose();
    graphSubscription_.Dispose();
    focusTimer_.Dispose();
    ui::BaseView::OnDestroy();
}

}  // namespace hw::house
