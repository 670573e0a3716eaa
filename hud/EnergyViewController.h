/*
 * Declares the link between the energy service, the HUD view and the shop popup. The controller
 * shares ownership of its services but not of the view, which belongs to the scene. Work starts
 * with Initialize, not with construction, and ends with Dispose, which the destructor also calls.
 */
#pragma once

#include <memory>

#include "platform/engine/WeakRef.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"
#include "platform/ui/UiEvent.h"

namespace hw::core {
class HapticManager;
}
namespace hw::core {
class IFarmTutorialHudCurrencyShopGate;
}  // namespace hw::core
namespace hw::progression {
class EnergyController;
class TrophyRoadController;
struct EnergyChangedEvent;
}  // namespace hw::progression

namespace hw::ui {
class PopupManager;
class ScreenManager;
}  // namespace hw::ui

namespace hw::hud {

class EnergyView;

// Binds the HUD energy widget to the energy service and its shop button to the shop's energy section.
class EnergyViewController {
  public:
    using Inject = platform::Deps<ui::ScreenManager, progression::EnergyController, ui::PopupManager,
                                  core::HapticManager, progression::TrophyRoadController,
                                  core::IFarmTutorialHudCurrencyShopGate>;

    EnergyViewController(std::shared_ptr<ui::ScreenManager> screenManager,
                         std::shared_ptr<progression::EnergyController> energyController,
                         std::shared_ptr<ui::PopupManager> popupManager,
                         std::shared_ptr<core::HapticManager> hapticManager,
                         std::shared_ptr<progression::TrophyRoadController> trophyRoadController,
                         std::shared_ptr<core::IFarmTutorialHudCurrencyShopGate> shopGate);
    ~EnergyViewController();
    // Not copyable: the registered callbacks point to this one object, and a copy would carry the
    // same listener id and remove it a second time.
    EnergyViewController(const EnergyViewController&) = delete;
    EnergyViewController& operator=(const EnergyViewController&) = delete;

    void Initialize();
    void Dispose();

    // Null when no view was found or once the view has been destroyed.
    EnergyView* View() const { return view_.Get(); }

  private:
    void OnEnergyChanged(const progression::EnergyChangedEvent& event);
    void OnShopClicked();

    std::shared_ptr<ui::ScreenManager> screenManager_;
    std::shared_ptr<progression::EnergyController> energyController_;
    std::shared_ptr<ui::PopupManager> popupManager_;
    std::shared_ptr<core::HapticManager> hapticManager_;
    // Used with shopGate_ to decide whether the view shows its shop image; clicks do not consult
    // it.
    std::shared_ptr<progression::TrophyRoadController> trophyRoadController_;
    // Also asked on each click, where it can keep the shop closed.
    std::shared_ptr<core::IFarmTutorialHudCurrencyShopGate> shopGate_;
    platform::WeakRef<EnergyView> view_;  // the scene may destroy it first
    platform::UiEvent<>::ListenerId shopListener_ = 0;
    // Tells whether shopListener_ holds a registered id, so the id's initial zero is never taken
    // for one.
    bool listening_ = false;
    // Holds the service and shop availability subscriptions; the button listener is removed
    // separately.
    platform::CompositeDisposable disposables_;
};

}  // namespace hw::hud
