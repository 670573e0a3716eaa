/*
 * Merges three flags, scripted event, open popup and forced hide, into one visible state and
 * pushes each change of it to the registered views. AddView applies the same state to a newcomer,
 * so late views need not wait for the next change. Views are held weakly, and dead entries are
 * dropped on the next Apply.
 */
#include "ui/screens/ViewsHudActivityService.h"

#include <algorithm>

#include "core/events/IGraphActivity.h"
#include "platform/runtime/Observables.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/IFarmTutorialHudVisibilityPolicy.h"

namespace hw::ui {

ViewsHudActivityService::ViewsHudActivityService(
    std::shared_ptr<PopupManager> popupManager,
    std::shared_ptr<core::IGraphActivity> graphsActionSystemController,
    std::shared_ptr<ui::IFarmTutorialHudVisibilityPolicy> farmTutorialHudVisibilityPolicy)
    : popupManager_(std::move(popupManager)),
      graphsActionSystemController_(std::move(graphsActionSystemController)),
      farmTutorialHudVisibilityPolicy_(std::move(farmTutorialHudVisibilityPolicy)) {
    // CombineLatest emits only after each source has given a value, so a missing controller is
    // replaced by a constant false.
    platform::Observable<bool> graphActive =
        graphsActionSystemController_ ? graphsActionSystemController_->IsGraphActive().AsObservable()
                                      : platform::Observables::Return(false);
    platform::Observable<bool> popupActive =
        popupManager_ ? popupManager_->HasActivePopup().AsObservable() : platform::Observables::Return(false);
    // Only changes of the merged result reach Apply: if a popup closes while an event still runs,
    // the result stays false and no view is touched.
    platform::Observables::CombineLatest(
        graphActive, popupActive, forceHudHidden_.AsObservable(),
        [](bool graph, bool popup, bool forced) { return !(graph || popup || forced); })
        .DistinctUntilChanged()
        .Subscribe([this](bool visible) {
            // Stored before Apply, so a view added from within another view's Show or Hide gets
            // the new state.
            isHudVisible_ = visible;
            Apply(visible);
        })
        .AddTo(disposables_);
    live_.push_back(this);
}

ViewsHudActivityService::~ViewsHudActivityService() {
    Dispose();
    // Erased by value, not popped, because services may be destroyed in a different order than
    // they were built.
    std::erase(live_, this);
}

void ViewsHudActivityService::AddView(BaseView* view) {
    if (view == nullptr) return;
    if (std::any_of(views_.begin(), views_.end(), [view](const auto& ref) { return ref.Get() == view; }))
        return;
    views_.emplace_back(view);
    // A forced hide wins over the policy. Otherwise, in a hidden HUD, a view the policy keeps is
    // shown and the rest hide.
    if (forceHudHidden_.Value() || (!isHudVisible_ && !KeptVisible(*view))) {
        view->Hide(false, nullptr);
    } else {
        view->Show(false, nullptr);
    }
}

void ViewsHudActivityService::RemoveView(BaseView* view) {
    std::erase_if(views_, [view](const auto& ref) { return ref.Get() == view; });
}

void ViewsHudActivityService::Dispose() {
    disposables_.Dispose();
    views_.clear();
}

void ViewsHudActivityService::Apply(bool visible) {
    // Walks backwards so that erasing an entry does not shift those still to be checked.
    for (std::size_t i = views_.size(); i-- > 0;)
        if (!views_[i].IsAlive()) views_.erase(views_.begin() + static_cast<std::ptrdiff_t>(i));
    const bool forced = forceHudHidden_.Value();
    // A copy: a view's show or hide may add or remove views.
    const std::vector<platform::WeakRef<BaseView>> views = views_;
    for (const auto& ref : views) {
        BaseView* view = ref.Get();
        if (view == nullptr) continue;
        // Kept views are skipped, not shown, so they stay as they were.
        if (!forced && !visible && KeptVisible(*view)) continue;
        if (visible) {
            view->Show(false, nullptr);
        } else {
            view->Hide(false, nullptr);
        }
    }
}

bool ViewsHudActivityService::KeptVisible(const BaseView& view) const {
    return farmTutorialHudVisibilityPolicy_ &&
           farmTutorialHudVisibilityPolicy_->ShouldKeepHudViewVisibleWhenGloballyHidden(view);
}

}  // namespace hw::ui
