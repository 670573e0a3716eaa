/*
 * Switches a list of registered objects on and off together, following two sources: an open popup
 * and a running scripted event. Either source alone switches them off, while switching on needs
 * both to be quiet, so each handler checks the other source before it does so. Objects are held
 * weakly, and Setup must run before any change arrives.
 */
#include "ui/screens/GameplayStateChecker.h"

#include <algorithm>

#include "core/events/IGraphActivity.h"
#include "ui/popups/PopupManager.h"

namespace hw::ui {

GameplayStateChecker::GameplayStateChecker(std::shared_ptr<ui::PopupManager> popupManager,
                                           std::shared_ptr<core::IGraphActivity> graphsController)
    : popupManager_(std::move(popupManager)), graphsController_(std::move(graphsController)) {
    instance_ = this;
}

GameplayStateChecker::~GameplayStateChecker() {
    // The subscriptions capture this, so they end before the members go.
    disposables_.Dispose();
    if (instance_ == this) instance_ = nullptr;
}

void GameplayStateChecker::Setup() {
    if (popupManager_)
        popupManager_->HasActivePopup()
            .Subscribe([this](bool open) { OnPopupChanged(open); })
            .AddTo(disposables_);
    if (graphsController_)
        graphsController_->IsGraphActive()
            .Subscribe([this](bool active) { OnGraphChanged(active); })
            .AddTo(disposables_);
}

void GameplayStateChecker::Dispose() {
    disposables_.Clear();
}

void GameplayStateChecker::OnPopupChanged(bool hasActivePopup) {
    if (hasActivePopup) {
        ApplyState(false);
        return;
    }
    // A popup closing during a scripted event must not bring the objects back; OnGraphChanged does
    // that when the event ends.
    const bool graphActive = graphsController_ && graphsController_->IsGraphActive().Value();
    if (!graphActive) ApplyState(true);
}

void GameplayStateChecker::OnGraphChanged(bool isGraphActive) {
    if (isGraphActive) {
        ApplyState(false);
        return;
    }
    const bool popupOpen = popupManager_ && popupManager_->HasActivePopup().Value();
    if (!popupOpen) ApplyState(true);
}

void GameplayStateChecker::ApplyState(bool isActive) {
    // Repeated states stop here: a popup opening while an event already runs touches no object.
    if (isActive == isActiveState_) return;
    isActiveState_ = isActive;
    // Copied: an object may unregister others while it is switched.
    const auto objects = gjs_;
    for (const auto& gj : objects)
        if (platform::GameObject* obj = gj.Get()) obj->SetActive(isActive);
}

void GameplayStateChecker::AddObject(platform::GameObject* gj) {
    if (gj == nullptr) return;
    if (std::find(gjs_.begin(), gjs_.end(), gj) != gjs_.end()) return;
    // Before the first ApplyState(true) the state is false, so objects registered early start
    // inactive.
    gj->SetActive(isActiveState_);
    gjs_.emplace_back(gj);
}

void GameplayStateChecker::RemoveObject(platform::GameObject* gj) {
    auto it = std::find(gjs_.begin(), gjs_.end(), gj);
    if (it != gjs_.end()) gjs_.erase(it);
}

void GameplayStateChecker::Clear() {
    gjs_.clear();
}

}  // namespace hw::ui
