/*
 * Chooses the look of the work button from the household's tasks and opens the work popup on a
 * press. Setup subscribes to what can change the answer, and those signals lead to UpdateView,
 * which reads all workers afresh and picks one look by priority. Looks with a clock are then kept
 * current by FollowWait or FollowRun through timer_, while retry_ holds a single delayed look.
 * UpdateView drops both before it decides, so an old clock cannot overwrite a new look.
 */
#include "work/popup/WorkButtonViewController.h"

#include <limits>
#include <vector>

#include "core/events/IGraphActivity.h"
#include "core/feedback/UIButtonManager.h"
#include "core/house/HouseIndexContainer.h"
#include "core/hud/IHudVisibility.h"
#include "core/progression/TrophyRoadUnlockFeatureType.h"
#include "events/quiz/QuizSettings.h"
#include "people/household/HousePeopleContainer.h"
#include "platform/engine/EngineEvent.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Observables.h"
#include "platform/ui/Button.h"
#include "progression/TrophyRoadController.h"
#include "services/analytics/AnalyticsController.h"
#include "ui/camera/CameraController.h"
#include "ui/camera/FreeCameraHandler.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"
#include "ui/tutorial/TutorialHandView.h"
#include "ui/tutorial/TutorialViewController.h"
#include "ui/views/ListenClick.h"
#include "work/WorkJobOfferController.h"
#include "work/popup/GoButtonHint.h"
#include "work/popup/WorkButtonView.h"
#include "work/popup/WorkPopupController.h"
#include "work/tasks/WorkTasksContainer.h"
#include "work/tasks/WorkTasksController.h"

namespace hw::work {

namespace {

using core::TrophyRoadUnlockFeatureType;

// A handler on an engine event for as long as the disposable lives.
template <class... Args, class F>
platform::Disposable Listen(platform::EngineEvent<Args...>& event, F handler) {
    // The event is held by reference, so it has to outlive the disposable. That holds for the task
    // controller's events: this class shares ownership of the controller and clears its handlers
    // before releasing it.
    const auto id = event.Add(std::move(handler));
    return platform::Disposable([&event, id] { event.Remove(id); });
}

// The same on an event of a scene component, which may go with its scene first.
template <class Owner, class... Args, class F>
platform::Disposable Listen(Owner& owner, platform::EngineEvent<Args...>& event, F handler) {
    const auto id = event.Add(std::move(handler));
    // The event is part of its owner, so the weak reference is checked first; once the owner is
    // gone there is nothing left to remove the handler from.
    return platform::Disposable([owner = platform::WeakRef<Owner>(owner), &event, id] {
        if (owner.Get()) event.Remove(id);
    });
}

// A mapped task: the owner and the task's identifier (records may move while sets are drawn).
struct MappedTask {
    int personId = 0;
    int taskId = 0;
};

}  // namespace

WorkButtonViewController::WorkButtonViewController(
    std::shared_ptr<WorkTasksController> workTasks, std::shared_ptr<WorkPopupController> popup,
    std::shared_ptr<ui::ScreenManager> screenManager,
    std::shared_ptr<progression::TrophyRoadController> trophyRoad,
    std::shared_ptr<people::HousePeopleContainer> household, std::shared_ptr<WorkJobOfferController> jobOffer,
    std::shared_ptr<services::AnalyticsController> analytics)
    : workTasks_(std::move(workTasks)),
      popup_(std::move(popup)),
      screenManager_(std::move(screenManager)),
      trophyRoad_(std::move(trophyRoad)),
      household_(std::move(household)),
      jobOffer_(std::move(jobOffer)),
      analytics_(std::move(analytics)) {}

WorkButtonViewController::~WorkButtonViewController() {
    // Expires the token held by an open popup's close callback before anything is torn down, so a
    // popup closed later does not reach into this object.
    alive_.reset();
    Dispose();
}

void WorkButtonViewController::Setup() {
    ui::GameScreen* screen = screenManager_ ? screenManager_->GetScreen<ui::GameScreen>() : nullptr;
    view_ = screen ? screen->GetView<WorkButtonView>() : nullptr;
    // Leaves before the first subscription, so without a view, tasks or household nothing runs.
    if (view_ == nullptr || !workTasks_ || !household_) return;
    setup_.Add(ui::ListenClick(view_->Button, [this] { OnClick(); }));
    // Locked before subscribing, not after: a feature that is already open may be reported during
    // the subscription, and that answer must win. Without a trophy road the button stays locked.
    view_->SetUnlocked(false);
    if (trophyRoad_)
        trophyRoad_->WaitFeatureUnlockObservable(TrophyRoadUnlockFeatureType::WorkCareer)
            .Subscribe([this](bool unlocked) {
                if (unlocked && view_) view_->SetUnlocked(true);
            })
            .AddTo(setup_);
    workTasks_->NotificationsCount()
        .Subscribe([this](int count) {
            if (view_) view_->SetNotificationActivity(count);
            // A claim or a start changes the count; the look follows.
            if (view_ && !updating_) UpdateView();
        })
        .AddTo(setup_);
    // Accepts and ignores any arguments, so one handler serves events that carry different data.
    auto update = [this](auto&&...) { UpdateView(); };
    setup_.Add(Listen(workTasks_->OnNewTasksCreated(), update));
    setup_.Add(Listen(workTasks_->OnWorkTaskCompleted(), update));
    setup_.Add(Listen(workTasks_->OnPersonLoseJob(), update));
    // The task turns Active after the start is announced: look again once it has.
    setup_.Add(Listen(workTasks_->OnWorkTaskStartedData(), [this](WorkTaskEventData) {
        // A zero timer puts the look off until the current announcement is over. A second start
        // replaces the pending one, so a burst of starts leads to one update.
        retry_ = platform::Observables::Timer(0).Subscribe([this](platform::Unit) { UpdateView(); });
    }));
    setup_.Add(Listen(*household_, household_->OnAddPersonToHouse(), update));
    setup_.Add(Listen(*household_, household_->OnRemovePersonFromHouse(), update));
    // The first value is the present state, which the UpdateView at the end of Setup covers; only
    // a later purchase, which changes the amounts, matters here.
    if (jobOffer_) jobOffer_->IsPurchased().Skip(1).Subscribe(update).AddTo(setup_);
    // Needed only while quizzes are locked, since their opening adds quiz rewards to the income
    // shown.
    if (trophyRoad_ && !trophyRoad_->IsFeatureUnlocked(TrophyRoadUnlockFeatureType::Quiz))
        trophyRoad_->WaitFeatureUnlockObservable(TrophyRoadUnlockFeatureType::Quiz)
            .Skip(1)
            .Subscribe(update)
            .AddTo(setup_);
    UpdateView();
}

void WorkButtonViewController::Dispose() {
    // Clears the clocks before the view pointer: FollowWait and FollowRun use the view without a
    // check and rely on being stopped first.
    timer_.Dispose();
    retry_.Dispose();
    hint_.Clear();
    setup_.Clear();
    view_ = nullptr;
}

bool WorkButtonViewController::AnyoneHasWork() const {
    for (int id : household_->GetAllHousePeopleIds())
        if (workTasks_->HasPersonWork(id)) return true;
    return false;
}

// The order of the checks is the priority: nobody has a job, something to claim, everybody
// waiting, everybody busy, something to take, something running. The first that fits returns; if
// none does, a one-second retry is set. Moving a check changes which look wins when several fit.
void WorkButtonViewController::UpdateView() {
    if (view_ == nullptr || updating_) return;
    timer_.Dispose();
    retry_.Dispose();
    // Drawing a due set announces it: that must not start this over.
    updating_ = true;
    // Somebody just being removed can still be in the list of ids; comparing with that person
    // keeps their tasks out of the look.
    const people::Person* removed = household_->RemovedPerson();
    std::vector<int> workers;
    for (int id : household_->GetAllHousePeopleIds()) {
        if (removed != nullptr && household_->GetPerson(id) == removed) continue;
        if (!workTasks_->HasPersonWork(id)) continue;
        workers.push_back(id);
        // Called for its effect: it draws a set that is due. All workers go through this first,
        // and records are looked up only afterwards, because drawing may move them.
        workTasks_->GetOrCreateTasksProcessData(id);
    }
    updating_ = false;

    std::vector<int> waiting;
    std::vector<int> working;
    std::vector<MappedTask> mapped;
    for (int id : workers) {
        const WorkTaskProcessData* record = workTasks_->FindWorkTaskProcessData(id);
        if (record == nullptr) continue;
        // A record without a task set belongs to somebody waiting for the next one.
        if (!record->tasksInfo) {
            waiting.push_back(id);
            continue;
        }
        working.push_back(id);
        // Only tasks that the controller counts take part in the look and in the sums below.
        for (std::size_t i = 0; i < record->tasksInfo->size(); ++i)
            if (workTasks_->IsCountingTask(*record, i))
                mapped.push_back({id, (*record->tasksInfo)[i].taskId});
    }
    auto status = [this](const MappedTask& task) {
        const WorkTaskProcessData* record = workTasks_->FindWorkTaskProcessData(task.personId);
        const TaskInfo* info = record ? record->FindTask(task.taskId) : nullptr;
        // A task that can no longer be found passes for claimed, a status none of the checks below
        // asks for, so it drops out without special handling.
        return info ? info->taskStatusType : TaskStatusType::Claimed;
    };
    auto money = [this](const MappedTask& task) {
        const WorkTaskProcessData* record = workTasks_->FindWorkTaskProcessData(task.personId);
        const TaskLevelTypeData* level =
            record ? workTasks_->GetTaskLevelData(*record, task.taskId) : nullptr;
        // The amount depends on whether the job offer is owned, which is why a purchase triggers
        // an update. A task without level data adds nothing.
        return level ? level->GetAddMoney(jobOffer_ && jobOffer_->IsPurchased().Value()) : 0;
    };
    auto any = [&](TaskStatusType wanted) {
        for (const MappedTask& task : mapped)
            if (status(task) == wanted) return true;
        return false;
    };
    // The running task that ends first among the people at their work spot now.
    auto tryShowRun = [&]() {
        // Picks the person with the least time left; on a tie the first one found stays. People
        // with an active task who are away from their spot are passed over, so this can fail
        // although a task is active, and the caller then goes on to the next look.
        int best = -1;
        double bestRemaining = std::numeric_limits<double>::max();
        for (const MappedTask& task : mapped) {
            if (status(task) != TaskStatusType::Active) continue;
            const IWorkTaskRun* run = workTasks_->GetRun(task.personId);
            if (run == nullptr || !run->IsPersonWorking()) continue;
            if (run->SpotRemainDuration() < bestRemaining) {
                bestRemaining = run->SpotRemainDuration();
                best = task.personId;
            }
        }
        if (best < 0) return false;
        const WorkTaskProcessData* record = workTasks_->FindWorkTaskProcessData(best);
        FollowRun(best, record ? workTasks_->GetRunDuration(*record) : 0);
        return true;
    };

    if (workers.empty()) {
        view_->SetLookForJobState();
        // Jobs come with events: look again after one that gave somebody a job.
        if (core::IGraphActivity* graphs = core::IGraphActivity::Current())
            timer_ = graphs->IsGraphActive()
                         .Skip(1)
                         .Where([](bool active) { return !active; })
                         .Subscribe([this](bool) {
                             if (AnyoneHasWork()) UpdateView();
                         });
        return;
    }
    if (any(TaskStatusType::Completed)) {
        // Adds up all finished tasks of the household: with 120 and 80 ready, the button shows 200
        // even while a third task is running.
        int amount = 0;
        for (const MappedTask& task : mapped)
            if (status(task) == TaskStatusType::Completed) amount += money(task);
        view_->SetReadyToClaimState(amount);
        return;
    }
    double wait = 0;
    bool allWaiting = !waiting.empty();
    int soonest = -1;
    double soonestWait = std::numeric_limits<double>::max();
    for (int id : waiting) {
        // One waiting person without a known time is enough to rule out the reset look, since the
        // clock could not speak for everybody.
        if (!workTasks_->TryGetTimeToNextTasks(id, wait)) {
            allWaiting = false;
            continue;
        }
        if (wait < soonestWait) {
            soonestWait = wait;
            soonest = id;
        }
    }
    // Needs an empty list of counting tasks as well: one person with a task left outweighs any
    // number who wait. With waits of 40 and 90 seconds the button counts down the 40 and follows
    // that person.
    if (mapped.empty() && allWaiting) {
        view_->SetOnResetState(soonestWait);
        FollowWait(soonest);
        return;
    }
    // Tasks may be open while nobody is free to start them; then a running task is shown in place
    // of an offer. If no one is at their spot, the income look below still gets its turn.
    bool everyoneBusy = true;
    for (int id : working)
        if (!workTasks_->HasPersonActiveTask(id)) everyoneBusy = false;
    if (any(TaskStatusType::None) && everyoneBusy && tryShowRun()) return;
    // The total of all tasks not yet started, over all people, not just of those that could start
    // now.
    int income = 0;
    for (const MappedTask& task : mapped)
        if (status(task) == TaskStatusType::None) income += money(task);
    // The quiz adds its full reward once the trophy road has opened quizzes (a locked quiz pays nothing).
    const bool quizOpen = trophyRoad_ && trophyRoad_->IsFeatureUnlocked(TrophyRoadUnlockFeatureType::Quiz);
    // Quiz rewards depend on the house the player is in.
    const events::HouseRewardData& rewards =
        events::QuizSettings::Instance().GetRewardData(core::HouseIndexContainer::Instance().HouseIndex());
    for (int id : working) {
        const WorkTaskProcessData* record = workTasks_->FindWorkTaskProcessData(id);
        if (!quizOpen || record == nullptr || record->quizInfo.taskStatusType != QuizStatusType::Active)
            continue;
        if (const events::QuizData* quiz = workTasks_->GetQuiz(*record))
            income += rewards.GetRewardForQuestions(static_cast<int>(quiz->quizQuestionsData.size()));
    }
    if (income > 0) {
        view_->SetReadyToTakeState(income);
        return;
    }
    if (any(TaskStatusType::Active) && tryShowRun()) return;
    // Nothing fits now (a worker called away from the desk): look again shortly.
    retry_ = platform::Observables::Timer(1.0).Subscribe([this](platform::Unit) { UpdateView(); });
}

void WorkButtonViewController::FollowWait(int personId) {
    // Reads the time anew on each tick, so the clock follows the task controller and does not
    // drift. When no time is reported any more, the full update takes over and draws the set if it
    // is due.
    timer_ = platform::Observables::Interval(1.0).Subscribe([this, personId](std::int64_t) {
        double wait = 0;
        if (workTasks_->TryGetTimeToNextTasks(personId, wait))
            view_->SetOnResetState(wait);
        else
            UpdateView();
    });
}

void WorkButtonViewController::FollowRun(int personId, double total) {
    // Stays with one person until their run is gone or another signal causes an update; it does
    // not compare runs on each tick.
    timer_ = platform::Observables::Interval(1.0).Subscribe([this, personId, total](std::int64_t) {
        const IWorkTaskRun* run = workTasks_->GetRun(personId);
        if (run == nullptr) {
            UpdateView();
            return;
        }
        const double remaining = run->SpotRemainDuration();
        // With 60 seconds in total and 15 left the bar stands at 0.75. A total of zero or less
        // gives a full bar and avoids the division.
        view_->SetInProgressState(total > 0 ? static_cast<float>(1 - remaining / total) : 1.0f, remaining);
    });
}

void WorkButtonViewController::OnClick() {
    if (core::UIButtonManager* buttons = core::UIButtonManager::Instance()) buttons->OnClick();
    // Checked before the HUD is hidden and the camera stopped, because the hint needs the game
    // screen's event button and opens no popup that would restore them.
    if (!AnyoneHasWork()) {
        ShowGoButtonHint();
        return;
    }
    // Taken once and kept for the close callback, so opening and closing are recorded under the
    // same house.
    const int house = core::HouseIndexContainer::Instance().HouseIndex();
    if (core::IHudVisibility* hud = core::IHudVisibility::Current()) hud->HideAllButMoney();
    SetFreeCameraActive(false);
    if (analytics_) analytics_->RecordJobPopup(house, "open");
    std::weak_ptr<bool> alive = alive_;
    // The callback undoes what was done before opening: it restarts the free camera and shows the
    // screen's views again. The update comes last because tasks may have been started or claimed
    // in the popup.
    popup_->Show([this, alive, house] {
        if (alive.expired()) return;
        if (analytics_) analytics_->RecordJobPopup(house, "close");
        SetFreeCameraActive(true);
        if (ui::GameScreen* screen = screenManager_ ? screenManager_->GetScreen<ui::GameScreen>() : nullptr)
            screen->ShowViews();
        UpdateView();
    });
}

void WorkButtonViewController::SetFreeCameraActive(bool active) {
    ui::CameraController* camera = ui::CameraController::Instance();
    ui::FreeCameraHandler* free = camera ? camera->FreeCameraHandler() : nullptr;
    // Without a camera or a free-camera handler the call has no effect.
    if (free == nullptr) return;
    if (active)
        free->ActivateFreeCamera();
    else
        free->StopFreeCamera();
}

void WorkButtonViewController::ShowGoButtonHint() {
    // Ends a hint still showing first, so another press restarts the full time and the old timer
    // cannot cut the new hint short.
    EndGoButtonHint();
    // The namespace is needed here: inside the class the plain name means this method.
    work::ShowGoButtonHint(screenManager_.get(), kGoHintSeconds, hint_);
}

void WorkButtonViewController::EndGoButtonHint() {
    // Clearing is enough, since the action that hides the hand is part of hint_; with no hint
    // showing it does nothing.
    hint_.Clear();
}

}  // namespace hw::work
