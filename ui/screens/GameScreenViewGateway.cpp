/*
 * Forwards HUD calls to one GameScreen, looked up through the ScreenManager at construction and
 * held as a weak reference. Each method resolves that reference again, so when no screen was
 * found, or it has since been destroyed, commands do nothing and queries return an empty, false or
 * null result.
 */
#include "ui/screens/GameScreenViewGateway.h"

#include "platform/runtime/Observables.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"

namespace hw::ui {

GameScreenViewGateway::GameScreenViewGateway(std::shared_ptr<ScreenManager> screenManager) {
    // The lookup runs just this once: a screen listed in the manager later is not picked up.
    if (screenManager) gameScreen_ = screenManager->GetScreen<GameScreen>();
}

void GameScreenViewGateway::HideViews(const std::vector<ViewType>& excludeTypes, bool immediately) {
    if (GameScreen* screen = gameScreen_.Get()) screen->HideViews(excludeTypes, immediately);
}

void GameScreenViewGateway::ShowViews(bool immediately, bool ignoreGraphsSystem) {
    if (GameScreen* screen = gameScreen_.Get()) screen->ShowViews(immediately, ignoreGraphsSystem);
}

void GameScreenViewGateway::AddIgnoreView(ViewType viewType) {
    if (GameScreen* screen = gameScreen_.Get()) screen->AddIgnoreView(viewType);
}

void GameScreenViewGateway::RemoveIgnoreView(ViewType viewType) {
    if (GameScreen* screen = gameScreen_.Get()) screen->RemoveIgnoreView(viewType);
}

platform::Observable<GameScreenViewsHiddenEvent> GameScreenViewGateway::OnViewsHidden() const {
    if (GameScreen* screen = gameScreen_.Get()) return screen->OnViewsHidden();
    // An empty stream rather than null lets callers subscribe without a check; it delivers no
    // values.
    return platform::Observables::Empty<GameScreenViewsHiddenEvent>();
}

platform::Observable<bool> GameScreenViewGateway::OnViewsShown() const {
    if (GameScreen* screen = gameScreen_.Get()) return screen->OnViewsShown();
    return platform::Observables::Empty<bool>();
}

bool GameScreenViewGateway::AreViewsActive() const {
    GameScreen* screen = gameScreen_.Get();
    // With no screen the answer is false, although a GameScreen itself starts out as true.
    return screen != nullptr && screen->AreViewsActive();
}

// Returns a copy of the list, so it outlives the screen; the views it points to are not kept
// alive.
std::vector<BaseView*> GameScreenViewGateway::GetAllViews() const {
    if (GameScreen* screen = gameScreen_.Get()) return screen->GetAllViews();
    return {};
}

farm::FarmView* GameScreenViewGateway::FarmView() const {
    GameScreen* screen = gameScreen_.Get();
    return screen != nullptr ? screen->FarmView() : nullptr;
}

void GameScreenViewGateway::ChangeViewsGraphicsRaycast(bool isEnabled) {
    if (GameScreen* screen = gameScreen_.Get()) screen->ChangeViewsGraphicsRaycast(isEnabled);
}

}  // namespace hw::ui
