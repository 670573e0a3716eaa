/*
 * Merges the gate, the service's readiness and the absence of a rewarded video or popup into one
 * condition, and starts an interstitial when it becomes true. Initialize builds the subscription,
 * and TryRun makes the start. The running_ flag bars a second start until the service calls back.
 */
#include "farm/orders/shell/ads/FarmIntersRunner.h"

#include <vector>

#include "farm/orders/shell/ads/FarmIntersGate.h"
#include "life/hudflow/GameIntersService.h"
#include "platform/runtime/Observables.h"
#include "services/ads/RewardVideoController.h"
#include "ui/popups/PopupManager.h"

namespace hw::farm {

FarmIntersRunner::FarmIntersRunner(std::shared_ptr<life::GameIntersService> inters,
                                   std::shared_ptr<services::RewardVideoController> rewardVideo,
                                   std::shared_ptr<ui::PopupManager> popups,
                                   std::shared_ptr<IFarmIntersGate> gate)
    : inters_(std::move(inters)),
      rewardVideo_(std::move(rewardVideo)),
      popups_(std::move(popups)),
      gate_(std::move(gate)) {}

FarmIntersRunner::~FarmIntersRunner() {
    subscriptions_.Dispose();
}

void FarmIntersRunner::Initialize() {
    if (!inters_ || !gate_) return;
    inters_->Initialize();
    std::vector<platform::Observable<bool>> sources{gate_->IsAllowed(), inters_->IsReady()};
    if (rewardVideo_)
        sources.push_back(rewardVideo_->IsRvShowing().Select([](bool showing) { return !showing; }));
    if (popups_) sources.push_back(popups_->HasActivePopup().Select([](bool open) { return !open; }));
    // Starts on the change, not on the state: true, true, false, true gives false, and when the
    // third turns true TryRun is called once. Later values that leave the result true are dropped.
    platform::Observables::CombineLatest(std::move(sources))
        .Select([](const std::vector<bool>& all) {
            for (bool each : all)
                if (!each) return false;
            return true;
        })
        .DistinctUntilChanged()
        .Subscribe([this](bool canRun) {
            if (canRun) TryRun();
        })
        .AddTo(subscriptions_);
}

void FarmIntersRunner::TryRun() {
    if (*running_ || !inters_ || !inters_->IsReady().Value() || !gate_ || !gate_->IsAllowed().Value()) return;
    *running_ = true;
    // Weak, and without this: if the runner is gone when the service calls back, lock() gives null
    // and nothing is written. The flag is set before Run, so a callback made at once still leaves
    // it false.
    std::weak_ptr<bool> running = running_;
    inters_->Run([running] {
        if (auto flag = running.lock()) *flag = false;
    });
}

}  // namespace hw::farm
