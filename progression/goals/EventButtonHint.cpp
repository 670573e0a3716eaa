/*
 * Waits for the screen to be free of popups, then puts the shared tutorial hand on a point and
 * watches for a reason to take it away. Two subscription groups carry this: one for the wait, one
 * for the deferred start and later for the watches that end the hint. Hiding clears both, which
 * also cancels a hint that has not appeared yet.
 */
#include "progression/goals/EventButtonHint.h"

#include "core/events/IGraphActivity.h"
#include "platform/runtime/Observables.h"
#include "ui/popups/PopupManager.h"
#include "ui/tutorial/TutorialHandView.h"
#include "ui/tutorial/TutorialViewController.h"

namespace hw::progression {

namespace {

ui::TutorialHandView* Hand() {
    ui::TutorialViewController* tutorials = ui::TutorialViewController::Instance();
    return tutorials ? tutorials->tutorialHandView_ : nullptr;
}

}  // namespace

EventButtonHint::EventButtonHint(std::shared_ptr<ui::PopupManager> popups,
                                 std::function<platform::Transform*()> point)
    : popups_(std::move(popups)), point_(std::move(point)) {}

EventButtonHint::~EventButtonHint() {
    Hide();
}

void EventButtonHint::Show(std::function<void()> onFree) {
    // Restarting drops an earlier wait and its callback, so only the latest request can bring the
    // hand.
    Hide();
    if (!popups_) return;
    waitForFree_.Clear();
    popups_->HasActivePopup()
        .Subscribe([this, onFree](bool popupOpen) {
            if (popupOpen) return;
            // Not from inside the replay of this very subscription.
            platform::Observables::Timer(0, true)
                .Subscribe([this, onFree](platform::Unit) {
                    waitForFree_.Clear();
                    // Runs before the hand is placed, and also when placing it then fails for want
                    // of a hand or a point.
                    if (onFree) onFree();
                    Point();
                })
                .AddTo(watches_);
        })
        .AddTo(waitForFree_);
}

void EventButtonHint::Point() {
    ui::TutorialHandView* hand = Hand();
    platform::Transform* point = point_ ? point_() : nullptr;
    if (!hand || !point || !popups_) return;
    // Drops the finished start timer and any other left from the wait, so that none of them can
    // start the hint again.
    watches_.Clear();
    hand->Activate(point, false);
    // Set before the subscriptions below, because one that reports its current value at once may
    // call Hide, which leaves the hand alone while this is false.
    active_ = true;
    platform::Observables::Timer(kShowSeconds, true)
        .Subscribe([this](platform::Unit) { Hide(); })
        .AddTo(watches_);
    if (core::IGraphActivity* events = core::IGraphActivity::Current())
        events->IsGraphActive()
            .Subscribe([this](bool playing) {
                if (playing) Hide();
            })
            .AddTo(watches_);
    popups_->HasActivePopup()
        .Subscribe([this](bool popupOpen) {
            if (popupOpen) Hide();
        })
        .AddTo(watches_);
}

void EventButtonHint::Hide() {
    waitForFree_.Clear();
    watches_.Clear();
    // The hand is shared with the tutorials, so it is hidden only if this hint raised it.
    if (!active_) return;
    active_ = false;
    if (ui::TutorialHandView* hand = Hand()) hand->Hide(true);
}

}  // namespace hw::progression
