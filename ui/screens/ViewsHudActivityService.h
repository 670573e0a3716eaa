#pragma once

#include <memory>
#include <vector>

#include "platform/engine/WeakRef.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/ReactiveProperty.h"
#include "ui/views/BaseView.h"

namespace hw::core {
class IGraphActivity;
}
namespace hw::ui {
class IFarmTutorialHudVisibilityPolicy;
}  // namespace hw::ui

namespace hw::ui {

class PopupManager;

// HUD views that are not on the game screen follow the HUD rule: visible while no scripted event runs,
// no popup is open and the HUD is not forced hidden. During the farm tutorial the policy keeps some of
// them visible while a scripted event or a popup hides the HUD (never when it is forced hidden).
class ViewsHudActivityService final : public platform::IDisposable {
  public:
    using Inject = platform::Deps<PopupManager, core::IGraphActivity, ui::IFarmTutorialHudVisibilityPolicy>;

    ViewsHudActivityService(
        std::shared_ptr<PopupManager> popupManager,
        std::shared_ptr<core::IGraphActivity> graphsActionSystemController,
        std::shared_ptr<ui::IFarmTutorialHudVisibilityPolicy> farmTutorialHudVisibilityPolicy);
    ~ViewsHudActivityService() override;
    ViewsHudActivityService(const ViewsHudActivityService&) = delete;
    ViewsHudActivityService& operator=(const ViewsHudActivityService&) = delete;

    // The one constructed last that still lives: the house scene's own while it is loaded, the global
    // one otherwise.
    static ViewsHudActivityService* Instance() { return live_.empty() ? nullptr : live_.back(); }

    // Applies the current state to the new view at once; a view already listed is ignored.
    void AddView(BaseView* view);
    // The view keeps its current state.
    void RemoveView(BaseView* view);
    void SetForceHudHidden(bool hidden) { forceHudHidden_.SetValue(hidden); }

    bool IsHudVisible() const { return isHudVisible_; }
    void Dispose() override;

  private:
    void Apply(bool visible);
    bool KeptVisible(const BaseView& view) const;

    static inline std::vector<ViewsHudActivityService*> live_;  // in construction order

    std::shared_ptr<PopupManager> popupManager_;
    std::shared_ptr<core::IGraphActivity> graphsActionSystemController_;
    std::shared_ptr<ui::IFarmTutorialHudVisibilityPolicy> farmTutorialHudVisibilityPolicy_;
    std::vector<platform::WeakRef<BaseView>> views_;
    platform::CompositeDisposable disposables_;
    platform::ReactiveProperty<bool> forceHudHidden_{false};
    bool isHudVisible_ = true;
};

}  // namespace hw::ui
