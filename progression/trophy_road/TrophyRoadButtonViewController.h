#pragma once

#include <memory>

#include "platform/engine/WeakRef.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/Task.h"

namespace hw::ui {
class ScenePopups;
class ScreenManager;
}  // namespace hw::ui

namespace hw::progression {

class TrophyRoadButtonView;

// Opens the trophy-road popup from the HUD button in the scene's scope and keeps the rest of the HUD,
// the money widget and the free camera out of the way while it is open.
class TrophyRoadButtonViewController {
  public:
    using Inject = platform::Deps<ui::ScreenManager, ui::ScenePopups>;
    TrophyRoadButtonViewController(std::shared_ptr<ui::ScreenManager> screens,
                                   std::shared_ptr<ui::ScenePopups> popups);
    ~TrophyRoadButtonViewController();
    TrophyRoadButtonViewController(const TrophyRoadButtonViewController&) = delete;
    TrophyRoadButtonViewController& operator=(const TrophyRoadButtonViewController&) = delete;

    void Initialize();
    void Dispose();

  private:
    platform::Task<> OpenPopup();
    static void ShowHud();

    std::shared_ptr<ui::ScreenManager> screens_;
    std::shared_ptr<ui::ScenePopups> popups_;
    platform::WeakRef<TrophyRoadButtonView> view_;
    platform::CompositeDisposable listeners_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace hw::progression
