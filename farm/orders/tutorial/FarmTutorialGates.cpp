/*
 * Reads the tutorial's saved phase to decide whether the shop may open, which HUD views survive a
 * global hide and whether a world tap goes through. The phase is read again on each call, so all
 * three switch over as soon as a new one is saved. The click blocker alone keeps a state of its
 * own, a weak reference to the allowed plot.
 */
#include "farm/orders/tutorial/FarmTutorialGates.h"

#include "farm/fields/FarmConfig.h"
#include "farm/fields/barn/UIStorageView.h"
#include "farm/fields/input/WorldRaycastProvider.h"
#include "farm/fields/plots/PlotView.h"
#include "farm/orders/crops/board/HudOrderViews.h"
#include "farm/orders/tutorial/FarmTutorialHudCurrencyShopGate.h"
#include "farm/orders/tutorial/FarmTutorialHudVisibilityPolicy.h"
#include "farm/orders/tutorial/FarmTutorialPersistence.h"
#include "platform/engine/GameObject.h"

namespace hw::farm {

bool FarmTutorialHudCurrencyShopGate::IsShopOpeningBlocked() const {
    return FarmTutorialPersistence::IsInitialTutorialInProgress();
}

platform::Observable<bool> FarmTutorialHudCurrencyShopGate::ShopBlockedObservable() const {
    return platform::Observables::Create<bool>([](platform::Observer<bool> observer) {
               // The current answer goes out before the handler is added, so a subscriber need not
               // wait for a phase change. Moving from phase 3 to 4 gives true again and is dropped
               // below; 9 to 10 gives false and passes.
               observer.OnNext(FarmTutorialPersistence::IsInitialTutorialInProgress());
               const auto id = FarmTutorialPersistence::PhaseChanged().Add(
                   [observer] { observer.OnNext(FarmTutorialPersistence::IsInitialTutorialInProgress()); });
               // The event is static and outlives the subscription, so without this removal it
               // would go on calling the observer.
               return platform::Disposable([id] { FarmTutorialPersistence::PhaseChanged().Remove(id); });
           })
        .DistinctUntilChanged();
}

bool FarmTutorialHudVisibilityPolicy::ShouldKeepHudViewVisibleWhenGloballyHidden(
    const ui::BaseView& view) const {
    if (!FarmTutorialPersistence::IsInitialTutorialInProgress()) return false;
    const ui::ViewType type = ui::TypeOfView(view);
    return type == ui::ViewTypeOf<UIHudOrderView>() || type == ui::ViewTypeOf<UIStorageView>();
}

void FarmTutorialInputBlocker::SetAllowedPlotView(PlotView* plotView) {
    allowedPlotView_ = platform::WeakRef<PlotView>(plotView);
}

int FarmTutorialInputBlocker::Priority() const {
    return FarmConfig::Instance().TutorialBlockerPriority;
}

bool FarmTutorialInputBlocker::TryHandleClick(platform::Camera&, const platform::Ray& ray) {
    if (!FarmTutorialPersistence::IsInitialTutorialInProgress()) return false;
    auto hit = WorldRaycastProvider().Raycast(ray, kRaycastDistance);
    // True takes the tap. One that hits nothing within kRaycastDistance is taken too, as is one
    // made while no plot is set or the set plot is gone.
    if (!hit || !hit->collider) return true;
    PlotView* allowed = allowedPlotView_.Get();
    if (!allowed) return true;
    // Searching the parents lets a collider on a child of the plot count as the plot. A match
    // returns false and leaves the tap to the other handlers.
    return hit->collider->GetComponentInParent<PlotView>() != allowed;
}

}  // namespace hw::farm
