/*
 * Shows and hides a screen's views as a group and announces each pass with an event. A list of
 * ignored view types, seeded in Awake from the authored views, keeps ShowViews from showing those
 * types.
 */
#include "ui/screens/GameScreen.h"

#include <algorithm>

#include "core/events/IGraphActivity.h"
#include "platform/ui/Canvas.h"

namespace hw::ui {

namespace {

bool Contains(const std::vector<ViewType>& types, ViewType type) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

}  // namespace

void GameScreen::Awake() {
    ReapplyInitiallyIgnoredViews();
}

void GameScreen::ShowViews(bool immediately, bool ignoreGraphsSystem) {
    // While a graph is active the call ends here, with neither the active flag changed nor the
    // event sent.
    if (!ignoreGraphsSystem) {
        if (core::IGraphActivity::IsActive()) return;
    }
    // Set before the loop, so code run by a view's show already sees the views as active.
    areViewsActive_ = true;
    // Index loop: a view's show may run code that touches the list.
    for (std::size_t i = 0; i < views.size(); ++i) {
        BaseView* view = views[i];
        if (view != nullptr && !IsIgnored(TypeOfView(*view))) view->Show(immediately, nullptr);
    }
    onViewsShown_.OnNext(immediately);
}

void GameScreen::HideViews(const std::vector<ViewType>& excludeTypes, bool immediately) {
    areViewsActive_ = false;
    for (std::size_t i = 0; i < views.size(); ++i) {
        BaseView* view = views[i];
        if (view == nullptr) continue;
        // Ignored types are spared only when an exclusion list is given; with an empty list every
        // non-null view is hidden.
        if (!excludeTypes.empty()) {
            const ViewType type = TypeOfView(*view);
            if (Contains(excludeTypes, type) || IsIgnored(type)) continue;
        }
        view->Hide(immediately, nullptr);
    }
    onViewsHidden_.OnNext(GameScreenViewsHiddenEvent{immediately, excludeTypes});
}

void GameScreen::AddIgnoreView(ViewType viewType) {
    // Each type is held once, so repeated adds need a single remove.
    if (!IsIgnored(viewType)) ignoredTypes_.push_back(viewType);
}

void GameScreen::RemoveIgnoreView(ViewType viewType) {
    // Does not show the view; that waits for the next ShowViews.
    std::erase(ignoredTypes_, viewType);
}

void GameScreen::ReapplyInitiallyIgnoredViews() {
    for (BaseView* view : initiallyIgnoredViews) {
        if (view == nullptr) continue;
        AddIgnoreView(TypeOfView(*view));
        view->Hide(true, nullptr);
    }
}

void GameScreen::ChangeViewsGraphicsRaycast(bool isEnabled) {
    for (platform::GraphicRaycaster* raycaster : graphicsRaycasters)
        if (raycaster != nullptr) raycaster->SetEnabled(isEnabled);
}

// The first match in list order wins; null when there is none.
BaseView* GameScreen::FindView(ViewType type) const {
    for (BaseView* view : views)
        if (view != nullptr && TypeOfView(*view) == type) return view;
    return nullptr;
}

bool GameScreen::IsIgnored(ViewType type) const {
    return Contains(ignoredTypes_, type);
}

}  // namespace hw::ui
