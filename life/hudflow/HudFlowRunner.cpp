#include "life/hudflow/HudFlowRunner.h"

#include <utility>

#include "events/GraphsActionSystemController.h"
#include "life/hudflow/HudFree.h"
#include "life/hudflow/IPauseHudFlowService.h"
#include "people/household/ResetGameplayController.h"
#include "platform/runtime/Observables.h"
#include "services/ads/RewardVideoController.h"
#include "ui/popups/PopupManager.h"

namespace hw::life {

using namespace hw::platform;

HudFlowRunner::HudFlowRunner(Services services, std::shared_ptr<events::GraphsActionSystemController> graphs,
                             std::shared_ptr<services::RewardVideoController> rewardVideo,
                             std::shared_ptr<ui::PopupManager> popupManager,
                             std::shared_ptr<people::ResetGameplayController> resetGameplay)
    : services_(std::move(services)), resetGameplay_(std::move(resetGameplay)) {
    std::erase(services_, nullptr);
    isHudFree_ =
        HudFree(graphs.get(), rewardVideo.get(), popupManager.get()).ToReadOnlyReactiveProperty(false);
}

HudFlowRunner::~HudFlowRunner() {
    Dispose();
}

void HudFlowRunner::Activate() {
    for (const auto& service : services_) service->Initialize();
    for (const auto& service : services_)
        service->IsReady().DistinctUntilChanged().Subscribe([this] { TrySelect(); }).AddTo(subscriptions_);
    isHudFree_.Subscribe([this] { TrySelect(); }).AddTo(subscriptions_);
    TrySelect();
}

void HudFlowRunner::Dispose() {
    *alive_ = false;
    subscriptions_.Dispose();
}

void HudFlowRunner::TrySelect() {
    if (!*alive_) return;
    if (pausing_) {
        selectAfterPause_ = true;
        return;
    }
    if (!isHudFree_.Value()) return;
    // A house change is looked at only here; its end does not trigger a selection.
    if (resetGameplay_ && resetGameplay_->IsChangeHouse) return;

    // Strictly greater keeps the registration order among equal priorities.
    IHudFlowService* candidate = nullptr;
    for (const auto& service : services_) {
        if (!service->IsReady().Value()) continue;
        if (!candidate || service->Priority() > candidate->Priority()) candidate = service.get();
    }
    if (!candidate) return;
    if (!current_) {
        RunService(candidate);
        return;
    }
    if (candidate == current_) return;

    auto* pausable = dynamic_cast<IPauseHudFlowService*>(current_);
    if (!pausable || !pausable->CanPause() || candidate->Priority() <= current_->Priority()) return;
    // A service may drop its ready flag while it pauses; the selection that triggers must not pause it
    // again or start the candidate twice, so it waits until the candidate runs.
    pausing_ = true;
    selectAfterPause_ = false;
    pausable->Pause();
    pausing_ = false;
    RunService(candidate);
    if (std::exchange(selectAfterPause_, false)) TrySelect();
}

void HudFlowRunner::RunService(IHudFlowService* service) {
    // Recorded before Run: a completion inside Run, or a selection it triggers, sees a consistent state.
    current_ = service;
    std::weak_ptr<bool> alive = alive_;
    service->Run([this, alive] {
        auto token = alive.lock();
        if (!token || !*token) return;
        current_ = nullptr;
        TrySelect();
    });
}

}  // namespace hw::life
