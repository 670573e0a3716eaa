/*
 * Folds the readiness of several tutorials into the one flag the HUD flow reads, and plays one
 * tutorial per run. Initialize has the tutorials check themselves; after that a tutorial turning
 * ready, a finished run or a frame tick during a house event leads back to Recompute, the only
 * place that can raise the flag. Run lowers it and holds running_ until the tutorial reports its
 * end.
 */
#include "life/flow/FeatureTutorialHudService.h"

#include <utility>

#include "life/house_events/HouseActionsLoopService.h"
#include "life/hudflow/IHouseFlowTutorial.h"
#include "life/lose/LoseConditionService.h"
#include "platform/runtime/Observables.h"

namespace hw::life {

FeatureTutorialHudService::FeatureTutorialHudService(Tutorials tutorials,
                                                     std::shared_ptr<LoseConditionService> loseCondition,
                                                     std::shared_ptr<HouseActionsLoopService> houseActions)
    : tutorials_(std::move(tutorials)),
      loseCondition_(std::move(loseCondition)),
      houseActions_(std::move(houseActions)) {
    // Null entries are dropped first, because the loops over tutorials_ dereference without a
    // check.
    std::erase(tutorials_, nullptr);
    for (const auto& tutorial : tutorials_)
        subscriptions_.Add(tutorial->IsReady().Subscribe([this](const bool& ready) {
            if (ready) Recompute();
        }));
}

FeatureTutorialHudService::~FeatureTutorialHudService() {
    *alive_ = false;
    Dispose();
}

void FeatureTutorialHudService::Initialize() {
    for (const auto& tutorial : tutorials_) tutorial->SetupCheckReadiness();
    Recompute();
}

void FeatureTutorialHudService::Recompute() {
    const bool due = !running_ && ReadyTutorial() != nullptr;
    const bool eventUnderWay = houseActions_ && houseActions_->CurrentAction() != nullptr;
    // With a tutorial due during a house event the flag stays false and the frame poll starts; the
    // first tick that finds CurrentAction() null raises the flag and drops the poll.
    isReady_.SetValue(due && !eventUnderWay);
    if (due && eventUnderWay) {
        // Recompute runs again on each tick, so this test keeps it to a single subscription.
        if (waitForHouseEvent_.IsDisposed())
            waitForHouseEvent_ = platform::Observables::EveryUpdate().Subscribe(
                [this, alive = std::weak_ptr<bool>(alive_)](const std::int64_t&) {
                    if (auto token = alive.lock(); token && *token) Recompute();
                });
    } else {
        waitForHouseEvent_.Dispose();
    }
}

IHouseFlowTutorial* FeatureTutorialHudService::ReadyTutorial() const {
    for (const auto& tutorial : tutorials_)
        if (tutorial->IsReady().Value()) return tutorial.get();
    return nullptr;
}

void FeatureTutorialHudService::Run(std::function<void()> onComplete) {
    if (running_) return;
    IHouseFlowTutorial* tutorial = ReadyTutorial();
    isReady_.SetValue(false);
    if (!tutorial) {
        if (onComplete) onComplete();
        return;
    }
    // Set before the tutorial starts, so one that completes inside its own Run still leaves
    // running_ false.
    running_ = true;
    std::weak_ptr<bool> alive = alive_;
    // Shared by all copies of the callback, so a second completion call does nothing.
    auto done = std::make_shared<bool>(false);
    tutorial->Run([this, alive, done, tutorial, onComplete = std::move(onComplete)] {
        auto token = alive.lock();
        if (!token || !*token || std::exchange(*done, true)) return;
        // Lowered before Recompute, which would otherwise find the tutorial just played ready
        // again.
        tutorial->IsReady().SetValue(false);
        running_ = false;
        Recompute();
        if (onComplete) onComplete();
    });
}

bool FeatureTutorialHudService::CanPause() const {
    return loseCondition_ && loseCondition_->LoseReason().Value() != LoseReasonType::None;
}

void FeatureTutorialHudService::Dispose() {
    subscriptions_.Clear();
    waitForHouseEvent_.Dispose();
}

}  // namespace hw::life
