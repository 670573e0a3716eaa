#pragma once

#include <memory>

#include "platform/runtime/CancellationToken.h"
#include "platform/runtime/Inject.h"

namespace hw::core {
class ILoadingSessionIntent;
class ISceneTransitionCover;
}  // namespace hw::core
namespace hw::people {
class AllPeopleDataContainer;
class HousePeopleContainer;
}  // namespace hw::people
namespace hw::ui {
class PopupManager;
class SceneTransitionUiBlocker;
class ScreenManager;
}  // namespace hw::ui

namespace hw::farm {

// The trip from the house to the farm (house scope): the HUD blocked, the screen covered, the house's
// interface put to rest, the household member chosen and saved, the farm recorded as the destination and
// the loading scene loaded. A trip that does not reach the load gives the HUD its taps back.
class TransitionToFarmHelper {
  public:
    static constexpr int kLoadingSceneBuildIndex = 0;

    using Inject = platform::Deps<ui::SceneTransitionUiBlocker, ui::ScreenManager, ui::PopupManager,
                                  core::ISceneTransitionCover, core::ILoadingSessionIntent,
                                  people::AllPeopleDataContainer, people::HousePeopleContainer>;
    TransitionToFarmHelper(std::shared_ptr<ui::SceneTransitionUiBlocker> blocker,
                           std::shared_ptr<ui::ScreenManager> screens,
                           std::shared_ptr<ui::PopupManager> popups,
                           std::shared_ptr<core::ISceneTransitionCover> cover,
                           std::shared_ptr<core::ILoadingSessionIntent> intent,
                           std::shared_ptr<people::AllPeopleDataContainer> people,
                           std::shared_ptr<people::HousePeopleContainer> household);
    ~TransitionToFarmHelper();

    // Cancels a trip still running and starts a new one.
    void SaveSelectedPersonAndLoadFarm();
    void Dispose();

  private:
    std::shared_ptr<ui::SceneTransitionUiBlocker> blocker_;
    std::shared_ptr<ui::ScreenManager> screens_;
    std::shared_ptr<ui::PopupManager> popups_;
    std::shared_ptr<core::ISceneTransitionCover> cover_;
    std::shared_ptr<core::ILoadingSessionIntent> intent_;
    std::shared_ptr<people::AllPeopleDataContainer> people_;
    std::shared_ptr<people::HousePeopleContainer> household_;
    std::unique_ptr<platform::CancellationTokenSource> trip_;
};

}  // namespace hw::farm
