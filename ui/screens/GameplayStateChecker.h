#pragma once

#include <memory>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"

namespace hw::core {
class IGraphActivity;
}

namespace hw::ui {
class PopupManager;
}

namespace hw::ui {

// Shows the registered world objects (ground-button focus animations, work timers over people) only while
// no popup and no scripted event is active.
class GameplayStateChecker {
  public:
    using Inject = platform::Deps<ui::PopupManager, core::IGraphActivity>;

    GameplayStateChecker(std::shared_ptr<ui::PopupManager> popupManager,
                         std::shared_ptr<core::IGraphActivity> graphsController);
    ~GameplayStateChecker();
    GameplayStateChecker(const GameplayStateChecker&) = delete;
    GameplayStateChecker& operator=(const GameplayStateChecker&) = delete;

    static GameplayStateChecker* Instance() { return instance_; }

    // After the scripted-event controller's Setup.
    void Setup();
    void Dispose();

    // Set to the current state at once; a second registration is ignored.
    void AddObject(platform::GameObject* gj);
    // Unregister without touching the objects.
    void RemoveObject(platform::GameObject* gj);
    void Clear();

  private:
    static inline GameplayStateChecker* instance_ = nullptr;

    void OnPopupChanged(bool hasActivePopup);
    void OnGraphChanged(bool isGraphActive);
    void ApplyState(bool isActive);

    std::shared_ptr<ui::PopupManager> popupManager_;
    std::shared_ptr<core::IGraphActivity> graphsController_;
    std::vector<platform::WeakRef<platform::GameObject>> gjs_;
    bool isActiveState_ = false;
    platform::CompositeDisposable disposables_;
};

}  // namespace hw::ui
