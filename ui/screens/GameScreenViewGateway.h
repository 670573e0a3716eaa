/*
 * Declares the injectable gateway through which users of the interface reach the HUD without
 * holding the screen component. The screen is taken from the ScreenManager at construction, so it
 * must be listed there by then, and later calls go through the same weak reference.
 */
#pragma once

#include <memory>

#include "platform/engine/WeakRef.h"
#include "platform/runtime/Inject.h"
#include "ui/screens/IGameScreenViewGateway.h"

namespace hw::ui {

class ScreenManager;

class GameScreenViewGateway final : public IGameScreenViewGateway {
  public:
    using Inject = platform::Deps<ScreenManager>;
    using Interfaces = platform::Implements<IGameScreenViewGateway>;

    // Caches the manager's game screen now.
    explicit GameScreenViewGateway(std::shared_ptr<ScreenManager> screenManager);

    // Can turn null between calls, so check each result.
    GameScreen* GetGameScreen() const override { return gameScreen_.Get(); }
    void HideViews(const std::vector<ViewType>& excludeTypes, bool immediately) override;
    void ShowViews(bool immediately, bool ignoreGraphsSystem) override;
    void AddIgnoreView(ViewType viewType) override;
    void RemoveIgnoreView(ViewType viewType) override;
    platform::Observable<GameScreenViewsHiddenEvent> OnViewsHidden() const override;
    platform::Observable<bool> OnViewsShown() const override;
    bool AreViewsActive() const override;
    std::vector<BaseView*> GetAllViews() const override;
    farm::FarmView* FarmView() const override;
    void ChangeViewsGraphicsRaycast(bool isEnabled) override;

  private:
    // Set only by the constructor; does not keep the screen alive.
    platform::WeakRef<GameScreen> gameScreen_;
};

}  // namespace hw::ui
