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
    _disposables.Dispose();
    if (instance_ == this) instance_ = nullptr;
}

void GameplayStateChecker::Setup() {
    if (popupManager_)
        popupManager_->HasActivePopup()
            .Subscribe([this](bool open) { OnPopupChanged(open); })
            .AddTo(_disposables);
    if (graphsController_)
        graphsController_->IsGraphActive()
            .Subscribe([this](bool active) { OnGraphChanged(active); })
            .AddTo(_disposables);
}

void GameplayStateChecker::Dispose() {
    _disposables.Clear();
}

void GameplayStateChecker::OnPopupChanged(bool hasActivePopup) {
    if (hasActivePopup) {
        ApplyState(false);
        return;
    }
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
    if (isActive == _isActiveState) return;
    _isActiveState = isActive;
    // Copied: an object may unregister others while it is switched.
    const auto objects = _gjs;
    for (const auto& gj : objects)
        if (platform::GameObject* obj = gj.Get()) obj->SetActive(isActive);
}

void GameplayStateChecker::AddObject(platform::GameObject* gj) {
    if (gj == nullptr) return;
    if (std::find(_gjs.begin(), _gjs.end(), gj) != _gjs.end()) return;
    gj->SetActive(_isActiveState);
    _gjs.emplace_back(gj);
}

void GameplayStateChecker::RemoveObject(platform::GameObject* gj) {
    auto it = std::find(_gjs.begin(), _gjs.end(), gj);
    if (it != _gjs.end()) _gjs.erase(it);
}

void GameplayStateChecker::Clear() {
    _gjs.clear();
}

}  // namespace hw::ui
