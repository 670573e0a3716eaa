#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/ReactiveProperty.h"
#include "shop/triggers/IPopupScenario.h"

namespace hw::shop {

// The house's queue of offer popups: every scenario's requests, once each, served highest priority first
// (first come, first served among equals) by PopupHudFlowService when the HUD is free. Memory only: a
// scene change drops the queue.
class PopupTriggerManager : public platform::IDisposable {
  public:
    using Inject = platform::Deps<std::vector<std::shared_ptr<IPopupScenario>>>;

    // Listens to each scenario's requests, then starts it, in the order given.
    explicit PopupTriggerManager(std::vector<std::shared_ptr<IPopupScenario>> scenarios);
    ~PopupTriggerManager() override;
    PopupTriggerManager(const PopupTriggerManager&) = delete;
    PopupTriggerManager& operator=(const PopupTriggerManager&) = delete;

    // For callers outside the container; absent outside the house.
    static PopupTriggerManager* Instance() { return s_instance; }

    platform::ReadOnlyReactiveProperty<bool> HasPendingRequests() const {
        return hasPendingRequests_.AsReadOnly();
    }
    // The request to serve next, taken out of the queue; false when it is empty.
    bool TryDequeue(PopupRequest& request);
    // The first registered scenario whose exact type is T, or nullptr.
    template <class T>
    T* TryGetScenario() const {
        for (const auto& scenario : scenarios_)
            if (scenario && typeid(*scenario) == typeid(T)) return static_cast<T*>(scenario.get());
        return nullptr;
    }

    // Disposes the scenarios and stops listening.
    void Dispose() override;

  private:
    void Enqueue(const PopupRequest& request);

    static inline PopupTriggerManager* s_instance = nullptr;
    std::vector<std::shared_ptr<IPopupScenario>> scenarios_;
    std::vector<PopupRequest> queue_;
    platform::ReactiveProperty<bool> hasPendingRequests_{false};
    platform::CompositeDisposable subscriptions_;
};

}  // namespace hw::shop
