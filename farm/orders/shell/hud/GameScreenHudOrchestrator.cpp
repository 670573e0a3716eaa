/*
 * Moves the shared game screen into its farm shape and back. ApplyFarmLocationHud hides and
 * ignores what does not belong on the farm, records those types and subscribes to the screen's
 * hide and show events; ResetAfterLeavingFarm undoes this from the record and ends with the house
 * shape. Between the two, the events drive the registered extensions, which the screen does not
 * hold itself. The session's subscriptions, hidden types and extensions outlast a single call, so
 * the order of steps inside both methods matters.
 */
#include "farm/orders/shell/hud/GameScreenHudOrchestrator.h"

#include <algorithm>

#include "farm/fields/expansion/MoreFieldsHudButtonViews.h"
#include "farm/orders/shell/hud/FarmView.h"
#include "farm/orders/tutorial/FarmTutorialVisibleViews.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/IGameScreenViewGateway.h"
#include "ui/screens/ScreenManager.h"
#include "ui/transition/SceneTransitionUiBlocker.h"
#include "ui/tutorial/TutorialFocusWindow.h"
#include "ui/tutorial/TutorialHandView.h"
#include "ui/tutorial/TutorialViewController.h"

namespace hw::farm {

namespace {

bool Contains(const std::vector<ui::ViewType>& types, ui::ViewType type) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

template <class T>
void HideIfPresent(ui::GameScreen& screen, bool immediately) {
    if (T* view = screen.GetView<T>()) view->Hide(immediately);
}

}  // namespace

const std::vector<ui::ViewType>& FarmLocationHudViewTypes::FarmOnlyHudCluster() {
    static const std::vector<ui::ViewType> types{ui::ViewTypeOf<FarmView>(),
                                                 ui::ViewTypeOf<MoreFieldsFlowersHudButtonView>(),
                                                 ui::ViewTypeOf<MoreFieldsVegetablesHudButtonView>()};
    return types;
}

// A null viewTypes becomes an empty set, because farmSceneVisible is read without a check; with an
// empty list every view of the screen is hidden on the farm. The other services may be null and
// are tested where they are used.
GameScreenHudOrchestrator::GameScreenHudOrchestrator(
    std::shared_ptr<ui::IGameScreenViewGateway> gameScreen, std::shared_ptr<ui::PopupManager> popupManager,
    std::shared_ptr<ui::SceneTransitionUiBlocker> sceneTransitionUiBlocker,
    std::shared_ptr<ui::ScreenManager> screenManager,
    std::shared_ptr<ui::TutorialFocusWindow> tutorialFocusWindow,
    std::shared_ptr<ui::TutorialViewController> tutorialViewController,
    std::shared_ptr<FarmLocationHudViewTypes> viewTypes,
    std::shared_ptr<FarmTutorialVisibleViews> tutorialVisibleViews)
    : gameScreen_(std::move(gameScreen)),
      popupManager_(std::move(popupManager)),
      sceneTransitionUiBlocker_(std::move(sceneTransitionUiBlocker)),
      screenManager_(std::move(screenManager)),
      tutorialFocusWindow_(std::move(tutorialFocusWindow)),
      tutorialViewController_(std::move(tutorialViewController)),
      viewTypes_(viewTypes ? std::move(viewTypes) : std::make_shared<FarmLocationHudViewTypes>()),
      tutorialVisibleViews_(std::move(tutorialVisibleViews)) {}

GameScreenHudOrchestrator::~GameScreenHudOrchestrator() {
    // The handlers capture this, so they must be disconnected before the members go.
    farmSessionDisposables_.Dispose();
}

// Leaves the farm session's record and subscriptions alone, so it can be applied on its own as
// well as at the end of ResetAfterLeavingFarm.
void GameScreenHudOrchestrator::ApplyHouseLocationHud(bool immediately) {
    ui::GameScreen* screen = gameScreen_ ? gameScreen_->GetGameScreen() : nullptr;
    if (!screen) return;
    for (ui::ViewType type : FarmLocationHudViewTypes::FarmOnlyHudCluster()) screen->AddIgnoreView(type);
    if (FarmView* farm = screen->FarmView()) farm->Hide(immediately);
    HideIfPresent<MoreFieldsFlowersHudButtonView>(*screen, immediately);
    HideIfPresent<MoreFieldsVegetablesHudButtonView>(*screen, immediately);
}

void GameScreenHudOrchestrator::ApplyFarmLocationHud() {
    if (tutorialViewController_ && tutorialViewController_->tutorialHandView_)
        tutorialViewController_->tutorialHandView_->Hide(true);
    if (tutorialFocusWindow_) tutorialFocusWindow_->Disable();
    if (screenManager_) screenManager_->ShowScreen<ui::GameScreen>(false);
    // Drops the subscriptions of an earlier visit, so that applying the farm HUD twice does not
    // run the handlers twice per event.
    farmSessionDisposables_.Clear();
    ui::GameScreen* screen = gameScreen_ ? gameScreen_->GetGameScreen() : nullptr;
    if (!screen) return;
    screen->RemoveIgnoreView(ui::ViewTypeOf<FarmView>());
    if (FarmView* farm = screen->FarmView()) farm->Show(true);
    // The farm view's own type has to be in this list: the loop below treats it like any other
    // view and would hide it again right after it was shown.
    const std::vector<ui::ViewType>& visible = viewTypes_->farmSceneVisible;
    farmSessionHiddenViewTypes_.clear();
    for (ui::BaseView* view : screen->GetAllViews()) {
        if (view == nullptr) continue;
        const ui::ViewType type = ui::TypeOfView(*view);
        if (Contains(visible, type)) continue;
        // The type is recorded before the view is hidden, and ResetAfterLeavingFarm works from
        // this record alone. With A, B and C on the screen and only B listed, the record is A and
        // C.
        farmSessionHiddenViewTypes_.push_back(type);
        screen->AddIgnoreView(type);
        view->Hide(true);
    }
    screen->OnViewsHidden()
        .Subscribe([this](const ui::GameScreenViewsHiddenEvent& e) {
            OnViewsHidden(e.Immediately, e.ExcludedTypes);
        })
        .AddTo(farmSessionDisposables_);
    screen->OnViewsShown()
        .Subscribe([this](bool immediately) { OnViewsShown(immediately); })
        .AddTo(farmSessionDisposables_);
    // Comes after the subscriptions so that a shown event raised by this call reaches
    // OnViewsShown, which clears the hidden flag and shows the extensions.
    screen->ShowViews(false, false);
    screen->ChangeViewsGraphicsRaycast(true);
}

// Must follow ApplyFarmLocationHud to have anything to restore; with an empty record the loop
// shows nothing and only the house shape is applied.
void GameScreenHudOrchestrator::ResetAfterLeavingFarm() {
    ui::GameScreen* screen = gameScreen_ ? gameScreen_->GetGameScreen() : nullptr;
    if (!screen) return;
    for (ui::BaseView* view : screen->GetAllViews()) {
        if (view == nullptr) continue;
        const ui::ViewType type = ui::TypeOfView(*view);
        if (!Contains(farmSessionHiddenViewTypes_, type)) continue;
        screen->RemoveIgnoreView(type);
        view->Show(true);
    }
    farmSessionHiddenViewTypes_.clear();
    // The record can include farm-only types that were not in the visible list, and the loop has
    // then just shown them and lifted their ignore. Hiding and ignoring them again has to come
    // after it.
    HideIfPresent<MoreFieldsFlowersHudButtonView>(*screen, true);
    HideIfPresent<MoreFieldsVegetablesHudButtonView>(*screen, true);
    if (FarmView* farm = screen->FarmView()) farm->Hide(true);
    for (ui::ViewType type : FarmLocationHudViewTypes::FarmOnlyHudCluster()) screen->AddIgnoreView(type);
    farmSessionDisposables_.Clear();
    // The extensions are only forgotten here, not hidden.
    farmHudExtensions_.clear();
    screen->ChangeViewsGraphicsRaycast(true);
    ApplyHouseLocationHud(true);
}

void GameScreenHudOrchestrator::HideForFarmToHouseLoadingTransition() {
    if (sceneTransitionUiBlocker_)
        sceneTransitionUiBlocker_->HideAllForLoadingTransition(screenManager_.get(), popupManager_.get());
}

// Destroyed views stay in the list until the next register or unregister call, so the size alone
// may be too high: three entries with one destroyed count as 2.
std::size_t GameScreenHudOrchestrator::FarmHudExtensionCount() const {
    return static_cast<std::size_t>(std::count_if(farmHudExtensions_.begin(), farmHudExtensions_.end(),
                                                  [](const auto& view) { return view.IsAlive(); }));
}

void GameScreenHudOrchestrator::RegisterFarmHudExtension(ui::BaseView* view) {
    // Dead entries are pruned even when the argument is null or already registered. Registering
    // the same view twice keeps one entry, so each event reaches it once.
    std::erase_if(farmHudExtensions_, [](const auto& entry) { return !entry.IsAlive(); });
    if (view == nullptr || std::any_of(farmHudExtensions_.begin(), farmHudExtensions_.end(),
                                       [view](const auto& entry) { return entry.Get() == view; }))
        return;
    farmHudExtensions_.emplace_back(view);
    const bool kept = tutorialVisibleViews_ && tutorialVisibleViews_->ContainsType(ui::TypeOfView(*view));
    // A view that arrives while the game screen's views are hidden missed the hide event and has
    // to catch up at once, unless the tutorial keeps its type visible.
    if (farmHudExtensionsHiddenWithGameScreen_ && !kept) view->Hide(true);
}

void GameScreenHudOrchestrator::UnregisterFarmHudExtension(ui::BaseView* view) {
    std::erase_if(farmHudExtensions_,
                  [view](const auto& entry) { return !entry.IsAlive() || entry.Get() == view; });
}

void GameScreenHudOrchestrator::HideGameScreenViews(const std::vector<ui::ViewType>& excludeTypes,
                                                    bool immediately) {
    // Does not touch the extensions directly; they follow through the screen's hidden event.
    if (gameScreen_) gameScreen_->HideViews(excludeTypes, immediately);
}

void GameScreenHudOrchestrator::ShowGameScreenViews(bool immediately, bool ignoreGraphsSystem) {
    if (gameScreen_) gameScreen_->ShowViews(immediately, ignoreGraphsSystem);
}

void GameScreenHudOrchestrator::OnViewsHidden(bool immediately,
                                              const std::vector<ui::ViewType>& excludeTypes) {
    // Set even when every extension is excluded, because it describes the screen and decides what
    // happens to views registered later.
    farmHudExtensionsHiddenWithGameScreen_ = true;
    // A copy: hiding a view may unregister it.
    const auto extensions = farmHudExtensions_;
    for (const auto& entry : extensions) {
        // Looked up again for each entry, since hiding one view may destroy another that is still
        // in the copy.
        ui::BaseView* view = entry.Get();
        if (view == nullptr) continue;
        if (!excludeTypes.empty() && Contains(excludeTypes, ui::TypeOfView(*view))) continue;
        view->Hide(immediately);
    }
}

void GameScreenHudOrchestrator::OnViewsShown(bool immediately) {
    farmHudExtensionsHiddenWithGameScreen_ = false;
    // Copied as in OnViewsHidden, so that a view registering or unregistering while it is shown
    // cannot disturb the loop.
    const auto extensions = farmHudExtensions_;
    for (const auto& entry : extensions)
        if (ui::BaseView* view = entry.Get()) view->Show(immediately);
}

}  // namespace hw::farm
