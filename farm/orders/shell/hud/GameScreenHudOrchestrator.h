#pragma once

#include <memory>
#include <vector>

#include "core/hud/IGameScreenHudOrchestrator.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"
#include "ui/views/BaseView.h"

namespace hw::ui {
class IGameScreenViewGateway;
class PopupManager;
class SceneTransitionUiBlocker;
class ScreenManager;
class TutorialFocusWindow;
class TutorialViewController;
}  // namespace hw::ui

namespace hw::farm {

class FarmTutorialVisibleViews;

// The view types that decide the farm's HUD: those that stay visible on the farm (in the order the farm
// lists them) and those that exist only on the farm. The HUD's own types are named by the composition root.
struct FarmLocationHudViewTypes {
    std::vector<ui::ViewType> farmSceneVisible;
    // The farm view and the two field-expansion buttons: the house HUD ignores and hides them.
    static const std::vector<ui::ViewType>& FarmOnlyHudCluster();
};

// Switches the one game screen between the house's views and the farm's, remembers what a farm visit hid
// so that the way back shows exactly those again, and keeps the farm's views that live outside the game
// screen's list (the barn widget, order cards, ...) hiding and showing with it. Lives for the process.
class GameScreenHudOrchestrator final : public core::IGameScreenHudOrchestrator {
  public:
    using Inject = platform::Deps<ui::IGameScreenViewGateway, ui::PopupManager, ui::SceneTransitionUiBlocker,
                                  ui::ScreenManager, ui::TutorialFocusWindow, ui::TutorialViewController,
                                  FarmLocationHudViewTypes, FarmTutorialVisibleViews>;
    GameScreenHudOrchestrator(std::shared_ptr<ui::IGameScreenViewGateway> gameScreen,
                              std::shared_ptr<ui::PopupManager> popupManager,
                              std::shared_ptr<ui::SceneTransitionUiBlocker> sceneTransitionUiBlocker,
                              std::shared_ptr<ui::ScreenManager> screenManager,
                              std::shared_ptr<ui::TutorialFocusWindow> tutorialFocusWindow,
                              std::shared_ptr<ui::TutorialViewController> tutorialViewController,
                              std::shared_ptr<FarmLocationHudViewTypes> viewTypes,
                              std::shared_ptr<FarmTutorialVisibleViews> tutorialVisibleViews);
    ~GameScreenHudOrchestrator() override;
    GameScreenHudOrchestrator(const GameScreenHudOrchestrator&) = delete;
    GameScreenHudOrchestrator& operator=(const GameScreenHudOrchestrator&) = delete;

    void ApplyHouseLocationHud(bool immediately) override;
    void ApplyFarmLocationHud();
    void ResetAfterLeavingFarm();
    void HideForFarmToHouseLoadingTransition();
    void RegisterFarmHudExtension(ui::BaseView* view);
    void UnregisterFarmHudExtension(ui::BaseView* view);
    void HideGameScreenViews(const std::vector<ui::ViewType>& excludeTypes, bool immediately);
    void ShowGameScreenViews(bool immediately, bool ignoreGraphsSystem);

    const std::vector<ui::ViewType>& FarmSessionHiddenViewTypes() const {
        return farmSessionHiddenViewTypes_;
    }
    std::size_t FarmHudExtensionCount() const;

  private:
    void OnViewsHidden(bool immediately, const std::vector<ui::ViewType>& excludeTypes);
    void OnViewsShown(bool immediately);

    platform::CompositeDisposable farmSessionDisposables_;
    // Weak: a scene left by another way than the trip home takes its views with it.
    std::vector<platform::WeakRef<ui::BaseView>> farmHudExtensions_;
    std::vector<ui::ViewType> farmSessionHiddenViewTypes_;
    std::shared_ptr<ui::IGameScreenViewGateway> gameScreen_;
    std::shared_ptr<ui::PopupManager> popupManager_;
    std::shared_ptr<ui::SceneTransitionUiBlocker> sceneTransitionUiBlocker_;
    std::shared_ptr<ui::ScreenManager> screenManager_;
    std::shared_ptr<ui::TutorialFocusWindow> tutorialFocusWindow_;
    std::shared_ptr<ui::TutorialViewController> tutorialViewController_;
    std::shared_ptr<FarmLocationHudViewTypes> viewTypes_;
    std::shared_ptr<FarmTutorialVisibleViews> tutorialVisibleViews_;
    bool farmHudExtensionsHiddenWithGameScreen_ = false;
};

}  // namespace hw::farm
