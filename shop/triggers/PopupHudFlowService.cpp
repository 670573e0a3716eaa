#include "shop/triggers/PopupHudFlowService.h"

#include "shop/triggers/PopupTriggerManager.h"

namespace hw::shop {

PopupHudFlowService::PopupHudFlowService(std::shared_ptr<PopupTriggerManager> manager)
    : manager_(std::move(manager)) {}

void PopupHudFlowService::Initialize() {
    if (!manager_) return;
    manager_->HasPendingRequests()
        .Subscribe([this](bool pending) { isReady_.SetValue(pending); })
        .AddTo(subscriptions_);
}

// A scenario that declines at the last moment loses its request; the runner picks again at once.
void PopupHudFlowService::Run(std::function<void()> onComplete) {
    PopupRequest request;
    if (manager_ && manager_->TryDequeue(request) && request.Sender) request.Sender->TryExecuteScenario();
    if (onComplete) onComplete();
}

}  // namespace hw::shop
