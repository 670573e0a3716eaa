#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"

namespace hw::platform {
class GameObject;
class Text;
}  // namespace hw::platform
namespace hw::progression {
class EnergyController;
}

namespace hw::hud {

// The Go button's energy cost, with a look for enough and for not enough energy.
class StartEventButtonEnergyView : public platform::Component {
  public:
    using Inject = platform::Deps<progression::EnergyController>;

    // Authored.
    std::vector<platform::GameObject*> legacyVisuals;   // only while the energy feature is off
    std::vector<platform::GameObject*> defaultVisuals;  // only while it is on
    platform::Text* energyCounterLabel1 = nullptr;
    platform::Text* energyCounterLabel2 = nullptr;
    platform::GameObject* energyVisuals = nullptr;  // the cost group, hidden while events are free
    platform::GameObject* availableGo = nullptr;
    platform::GameObject* unavailableGo = nullptr;

    void Construct(std::shared_ptr<progression::EnergyController> energyController) {
        energyController_ = std::move(energyController);
    }

    void ToggleFree(bool free);

  protected:
    void Start() override;
    void OnDestroy() override { disposables_.Dispose(); }

  private:
    std::shared_ptr<progression::EnergyController> energyController_;
    platform::CompositeDisposable disposables_;
};

}  // namespace hw::hud
