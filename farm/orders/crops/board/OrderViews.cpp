/*
 * Puts texts, colours and states on the order slots, the floating cards and the countdown, and
 * moves new slots in. The setters skip parts that are not set. An entrance has three steps:
 * PrepareToSpawn notes the panel's rest position and parks it at appearPoint, OrderSlotEntrances
 * waits for the slot's turn, and PlaySpawnAnimation moves the panel back. Tweens carry the slot as
 * their target, so KillAll(this) stops a move wherever it stands.
 */
#include <algorithm>
#include <cmath>

#include "farm/orders/crops/board/FarmOrdersPopup.h"
#include "farm/orders/crops/board/HudOrderViews.h"
#include "platform/engine/Sequence.h"
#include "platform/engine/TweenManager.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/TextFormat.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace hw::farm {

namespace {

void SetActive(platform::GameObject* obj, bool active) {
    if (obj) obj->SetActive(active);
}

// The stock is capped at the need: 7 of 5 reads "5/5", 3 of 5 reads "3/5".
std::string Progress(std::int32_t have, std::int32_t required) {
    return platform::Format("{0}/{1}", std::min(have, required), required);
}

}  // namespace

void OrderSlotView::SetTitle(const std::string& title) {
    if (TitleText) TitleText->SetText(title);
}

void OrderSlotView::SetCompleted(bool isCompleted) {
    SetActive(IncompleteStateContainer, !isCompleted);
    SetActive(CompletedStateContainer, isCompleted);
    SetActive(CheckmarkIcon, isCompleted);
}

void OrderSlotView::UpdateVisuals(bool isReady) {
    if (HeaderBackground) HeaderBackground->SetColor(isReady ? ReadyHeaderColor : UnreadyHeaderColor);
}

void OrderSlotView::SetRewardAmount(std::int32_t amount) {
    if (rewardAmountText) rewardAmountText->SetText(std::to_string(amount));
}

void OrderSlotView::SetIcon(const std::string& sprite) {
    if (ItemIcon) ItemIcon->SetSprite(sprite);
}

void OrderSlotView::PrepareToSpawn() {
    platform::TweenManager::KillAll(this);
    if (!visualToAnimate) return;
    // Noted once: on a later call the panel may still be parked or halfway in, and that place
    // would be taken for its rest.
    if (!hasRestPosition_) {
        restPosition_ = visualToAnimate->anchoredPosition();
        hasRestPosition_ = true;
    }
    if (appearPoint) visualToAnimate->SetAnchoredPosition(appearPoint->anchoredPosition());
}

// Moves to restPosition_, so PrepareToSpawn must have run before.
void OrderSlotView::PlaySpawnAnimation() {
    platform::TweenManager::KillAll(this);
    if (!visualToAnimate) return;
    // The tween holds the panel weakly and does nothing once it is gone. Positions are rounded, so
    // 12.6 is set as 13.
    platform::WeakRef<platform::RectTransform> panel(visualToAnimate);
    platform::TweenManager::To<platform::Vector2>(
        [panel] { return panel ? panel->anchoredPosition() : platform::Vector2{0, 0}; },
        [panel](platform::Vector2 p) {
            if (panel) panel->SetAnchoredPosition({std::round(p.x), std::round(p.y)});
        },
        restPosition_, kSpawnDuration)
        ->SetEase(platform::Ease::OutQuad)
        .SetTarget(this);
}

void OrderSlotView::ResetPosition() {
    platform::TweenManager::KillAll(this);
    if (visualToAnimate && hasRestPosition_) visualToAnimate->SetAnchoredPosition(restPosition_);
}

void OrderSlotView::OnDestroy() {
    platform::TweenManager::KillAll(this);
}

// With a stagger of 0.1, say, three slots scheduled at time 10 start at 10, 10.1 and 10.2; end_
// carries the next free start between calls.
void OrderSlotEntrances::Schedule(OrderSlotView& slot) {
    const platform::FrameLoop* loop = platform::FrameLoop::Current();
    const double now = loop ? loop->Time() : 0;
    // A new run of entrances starts at once; one under way takes the slot after its last.
    if (steps_.empty() || !steps_.back()->IsActive()) {
        Stop();
        end_ = now;
    }
    const double start = std::max(now, end_);
    auto step = platform::TweenManager::CreateSequence();
    step->AppendInterval(static_cast<float>(start - now));
    // The slot may be destroyed or hidden while it waits; its move is then skipped, but its turn
    // still takes its time.
    step->AppendCallback([ref = platform::WeakRef<OrderSlotView>(&slot)] {
        if (OrderSlotView* live = ref.Get(); live && live->gameObject().activeInHierarchy())
            live->PlaySpawnAnimation();
    });
    // This tail keeps the step active until its turn is over, which is how the check above knows
    // that a run is under way.
    step->AppendInterval(SpawnAnimationStaggerDelay);
    steps_.push_back(step);
    end_ = start + SpawnAnimationStaggerDelay;
}

// Drops entrances still waiting; a move already begun belongs to its slot and goes on.
void OrderSlotEntrances::Stop() {
    for (const auto& step : steps_) step->Kill();
    steps_.clear();
}

void SpecialOrderSlotView::SetTitle(const std::string& title) {
    OrderSlotView::SetTitle(SpecialOfferLocalizedString.GetLocalizedString({platform::SmartValue(title)}));
}

void SpecialOrderSlotView::SetUnlocked(bool isUnlocked) {
    SetActive(LockedStateContainer, !isUnlocked);
    if (UnlockButton) UnlockButton->gameObject().SetActive(!isUnlocked);
    SetActive(UnlockedStateContainer, isUnlocked);
}

void UIOrderGrowObjectItemView::Initialize(const std::string& iconSprite) {
    if (iconImage) iconImage->SetSprite(iconSprite);
}

void UIOrderGrowObjectItemView::RefreshCount(std::int32_t currentCount, std::int32_t orderCount) {
    // A need of 0 counts as complete at once and reads "0/0".
    SetActive(backCompleteImage, currentCount >= orderCount);
    if (countLabel) countLabel->SetText(Progress(currentCount, orderCount));
}

void OrdersPoolResetTimerView::SetTimeText(const std::string& text) {
    if (timeLabel) timeLabel->SetText(text);
}

}  // namespace hw::farm
