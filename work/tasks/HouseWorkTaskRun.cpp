/*
 * Puts a person to work at a spot for the length of a task and shows a floating timer over them.
 * The constructor pauses what the person was doing and starts the work action, Refresh passes on
 * the current times and moves the timer, and End gives the person back to the paused action after
 * a cheer. The person, spot and timer are held weakly, because the scene may destroy them first,
 * so they are looked up again at each use. onSkip_ also marks the run as still going: once End has
 * reset it, a second End does nothing.
 */
#include "work/tasks/HouseWorkTaskRun.h"

#include <string>

#include "core/economy/HardCurrencySettings.h"
#include "core/events/IGraphActivity.h"
#include "life/interaction/SelectInteractivePersonController.h"
#include "people/person/Person.h"
#include "people/person/PersonAnimationController.h"
#include "people/person/PersonLiveActionController.h"
#include "people/person/PersonWorkTaskAction.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "services/ads/AdsSkipTicketsController.h"
#include "services/ads/RewardVideoController.h"
#include "ui/popups/PopupManager.h"
#include "ui/views/WorldToUIFollower.h"
#include "work/WorkRvController.h"
#include "work/popup/WorkTaskTimerView.h"

namespace hw::work {

namespace {

constexpr float kBlend = 0.25f;

people::PersonLiveActionController* LiveActions(people::Person* person) {
    return person ? person->GetPersonController<people::PersonLiveActionController>() : nullptr;
}

bool IsScreenCovered() {
    const ui::PopupManager* popups = ui::PopupManager::Instance();
    return core::IGraphActivity::IsActive() || (popups && popups->HasActivePopup().Value());
}

}  // namespace

HouseWorkTaskRun::HouseWorkTaskRun(int personId, people::Person& person, people::PersonWorkTaskAction& spot,
                                   people::PersonAnimationType animation, double duration, double remaining,
                                   const std::string& icon, std::function<void()> onSkip)
    : person_(person), spot_(spot), onSkip_(std::make_shared<std::function<void()>>(std::move(onSkip))) {
    // The person was handed back to house life when the player chose someone else; work takes them now.
    if (auto* selection = life::SelectInteractivePersonController::Instance())
        selection->DisposeOldPerson(&person);
    people::PersonLiveActionController* live = LiveActions(&person);
    // The current action must be paused before the work starts, since End relies on finding it
    // among the paused ones to resume it.
    if (live) live->PauseCurrentAction();
    // The animation is set before the action starts, so the person does not begin with the one
    // left from the spot's previous use.
    spot.SetupAnimationType(animation);
    if (live)
        live->DoAction(&spot, true, static_cast<float>(duration), nullptr, static_cast<float>(remaining));

    ui::WorldToUIFollower* follower = ui::WorldToUIFollower::Instance();
    // Without a place for the timer the work still goes on; view_ stays empty and the other
    // methods skip the timer.
    if (follower == nullptr || follower->viewRoot == nullptr) return;
    WorkTaskTimerView& view =
        WorkTaskTimerView::Create(*follower->viewRoot, "WorkTaskTimer_" + std::to_string(personId));
    view.Initialize(icon);
    view.SetSkipButtonMode(core::HardCurrencySettings::Instance().IsFeatureEnabled);
    // Hidden until the first Refresh with an uncovered screen, which also gives it its time and
    // position.
    view.gameObject().SetActive(false);
    std::weak_ptr<std::function<void()>> skip = onSkip_;
    for (platform::Button* button : {view.hcButton, view.RvButton})
        if (button)
            button->onClick().AddListener([skip] {
                // Locking gives nothing once the run has ended, so a late press is ignored. While
                // the callback runs, the locked copy keeps it alive, even if the callback itself
                // ends the run and resets onSkip_.
                if (auto onSkip = skip.lock(); onSkip && *onSkip) (*onSkip)();
            });
    view_ = view;
}

// Removes the timer and the callbacks but leaves the person's action alone; handing the person
// back is done by End.
HouseWorkTaskRun::~HouseWorkTaskRun() {
    videoSubscriptions_.Dispose();
    onSkip_.reset();
    if (WorkTaskTimerView* view = view_.Get()) platform::GameObject::Destroy(&view->gameObject());
}

void HouseWorkTaskRun::Refresh(double duration, double remaining) {
    people::Person* person = person_.Get();
    people::PersonWorkTaskAction* spot = spot_.Get();
    if (person == nullptr || spot == nullptr) return;
    // The spot gets its times before the timer's visibility is checked, so work keeps its pace
    // behind a popup.
    spot->SetCustomDuration(static_cast<float>(duration), static_cast<float>(remaining));
    WorkTaskTimerView* view = view_.Get();
    if (view == nullptr) return;
    const bool shown = !IsScreenCovered();
    // Switched only on a change, so the object is not set active again at each refresh.
    if (view->gameObject().activeSelf() != shown) view->gameObject().SetActive(shown);
    if (!shown) return;
    view->RefreshTimer(remaining);
    if (ui::WorldToUIFollower* follower = ui::WorldToUIFollower::Instance())
        if (platform::RectTransform* rect = view->RectTransform()) {
            // Worked out from the person's present position, so the timer follows them: standing
            // at height 0 they have it at height 2.
            const platform::Vector3 above =
                person->transform().position() + platform::Vector3{0, kTimerHeight, 0};
            follower->RefreshViewPosition(*rect, above);
            follower->RefreshViewScale(*rect, above);
        }
}

void HouseWorkTaskRun::End() {
    if (!onSkip_) return;
    // The subscriptions go before the view, so no availability change reaches a timer that is
    // being destroyed.
    videoSubscriptions_.Clear();
    onSkip_.reset();
    if (WorkTaskTimerView* view = view_.Get()) platform::GameObject::Destroy(&view->gameObject());
    view_ = nullptr;
    people::Person* person = person_.Get();
    people::PersonWorkTaskAction* spot = spot_.Get();
    people::PersonLiveActionController* live = LiveActions(person);
    if (live == nullptr || spot == nullptr) return;
    // The person is already doing something else, so that is left running without a cheer. The
    // work action is only taken off the paused ones, or it could be resumed after the task is
    // over.
    if (live->CurrentAction().Value() != spot) {
        live->RemoveActionFromPaused(spot);
        return;
    }
    // Back to what the person did before work, held while they cheer, then on with it.
    live->TrySimulateActionAfterPause();
    // The resumed action is paused again at once so that it does not play over the cheer; the
    // callback below resumes it.
    live->PauseCurrentAction();
    auto* animation = person->GetPersonController<people::PersonAnimationController>();
    // With nothing to play the cheer no callback would come, so the action is resumed here instead
    // of staying paused.
    if (animation == nullptr) {
        live->TrySimulateActionAfterPause();
        return;
    }
    // The person may be gone by the time the cheer ends, so the callback holds the controller
    // weakly.
    platform::WeakRef<people::PersonLiveActionController> weakLive(live);
    animation->PlayAnimation(people::PersonAnimationType::Happy_01, kBlend, [weakLive] {
        if (people::PersonLiveActionController* resumed = weakLive.Get())
            resumed->TrySimulateActionAfterPause();
    });
}

void HouseWorkTaskRun::FollowVideoAvailability(std::shared_ptr<services::RewardVideoController> rewardVideo,
                                               std::shared_ptr<services::AdsSkipTicketsController> tickets,
                                               std::shared_ptr<WorkRvController> workRv) {
    // Clearing first lets this be called again without the button being updated twice for each
    // change.
    videoSubscriptions_.Clear();
    if (!rewardVideo || !tickets || !workRv) return;
    // One handler serves three sources: it ignores the value passed in and reads all three afresh,
    // so the button shows their combined state whichever changed. It captures this, so the
    // subscriptions must not outlive the run, and the destructor disposes of them.
    auto update = [this, rewardVideo, tickets, workRv](auto) {
        if (WorkTaskTimerView* view = view_.Get())
            view->SetRvAvailable(workRv->CanShowWorkRvs().Value(), rewardVideo->IsRvAvailable().Value(),
                                 tickets->Tickets().Value() > 0);
    };
    rewardVideo->IsRvAvailable().Subscribe(update).AddTo(videoSubscriptions_);
    tickets->Tickets().Subscribe(update).AddTo(videoSubscriptions_);
    workRv->CanShowWorkRvs().Subscribe(update).AddTo(videoSubscriptions_);
}

// Work has to be the person's current action and not be paused; a person or spot that is gone
// counts as not working.
bool HouseWorkTaskRun::IsPersonWorking() const {
    const people::PersonLiveActionController* live = LiveActions(person_.Get());
    const people::PersonWorkTaskAction* spot = spot_.Get();
    return live != nullptr && spot != nullptr && live->CurrentAction().Value() == spot &&
           spot->ActionState().Value() != people::ActionState::Paused;
}

void HouseWorkTaskRun::GiveTimerFeedBack() {
    if (WorkTaskTimerView* view = view_.Get()) view->GiveScaleFeedBack();
}

// A spot that no longer exists reports 0 seconds left.
double HouseWorkTaskRun::SpotRemainDuration() const {
    const people::PersonWorkTaskAction* spot = spot_.Get();
    return spot ? spot->RemainDuration() : 0;
}

}  // namespace hw::work
