/*
 * Runs both hints from frame updates. The change-person hint stores its done flag once the hand is
 * up and then watches each frame for a press, while the find-work hint waits a frame before it
 * starts. Initialize has to hand over the popup before the first hint can show. The callbacks hold
 * this object, so the destructor ends their subscriptions through Dispose.
 */
#include "work/popup/WorkTutorialPresenter.h"

#include <utility>

#include "platform/engine/Input.h"
#include "platform/runtime/Observables.h"
#include "platform/runtime/Preferences.h"
#include "ui/tutorial/TutorialHandView.h"
#include "ui/tutorial/TutorialViewController.h"
#include "work/popup/GoButtonHint.h"
#include "work/popup/WorkPopup.h"

namespace hw::work {

WorkTutorialPresenter::WorkTutorialPresenter(std::shared_ptr<ui::ScreenManager> screenManager)
    : screenManager_(std::move(screenManager)),
      canShowChangePersonTutorial_(!IsChangePersonTutorialComplete()) {}

WorkTutorialPresenter::~WorkTutorialPresenter() {
    Dispose();
}

void WorkTutorialPresenter::Initialize(WorkPopup* workPopup) {
    workPopup_ = workPopup;
}

bool WorkTutorialPresenter::IsChangePersonTutorialComplete() {
    return platform::Preferences::Current().GetInt(kChangePersonTutorialCompleteKey) == 1;
}

void WorkTutorialPresenter::ActivateChangePersonTutorial() {
    if (!canShowChangePersonTutorial_ || IsChangePersonTutorialComplete() || workPopup_ == nullptr) return;
    platform::Transform* target = workPopup_->NextPersonButtonPoint();
    ui::TutorialHandView* hand = ui::TutorialViewController::TutorialHandView();
    if (target == nullptr || hand == nullptr) return;
    hand->Activate(target, false);
    // Stored when the hand appears, not when it is dismissed, so a second call does nothing even
    // while the hand is still up.
    platform::Preferences::Current().SetInt(kChangePersonTutorialCompleteKey, 1);
    canShowChangePersonTutorial_ = false;
    // The first press anywhere ends the hint, whatever it lands on.
    changePersonDisposable_.Dispose();
    changePersonDisposable_ = platform::Observables::EveryUpdate().Subscribe([this](std::int64_t) {
        if (!platform::Input::GetMouseButtonDown(0)) return;
        if (ui::TutorialHandView* shown = ui::TutorialViewController::TutorialHandView()) shown->Hide(true);
        // Ending the watch here keeps later presses from hiding a hand that another hint has put
        // up.
        changePersonDisposable_.Dispose();
    });
}

void WorkTutorialPresenter::SetupFingerOnGoButton() {
    // A new request replaces one that still waits or shows.
    disposables_.Clear();
    // A frame later, the popup that led here has left the popup manager's list.
    platform::Observables::EveryUpdate()
        .First()
        .Subscribe([this](std::int64_t) {
            // The used-up wait goes before the hint adds to the same set; clearing afterwards
            // would take the hint's own entries with it.
            disposables_.Clear();
            ShowGoButtonHint(screenManager_.get(), kFindWorkHintSeconds, disposables_);
        })
        .AddTo(disposables_);
}

void WorkTutorialPresenter::Dispose() {
    changePersonDisposable_.Dispose();
    disposables_.Clear();
}

}  // namespace hw::work
