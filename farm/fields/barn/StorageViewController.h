#pragma once

#include <memory>

#include "platform/engine/WeakRef.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"

namespace hw::ui {
class IGameScreenViewGateway;
class WorldToUIFollower;
}  // namespace hw::ui

namespace hw::farm {

class FarmPopups;
class GameScreenHudOrchestrator;
class InventoryService;
class LocationView;
class UIStorageView;

// The barn's widget over the barn and its counter in the farm HUD: both show how full the barn is, and the
// widget (or a tap on the barn) opens popup 805, unless the farm tutorial is in a phase other than 8.
class StorageViewController {
  public:
    using Inject = platform::Deps<LocationView, InventoryService, FarmPopups, GameScreenHudOrchestrator,
                                  ui::IGameScreenViewGateway, ui::WorldToUIFollower>;
    StorageViewController(std::shared_ptr<LocationView> location, std::shared_ptr<InventoryService> barn,
                          std::shared_ptr<FarmPopups> popups, std::shared_ptr<GameScreenHudOrchestrator> hud,
                          std::shared_ptr<ui::IGameScreenViewGateway> gameScreen,
                          std::shared_ptr<ui::WorldToUIFollower> follower);
    ~StorageViewController();
    StorageViewController(const StorageViewController&) = delete;
    StorageViewController& operator=(const StorageViewController&) = delete;

    void Initialize();
    // False when the farm tutorial holds the barn shut.
    bool OpenStorage();
    static bool CanOpenStorage();

  private:
    void Refresh();

    std::shared_ptr<LocationView> location_;
    std::shared_ptr<InventoryService> barn_;
    std::shared_ptr<FarmPopups> popups_;
    std::shared_ptr<GameScreenHudOrchestrator> hud_;
    std::shared_ptr<ui::IGameScreenViewGateway> gameScreen_;
    std::shared_ptr<ui::WorldToUIFollower> follower_;
    platform::CompositeDisposable subscriptions_;
    // The scene's widget, which the scene may destroy before this controller.
    platform::WeakRef<UIStorageView> widget_;
};

}  // namespace hw::farm
