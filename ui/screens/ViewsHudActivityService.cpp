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
    : _popupManager(std::move(popupManager)),
      _graphsActionSystemController(std::move(graphsActionSystemController)),
      _farmTutorialHudVisibilityPolicy(std::move(farmTutorialHudVisibilityPolicy)) {
    platform::Observable<bool> graphActive =
        _graphsActionSystemController ? _graphsActionSystemController->IsGraphActive().AsObservable()
                                      : platform::Observables::Return(false);
    platform::Observable<bool> popupActive =
        _popupManager ? _popupManager->HasActivePopup().AsObservable() : platform::Observables::Return(false);
    platform::Observables::CombineLatest(
        graphActive, popupActive, _forceHudHidden.AsObservable(),
        [](bool graph, bool popup, bool forced) { return !(graph || popup || forced); })
        .DistinctUntilChanged()
        .Subscribe([this](bool visible) {
            _isHudVisible = visible;
            Apply(visible);
        })
        .AddTo(_disposables);
    instance_ = this;
}

ViewsHudActivityService::~ViewsHudActivityService() {
    Dispose();
    if (instance_ == this) instance_ = nullptr;
}

void ViewsHudActivityService::AddView(BaseView* view) {
    if (view == nullptr) return;
    if (std::any_of(_views.begin(), _views.end(), [view](const auto& ref) { return ref.Get() == view; }))
        return;
    _views.emplace_back(view);
    if (_forceHudHidden.Value() || (!_isHudVisible && !KeptVisible(*view))) {
        view->Hide(false, nullptr);
    } else {
        view->Show(false, nullptr);
    }
}

void ViewsHudActivityService::RemoveView(BaseView* view) {
    std::erase_if(_views, [view](const auto& ref) { return ref.Get() == view; });
}

void ViewsHudActivityService::Dispose() {
    _disposables.Dispose();
    _views.clear();
}

void ViewsHudActivityService::Apply(bool visible) {
    for (std::size_t i = _views.size(); i-- > 0;)
        if (!_views[i].IsAlive()) _views.erase(_views.begin() + static_cast<std::ptrdiff_t>(i));
    const bool forced = _forceHudHidden.Value();
    // A copy: a view's show or hide may add or remove views.
    const std::vector<platform::WeakRef<BaseView>> views = _views;
    for (const auto& ref : views) {
        BaseView* view = ref.Get();
        if (view == nullptr) continue;
        if (!forced && !visible && KeptVisible(*view)) continue;
        if (visible) {
            view->Show(false, nullptr);
        } else {
            view->Hide(false, nullptr);
        }
    }
}

bool ViewsHudActivityService::KeptVisible(const BaseView& view) const {
    return _farmTutorialHudVisibilityPolicy &&
           _farmTutorialHudVisibilityPolicy->ShouldKeepHudViewVisibleWhenGloballyHidden(view);
}

}  // namespace hw::ui
