/*
 * Runs the button's bounce loop, its day label and the gate for presses. Start and the end of a
 * show begin the loop, while a hide or the view's destruction kills it by the target id set on its
 * sequence. One round is a random wait, a bounce and a pause, and its completion begins the next
 * round with a new wait. The day label gets a new binding on each day refresh.
 */
#include "hud/StartEventButtonView.h"

#include "core/localization/TextLabelExtensions.h"
#include "events/GraphRewardsController.h"
#include "life/DaySystemController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TransformTweens.h"
#include "platform/engine/TweenManager.h"
#include "platform/runtime/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace hw::hud {

using platform::TweenManager;

namespace {
constexpr platform::Vector3 kBouncePunch{0.05f, 0.05f, 0.05f};
constexpr float kBouncePause = 0.5f;
}  // namespace

void StartEventButtonView::Construct(std::shared_ptr<events::GraphRewardsController> graphRewards,
                                     std::shared_ptr<life::DaySystemController> daySystem) {
    graphRewards_ = std::move(graphRewards);
    daySystem_ = std::move(daySystem);
}

void StartEventButtonView::Start() {
    if (daySystem_) {
        dayRefreshId_ = daySystem_->OnRefresh().Add([this] { RefreshDay(); });
        listeningToDays_ = true;
    }
    RefreshDay();
    StartBounceAnimation();
}

void StartEventButtonView::OnDestroy() {
    // The flag, not the id, tells whether Start has registered: the id is 0 before that.
    if (listeningToDays_ && daySystem_) daySystem_->OnRefresh().Remove(dayRefreshId_);
    listeningToDays_ = false;
    if (dayBinding_) dayBinding_->Dispose();
    dayBinding_.reset();
    StopBounceAnimation();
}

void StartEventButtonView::Show(bool immediately, Callback callback) {
    // Held weakly, as the show may end after the view is gone; the caller's callback runs even
    // then.
    platform::WeakRef<StartEventButtonView> self(this);
    ui::BaseView::Show(immediately, [self, callback = std::move(callback)] {
        if (StartEventButtonView* view = self.Get()) {
            if (view->Button) view->Button->SetInteractable(true);
            view->StartBounceAnimation();
        }
        if (callback) callback();
    });
}

void StartEventButtonView::Hide(bool immediately, Callback callback) {
    // Off before the hide begins, so no press lands while the button is leaving.
    if (Button) Button->SetInteractable(false);
    StopBounceAnimation();
    ui::BaseView::Hide(immediately, std::move(callback));
}

// Null without bounceAnimation, and then no loop starts.
const void* StartEventButtonView::BounceId() const {
    return bounceAnimation ? static_cast<const void*>(&bounceAnimation->transform()) : nullptr;
}

void StartEventButtonView::StopBounceAnimation() {
    if (const void* id = BounceId()) TweenManager::KillAll(id);
}

void StartEventButtonView::StartBounceAnimation() {
    const void* id = BounceId();
    if (id == nullptr || Button == nullptr) return;
    // Start and the end of a show can both ask for the loop; killing the earlier sequence leaves
    // one running.
    TweenManager::KillAll(id);
    platform::WeakRef<StartEventButtonView> self(this);
    // With the default fields, bounces start 4 to 7 seconds apart: 0.5 for the bounce, 0.5 of
    // pause, then a wait of 3 to 6.
    const float delay = platform::Random::Range(bounceRandomDelay.x, bounceRandomDelay.y);
    auto sequence = TweenManager::CreateSequence();
    sequence->AppendInterval(delay)
        .AppendCallback([self] {
            if (StartEventButtonView* view = self.Get()) view->Bounce();
        })
        .AppendInterval(bounceDuration + kBouncePause)
        .SetTarget(id)
        .SetLink(self)
        .OnComplete([self] {
            if (StartEventButtonView* view = self.Get()) view->StartBounceAnimation();
        });
}

void StartEventButtonView::Bounce() {
    float secondsLeft = 0;
    if (graphRewards_ && graphRewards_->TryGetRemainingTime(secondsLeft)) {
        if (bounceAnimation) bounceAnimation->Play(bounceClip);
    } else if (hasRewardParticles) {
        hasRewardParticles->SetActive(true);
    }
    platform::Transform& t = Button->transform();
    // A punch cut short may leave the scale off, and the next would start from there without this
    // reset.
    t.SetLocalScale(platform::Vector3::One());
    platform::TransformTweens::PunchScale(t, kBouncePunch, bounceDuration, 10, 1)->SetEase(bounceEase);
}

void StartEventButtonView::ToggleTutorial(bool enable) {
    if (disableOnTutorial) disableOnTutorial->SetActive(!enable);
}

void StartEventButtonView::RefreshDay() {
    if (dayBinding_) dayBinding_->Dispose();
    dayBinding_.reset();
    if (dayText == nullptr) return;
    // Day 0 shows as 1, as does a missing day system.
    const int day = daySystem_ ? daySystem_->DayData().DayNumber + 1 : 1;  // the clock counts from 0
    dayFormatLocalized.SetArguments({day});
    dayBinding_ = core::TextLabelExtensions::BindTo(dayFormatLocalized, dayText);
}

}  // namespace hw::hud
