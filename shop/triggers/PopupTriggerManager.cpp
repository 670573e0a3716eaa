/*
 * Collects the requests of all scenarios into one queue and hands them out one at a time. The
 * constructor wires each scenario to Enqueue, TryDequeue takes the best request out, and
 * hasPendingRequests_ is updated after each change so its observers know when to serve.
 */
#include "shop/triggers/PopupTriggerManager.h"

#include <algorithm>

namespace hw::shop {

PopupTriggerManager::PopupTriggerManager(std::vector<std::shared_ptr<IPopupScenario>> scenarios) {
    for (std::shared_ptr<IPopupScenario>& scenario : scenarios) {
        if (!scenario) continue;
        scenarios_.push_back(scenario);
        // Subscribing has to come before Initialize, which may publish a request at once.
        scenario->RequestStream()
            .Subscribe([this](const PopupRequest& request) { Enqueue(request); })
            .AddTo(subscriptions_);
        scenario->Initialize();
    }
    s_instance = this;
}

PopupTriggerManager::~PopupTriggerManager() {
    Dispose();
    // A newer manager may already have taken the static pointer, and it must not be cleared by the
    // older one going away.
    if (s_instance == this) s_instance = nullptr;
}

void PopupTriggerManager::Enqueue(const PopupRequest& request) {
    // Sender and priority both count, so one scenario can be queued twice with different
    // priorities.
    if (std::find(queue_.begin(), queue_.end(), request) == queue_.end()) queue_.push_back(request);
    hasPendingRequests_.SetValue(!queue_.empty());
}

bool PopupTriggerManager::TryDequeue(PopupRequest& request) {
    if (queue_.empty()) {
        request = {};
        return false;
    }
    // Stable: requests of equal priority leave in the order they came.
    std::stable_sort(queue_.begin(), queue_.end(),
                     [](const PopupRequest& a, const PopupRequest& b) { return a.Priority > b.Priority; });
    request = queue_.front();
    queue_.erase(queue_.begin());
    hasPendingRequests_.SetValue(!queue_.empty());
    return true;
}

void PopupTriggerManager::Dispose() {
    // Listening stops first, so nothing a scenario does while being disposed can enter the queue.
    subscriptions_.Clear();
    for (const std::shared_ptr<IPopupScenario>& scenario : scenarios_) scenario->Dispose();
    scenarios_.clear();
    // Queued requests hold bare pointers to the scenarios just released, so they must not outlive
    // them.
    queue_.clear();
    hasPendingRequests_.SetValue(false);
}

}  // namespace hw::shop
