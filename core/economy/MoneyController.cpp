/*
 * Keeps the committed balance in step across the stored preference, the reactive value, the HUD
 * event and analytics. AddMoney commits a change at once on the main thread. Scripted-event money
 * gathers in a separate pending sum, which can be shown to the HUD first and joins the balance
 * only in SaveGraphMoney.
 */
#include "core/economy/MoneyController.h"

#include <utility>

#include "platform/runtime/Preferences.h"
#include "services/analytics/AnalyticsController.h"

namespace hw::core {

namespace {

void Save(std::int32_t balance) {
    platform::Preferences::Current().SetInt(MoneyController::kMoneyKey, balance);
}

}  // namespace

MoneyController::MoneyController(std::shared_ptr<services::AnalyticsController> analyticsController)
    : analyticsController_(std::move(analyticsController)),
      mainLoop_(platform::FrameLoop::Current()),
      bankruptcyMoney_(-2000) {
    instance_ = this;
}

MoneyController::~MoneyController() {
    *alive_ = false;
    // A newer controller may already have taken the static pointer, so only its own entry is
    // cleared.
    if (instance_ == this) instance_ = nullptr;
}

void MoneyController::Setup() {
    if (platform::FrameLoop* loop = platform::FrameLoop::Current()) mainLoop_ = loop;
    // Without a saved value the balance starts at 1500.
    money_.SetValue(platform::Preferences::Current().GetInt(kMoneyKey, StartMoney));
}

void MoneyController::AddMoney(std::string placement, std::int32_t moneyCount, platform::Vector3 claimPos,
                               bool isScenePos, platform::WeakRef<platform::Transform> target) {
    if (mainLoop_ && !mainLoop_->IsMainThread()) {
        std::weak_ptr<bool> alive = alive_;
        mainLoop_->PostToMainThread(
            [this, alive, placement = std::move(placement), moneyCount, claimPos, isScenePos, target] {
                // The weak pointer keeps the flag readable without owning it, so a call queued
                // before destruction ends here instead of touching a dead controller.
                if (auto token = alive.lock(); token && *token)
                    AddMoney(placement, moneyCount, claimPos, isScenePos, target);
            });
        return;
    }
    if (moneyCount == 0) return;
    const std::int32_t balance = platform::SaturatingAdd(money_.Value(), moneyCount);
    // Saved and set before the event goes out, so a handler that reads Money() sees the new
    // balance.
    Save(balance);
    SetMoney(balance);
    Publish(balance, moneyCount, claimPos, isScenePos, std::move(target), false);
    if (analyticsController_) analyticsController_->RecordMoneyChange(placement, moneyCount, balance);
}

void MoneyController::AddGraphMoney(std::int32_t moneyCount) {
    if (moneyCount == 0) return;
    graphMoney_ = platform::SaturatingAdd(graphMoney_, moneyCount);
}

void MoneyController::VisualizeGraphMoney(platform::Vector3 claimPos) {
    // With 1500 committed and 200 pending the HUD is told 1700 with a delta of 200, while Money()
    // stays at 1500.
    Publish(platform::SaturatingAdd(money_.Value(), graphMoney_), graphMoney_, claimPos, false, {}, false);
}

void MoneyController::SaveGraphMoney() {
    const std::int32_t balance = platform::SaturatingAdd(money_.Value(), graphMoney_);
    // Runs even with nothing pending, which writes the current balance again.
    Save(balance);
    if (graphMoney_ == 0) return;
    // The HUD jumps to the total it already animated towards, before the balance changes.
    Publish(balance, graphMoney_, {}, false, {}, true);
    SetMoney(balance);
    if (analyticsController_) analyticsController_->RecordMoneyChange(kGraphPlacement, graphMoney_, balance);
    // Cleared last because the event and the analytics record above still need the sum; a repeated
    // call then commits nothing more.
    graphMoney_ = 0;
}

// Replaces the balance whatever it was, debts included, and sends no analytics record.
void MoneyController::SetupLose() {
    Save(kLoseMoney);
    SetMoney(kLoseMoney);
    Publish(kLoseMoney, 0, {}, false, {}, true);
}

void MoneyController::SetMoney(std::int32_t value) {
    money_.SetValue(value);
}

void MoneyController::Publish(std::int32_t currentMoney, std::int32_t delta, platform::Vector3 claimPos,
                              bool isScenePos, platform::WeakRef<platform::Transform> target,
                              bool immediate) {
    MoneyChangedEvent event;
    event.CurrentMoney = currentMoney;
    event.DeltaMoney = delta;
    event.ClaimPosition = claimPos;
    event.IsScenePos = isScenePos;
    event.Target = std::move(target);
    event.Immediate = immediate;
    onMoneyChanged_.OnNext(event);
}

}  // namespace hw::core
