/*
 * Plays the last part of the farm tutorial: it grants a potato, leads the player through selling
 * one barn item, then shows the conclusion and returns the farm to normal play. Each step starts
 * from Run and reports through onPhaseComplete; the two longer ones run as coroutines that stop
 * with the step's token. The selling sequence goes from barn widget to storage popup, item row and
 * sell button, and a missing object or an unanswered tap on the way ends the phase early instead
 * of holding the tutorial up. Hands, tooltip and focus window are shared through the toolkit, so
 * they are put back before the next phase starts.
 */
#include "farm/fields/LocationView.h"
#include "farm/fields/UnlockedGrowObjectsSaveService.h"
#include "farm/fields/barn/IInventoryService.h"
#include "farm/fields/barn/StoragePopup.h"
#include "farm/fields/barn/StoragePopupController.h"
#include "farm/fields/barn/UIStorageView.h"
#include "farm/orders/crops/pool/OrdersPoolService.h"
#include "farm/orders/tutorial/FarmTutorialGates.h"
#include "farm/orders/tutorial/FarmTutorialSettings.h"
#include "farm/orders/tutorial/FarmTutorialToolkit.h"
#include "farm/orders/tutorial/steps/FarmTutorialSteps.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "ui/popups/IPopupService.h"
#include "ui/tutorial/TutorialFocusWindow.h"
#include "ui/tutorial/TutorialHandView.h"

namespace hw::farm {

using platform::CancellationToken;
using platform::Task;

// ---- Phase 7 ----

void FarmTutorialPhase5SellHarvestGrantPotatoStep::Run(std::function<void()> onPhaseComplete) {
    FarmTutorialToolkit::HideHands(false);
    // The flag is saved only after the barn has taken the potato. A refused add leaves it unset,
    // so another run of this step tries again, while a successful grant is not repeated.
    if (!FarmTutorialPersistence::HasSellHarvestTutorialPotatoGranted() && barn_ &&
        barn_->TryAdd(core::GrowObjectType::Potato, 1))
        FarmTutorialPersistence::SetSellHarvestTutorialPotatoGranted();
    if (onPhaseComplete) onPhaseComplete();
}

// ---- Phase 8 ----

FarmTutorialPhase6SellHarvestBarnAndSellStep::FarmTutorialPhase6SellHarvestBarnAndSellStep(
    std::shared_ptr<FarmTutorialToolkit> toolkit, std::shared_ptr<LocationView> location,
    std::shared_ptr<IFarmTutorialAllowedTargets> allowed, std::shared_ptr<IInventoryService> barn,
    std::shared_ptr<UnlockedGrowObjectsSaveService> unlocked)
    : FarmTutorialStep(std::move(toolkit)),
      location_(std::move(location)),
      allowed_(std::move(allowed)),
      barn_(std::move(barn)),
      unlocked_(std::move(unlocked)) {}

void FarmTutorialPhase6SellHarvestBarnAndSellStep::Run(std::function<void()> onPhaseComplete) {
    FarmTutorialToolkit::HideHands(true);
    if (allowed_) allowed_->Clear();
    Sequence(std::move(onPhaseComplete), Token()).Forget();
}

// The common way out of the selling sequence, for success and for most early exits. It can run
// before anything was shown, so it assumes nothing about how far the sequence got. The storage
// popup is hidden here too, which is why the sequence never closes it itself.
void FarmTutorialPhase6SellHarvestBarnAndSellStep::Finalize() {
    FarmTutorialToolkit& kit = Toolkit();
    if (kit.Popups()) kit.Popups()->Hide(ui::PopupId::Storage, false);
    kit.DisableFocus();
    kit.ResetTooltip();
    FarmTutorialToolkit::HideHands(false);
    kit.ReduceHud();
    if (allowed_) allowed_->Clear();
}

Task<> FarmTutorialPhase6SellHarvestBarnAndSellStep::Sequence(std::function<void()> onPhaseComplete,
                                                              CancellationToken token) {
    {
        platform::Task<> wait1 = platform::NextFrame(token);
        co_await wait1;
    }
    FarmTutorialToolkit& kit = Toolkit();
    const FarmTutorialSettings* settings = kit.Settings().get();
    if (!kit.GameScreen()) co_return onPhaseComplete();
    // Makes sure there is something to sell even if the earlier grant failed or the potato is
    // already gone. The add may be refused as well, so the search below still has to cope with an
    // empty barn.
    if (barn_ && barn_->GetItemCount(core::GrowObjectType::Potato) <= 0)
        barn_->TryAdd(core::GrowObjectType::Potato, 1);
    core::GrowObjectType item = core::GrowObjectType::None;
    // Takes the first unlocked kind that is in stock, in the order the unlock service lists them.
    // With Tomato and Potato unlocked and counts of 0 and 1, Tomato is passed over and Potato is
    // chosen. If nothing matches, item stays None and the phase ends.
    if (barn_ && unlocked_)
        for (core::GrowObjectType kind : unlocked_->Unlocked())
            if (barn_->GetItemCount(kind) > 0) {
                item = kind;
                break;
            }
    if (item == core::GrowObjectType::None) {
        Finalize();
        co_return onPhaseComplete();
    }

    UIStorageView* widget = location_ ? location_->StorageView : nullptr;
    platform::Transform* point = nullptr;
    // The camera goes to the widget's follow point, or to the widget itself when it has none.
    // Without a widget the point stays null and the camera is left where it is.
    if (widget) point = widget->FollowPoint().Get();
    if (!point && widget) point = &widget->transform();
    if (point) {
        platform::Task<> wait2 = kit.MoveCamera(point->position(), token);
        co_await wait2;
    }
    platform::RectTransform* highlight = widget ? widget->RectTransform() : nullptr;
    platform::Button* open = widget ? widget->OpenPopupButton : nullptr;
    std::shared_ptr<ui::IPopupService> popups = kit.Popups();
    if (!popups) {
        Finalize();
        co_return onPhaseComplete();
    }
    {
        // Loading comes before the player is asked to tap, so the load is not left to start after
        // the tap.
        platform::Task<> wait3 = popups->PreloadAsync(ui::PopupId::Storage, kit.Scope());
        co_await wait3;
    }
    token.ThrowIfCancellationRequested();

    if (highlight && open) {
        // The flag is shared because the focus window keeps the callback, which may outlive this
        // coroutine's frame.
        auto tapped = std::make_shared<bool>(false);
        if (ui::TutorialFocusWindow* focus = kit.Focus())
            focus->Activate(
                highlight, nullptr,
                [tapped] {
                    *tapped = true;
                    if (ui::TutorialHandView* hand = FarmTutorialToolkit::Hand()) hand->Hide(true);
                },
                true, true);
        if (settings && widget->tutorialTooltip)
            kit.ShowTooltip(settings->data.sellHarvestBarnTooltip, widget->tutorialTooltip, false, false);
        if (ui::TutorialHandView* hand = kit.Hand()) hand->Activate(highlight, false);
        {
            platform::Task<> wait4 =
                FarmTutorialTimeout::WaitUntilAsync([tapped] { return *tapped; }, kit.Timeout(), token);
            co_await wait4;
        }
        // The wait returns no result, so a timeout shows only as a flag that is still false. The
        // barn is then not opened on the player's behalf; the phase is closed and reported
        // complete.
        if (!*tapped) {
            platform::Log::Warning(kStorageTimeoutWarning);
            Finalize();
            co_return onPhaseComplete();
        }
        kit.DisableFocus();
    } else if (point) {
        kit.DisableFocus();
    }

    Task<ui::IPopupService::HandlePtr> show = popups->ShowAsync(ui::PopupId::Storage, kit.Scope(), nullptr);
    ui::IPopupService::HandlePtr handle = co_await show;
    // The farm may have been left while the popup was opening, so cancellation is checked before
    // the popup or the step is used again.
    token.ThrowIfCancellationRequested();
    auto* popup = handle ? dynamic_cast<StoragePopup*>(handle->View()) : nullptr;
    if (!popup) {
        platform::Log::Warning(kStorageMissingWarning);
        Finalize();
        co_return onPhaseComplete();
    }
    // The popup can be destroyed during the waits below, so it is held weakly and looked up again
    // after them.
    platform::WeakRef<StoragePopup> weakPopup(popup);
    {
        platform::Task<> wait5 = FarmTutorialTimeout::WaitUntilAsync(
            [weakPopup] {
                StoragePopup* live = weakPopup.Get();
                return live && live->gameObject().activeInHierarchy();
            },
            kit.Timeout(), token);
        co_await wait5;
    }
    kit.DisableFocus();
    kit.ResetTooltip();
    if (ui::TutorialHandView* hand = kit.Hand()) hand->Hide(true);

    // Held weakly across the waits: the farm may be left meanwhile.
    std::weak_ptr<StoragePopupController> controller;
    {
        // The lambda writes the controller into this frame's local by reference, which holds
        // because the frame stays suspended here until the wait ends. If no controller turns up in
        // time, the weak pointer stays empty and the expired check below ends the phase.
        platform::Task<> wait6 = FarmTutorialTimeout::WaitUntilAsync(
            [popups, &controller] {
                std::shared_ptr<StoragePopupController> active;
                if (!popups->TryGetActiveController(ui::PopupId::Storage, active)) return false;
                controller = active;
                return true;
            },
            kit.Timeout(), token);
        co_await wait6;
    }
    if (controller.expired()) {
        Finalize();
        co_return onPhaseComplete();
    }
    StorageItemView* itemView = nullptr;
    {
        // The item rows may appear later than the popup, so the lookup is repeated until it yields
        // a view for the chosen kind.
        platform::Task<> wait7 = FarmTutorialTimeout::WaitUntilAsync(
            [controller, item, &itemView] {
                auto live = controller.lock();
                return live && live->TryGetItemView(item, itemView) && itemView;
            },
            kit.Timeout(), token);
        co_await wait7;
    }
    // The popup is looked up again because it may have closed while the row was awaited. Both the
    // row and the small sale popup are needed from here on.
    StoragePopup* live = weakPopup.Get();
    if (!itemView || !live || !live->SellMiniPopup) {
        Finalize();
        co_return onPhaseComplete();
    }
    SellMiniPopupView* sale = live->SellMiniPopup;
    platform::WeakRef<SellMiniPopupView> weakSale(sale);
    platform::WeakRef<StorageItemView> weakItem(itemView);

    auto itemTapped = std::make_shared<bool>(false);
    if (ui::TutorialFocusWindow* focus = kit.Focus())
        focus->Activate(
            itemView->MaskRect, nullptr,
            [itemTapped, weakItem] {
                if (ui::TutorialHandView* hand = FarmTutorialToolkit::Hand()) hand->Hide(true);
                // The tap lands on the focus highlight, so the row's own select button is invoked
                // from here to make the selection happen. The row is held weakly in case the list
                // has dropped it.
                if (StorageItemView* row = weakItem.Get(); row && row->SelectButton)
                    row->SelectButton->onClick().Invoke();
                *itemTapped = true;
            },
            true, true);
    if (ui::TutorialHandView* hand = kit.Hand()) hand->Activate(itemView->MaskRect, false);
    {
        platform::Task<> wait8 =
            FarmTutorialTimeout::WaitUntilAsync([itemTapped] { return *itemTapped; }, kit.Timeout(), token);
        co_await wait8;
    }
    kit.DisableFocus();
    if (ui::TutorialHandView* hand = kit.Hand()) hand->Hide(true);
    if (!*itemTapped) {
        Finalize();
        co_return onPhaseComplete();
    }
    {
        // Selecting the row should bring up the sale popup; its view is tested for being active in
        // the hierarchy, since the object exists before it is shown.
        platform::Task<> wait9 = FarmTutorialTimeout::WaitUntilAsync(
            [weakSale] {
                SellMiniPopupView* view = weakSale.Get();
                return view && view->gameObject().activeInHierarchy();
            },
            kit.Timeout(), token);
        co_await wait9;
    }

    if (SellMiniPopupView* view = weakSale.Get(); view && view->SellButton) {
        auto sold = std::make_shared<bool>(false);
        platform::Button* sell = view->SellButton;
        // The sale is noticed by an extra listener on the real sell button, which keeps its own
        // behaviour. The focus window is not used for this tap.
        const auto listener = sell->onClick().AddListener([sold] { *sold = true; });
        if (auto live = controller.lock()) live->SetSellMiniPopupTutorialSellOnlyLock(true);
        if (ui::TutorialHandView* hand = kit.Hand()) hand->Activate(&sell->transform(), false);
        {
            platform::Task<> wait10 =
                FarmTutorialTimeout::WaitUntilAsync([sold] { return *sold; }, kit.Timeout(), token);
            co_await wait10;
        }
        // The lock comes off after a sale and after a timeout alike. Controller and view are
        // looked up afresh, as either may have gone during the wait.
        if (auto live = controller.lock()) live->SetSellMiniPopupTutorialSellOnlyLock(false);
        if (SellMiniPopupView* still = weakSale.Get(); still && still->SellButton)
            still->SellButton->onClick().RemoveListener(listener);
        if (ui::TutorialHandView* hand = kit.Hand()) hand->Hide(true);
    }
    Finalize();
    onPhaseComplete();
}

// ---- Phase 9 ----

void FarmTutorialPhase7Step::Run(std::function<void()> onPhaseComplete) {
    Sequence(std::move(onPhaseComplete), Token()).Forget();
}

Task<> FarmTutorialPhase7Step::Sequence(std::function<void()> onPhaseComplete, CancellationToken token) {
    FarmTutorialToolkit& kit = Toolkit();
    const FarmTutorialSettings* settings = kit.Settings().get();
    {
        // Unscaled time keeps the pause the same length when game time is slowed or stopped.
        // Without settings it lasts 0.5 seconds.
        platform::Task<> wait11 = platform::Delay(settings ? settings->ConclusionDelaySeconds() : 0.5,
                                                  platform::DelayType::Unscaled, token);
        co_await wait11;
    }
    {
        platform::Task<> wait12 = kit.ShowTutorialPopup(ui::PopupId::FarmTutorialConclusion, token);
        co_await wait12;
    }
    // Saved, switched to the normal orders and the camera freed in one go.
    FarmTutorialPersistence::SetPhase(FarmTutorialPhase::Completed);
    // The phase is already saved as Completed at this point. There is no wait from the save to the
    // callback, so leaving the farm cannot cut these steps apart.
    if (pool_) pool_->EnsureNormalOrdersAfterTutorial();
    kit.ActivateFreeCamera();
    onPhaseComplete();
}

}  // namespace hw::farm
