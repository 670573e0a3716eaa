/*
 * Shows the shared tutorial hand at the Go button after a delay and keeps it in step with events
 * and popups. Activate starts a timer; when it fires, Watch subscribes to both sources, and their
 * changes run Refresh, which reads the situation afresh. Deactivate cancels both stages and takes
 * the hand down.
 */
#include "progression/goals/RelationshipsGoalHint.h"

#include <algorithm>
#include <utility>

#include "core/events/IGraphActivity.h"
#include "platform/runtime/Observables.h"
#include "ui/popups/PopupManager.h"
#include "ui/tutorial/TutorialHandView.h"
#include "ui/tutorial/TutorialViewController.h"

namespace hw::progression {

RelationshipsGoalHint::RelationshipsGoalHint(std::function<platform::Transform*()> goButton)
    : goButton_(std::move(goButton)) {}

RelationshipsGoalHint::~RelationshipsGoalHint() {
    Deactivate();
}

bool RelationshipsGoalHint::IsGoalMatching(const std::vector<core::RelationshipType>& types) const {
    return std::any_of(relationshipTypes.begin(), relationshipTypes.end(), [&](core::RelationshipType type) {
        return std::find(types.begin(), types.end(), type) != types.end();
    });
}

void RelationshipsGoalHint::Activate() {
    // A repeated Activate restarts the delay and drops the earlier watches, so none is doubled.
    Stop();
    active_ = true;
    platform::Observables::Timer(hintDelay)
        .Subscribe([this](platform::Unit) {
            delayTimer_.Clear();
            Watch();
        })
        .AddTo(delayTimer_);
}

void RelationshipsGoalHint::Watch() {
    if (core::IGraphActivity* events = core::IGraphActivity::Current())
        events->IsGraphActive().Subscribe([this](bool) { Refresh(); }).AddTo(watches_);
    if (ui::PopupManager* popups = ui::PopupManager::Instance())
        popups->HasActivePopup().Subscribe([this](bool) { Refresh(); }).AddTo(watches_);
    else
        Refresh();
}

void RelationshipsGoalHint::Refresh() {
    ui::TutorialHandView* hand = ui::TutorialViewController::TutorialHandView();
    if (!hand) return;
    const ui::PopupManager* popups = ui::PopupManager::Instance();
    // Either source may have called, so both are read: closing a popup does not bring the hand
    // back during an event.
    if (core::IGraphActivity::IsActive() || (popups && popups->HasActivePopup().Value())) {
        hand->Hide();
        return;
    }
    if (ui::TutorialHandView* reversed = ui::TutorialViewController::TutorialHandReversedView())
        reversed->Hide();
    // The button is asked for at each refresh, so no transform is kept between calls.
    if (platform::Transform* goButton = goButton_ ? goButton_() : nullptr) hand->Activate(goButton, false);
}

void RelationshipsGoalHint::Stop() {
    delayTimer_.Clear();
    watches_.Clear();
}

void RelationshipsGoalHint::Deactivate() {
    // Reads and clears the flag in one step: a second call, or the destructor after a Deactivate,
    // leaves the hand alone.
    Stop();
    // Only a hand this hint put up: the tutorials share it.
    if (!std::exchange(active_, false)) return;
    if (ui::TutorialHandView* hand = ui::TutorialViewController::TutorialHandView()) hand->Hide();
}

}  // namespace hw::progression
