/*
 * Declares the entry point of the house scene, whose start runs as a coroutine that can outlast
 * the object. The container supplies the dependencies through the constructor, and a shared flag
 * links Dispose with a start that is still waiting.
 */
#pragma once

#include <memory>

#include "platform/runtime/Disposable.h"
#include "platform/runtime/EntryPoints.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/Task.h"

namespace hw::ui {
class CameraController;
class EnergyViewController;
class MoneyViewController;
class ScreenManager;
}  // namespace hw::ui

namespace hw::house {
class HousesContainer;
}

namespace hw::core {

class IAddressableService;
class ISkinMaterialsService;

// Started after the house scene's container is built: sets up the camera, instantiates the house and
// hands over to the house flow; on leaving the scene it clears what the scene created.
class HouseSceneEntryPoint final : public platform::IInitializable, public platform::IDisposable {
  public:
    using Inject = platform::Deps<house::HousesContainer, ui::CameraController, IAddressableService,
                                  ISkinMaterialsService, ui::ScreenManager, ui::EnergyViewController,
                                  ui::MoneyViewController>;
    // The parameters have the same types and order as the Inject list, and the two have to be
    // changed together.
    HouseSceneEntryPoint(std::shared_ptr<house::HousesContainer> houses,
                         std::shared_ptr<ui::CameraController> camera,
                         std::shared_ptr<IAddressableService> addressables,
                         std::shared_ptr<ISkinMaterialsService> skinMaterials,
                         std::shared_ptr<ui::ScreenManager> screens,
                         std::shared_ptr<ui::EnergyViewController> energyView,
                         std::shared_ptr<ui::MoneyViewController> moneyView);

    void Initialize() override;
    void Dispose() override;
    // True only after the house is in place and the screen has been requested. It stays false if
    // the scene is left earlier, and Dispose does not set it back.
    bool IsStarted() const { return started_; }

  private:
    platform::Task<> InitializeAsync();

    std::shared_ptr<house::HousesContainer> houses_;
    std::shared_ptr<ui::CameraController> camera_;
    std::shared_ptr<IAddressableService> addressables_;
    std::shared_ptr<ISkinMaterialsService> skinMaterials_;
    std::shared_ptr<ui::ScreenManager> screens_;
    std::shared_ptr<ui::EnergyViewController> energyView_;
    std::shared_ptr<ui::MoneyViewController> moneyView_;
    // Held by shared pointer so that the running coroutine can keep its own copy and read it after
    // this object is destroyed.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool started_ = false;
};

}  // namespace hw::core
