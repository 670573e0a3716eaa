/*
 * Drives the work popup for one selected household member: it fills the task rows, career bar,
 * notice and quiz row, and turns presses into calls on the tasks controller. Setup has to run
 * before Show, since it finds the popup and wires the buttons; Show then picks a person and starts
 * a one-second refresh. Press handlers look the person's record up again, change it through the
 * tasks controller and mostly end in UpdateViews, which redraws from latestSelectedPersonId_.
 * Callbacks that may come back late hold a weak reference to alive_ and do nothing once it has
 * expired.
 */
#include "work/popup/WorkPopupController.h"

#include <string>

#include "core/economy/HardCurrencySettings.h"
#include "core/feedback/UIButtonManager.h"
#include "core/house/HouseIndexContainer.h"
#include "core/localization/LocalizationUtils.h"
#include "core/time/HmsTimerFormatter.h"
#include "core/time/TimeProviderRegistry.h"
#include "events/popups/QuizPopup.h"
#include "events/quiz/QuizSettings.h"
#include "life/interaction/SelectInteractivePersonController.h"
#include "people/household/HousePeopleContainer.h"
#include "people/records/PersonWorkData.h"
#include "people/types/WorkNamesContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Observables.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "services/notifications/NotificationManager.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/TimerSkipPopup.h"
#include "ui/views/ListenClick.h"
#include "ui/views/UIToolTipView.h"
#include "work/WorkJobOfferController.h"
#include "work/WorkRvController.h"
#include "work/popup/IJobCenterOfferTake.h"
#include "work/popup/WorkPeopleSelectorPresenter.h"
#include "work/popup/WorkPopup.h"
#include "work/popup/WorkTaskTimerAdapter.h"
#include "work/popup/WorkTaskTimerView.h"
#include "work/popup/WorkTutorialPresenter.h"
#include "work/tasks/WorkRvSettings.h"
#include "work/tasks/WorkStatusSettings.h"
#include "work/tasks/WorkTasksContainer.h"
#include "work/tasks/WorkTasksController.h"

namespace hw::work {

namespace {

constexpr const char* kTable = "UITable";
constexpr float kBusyTooltipSeconds = 1.5f;
constexpr float kLockedTooltipSeconds = 1.0f;
constexpr float kVideoErrorTooltipSeconds = 1.0f;

std::string Text(const char* entry) {
    return core::LocalizationUtils::GetLocalizedText(kTable, entry);
}

// A negative time is shown as zero, so a wait that has just run out never reads as a negative
// clock. The formatter is built on the first call and shared by later ones.
std::string Clock(double seconds) {
    static const core::HmsTimerFormatter formatter;
    return formatter.Format(platform::TimeSpan::FromSeconds(seconds < 0 ? 0 : seconds));
}

// A start the person cannot take now is drawn dimmed; it still takes the press, to say why.
void SetStartLook(const WorkTaskView& view, bool available) {
    static constexpr platform::Color kNotAvailableTint{0.7f, 0.7f, 0.7f, 1};
    // The tint goes on the image of the button's own object; a view without a button, or a button
    // without an image, keeps its look.
    platform::Image* image =
        view.actionButton ? view.actionButton->gameObject().GetComponent<platform::Image>() : nullptr;
    // White is written back as well as the tint, because the same row is reused for other people
    // and other states on the next refresh.
    if (image) image->SetColor(available ? platform::Color::White() : kNotAvailableTint);
}

// "{0}" of a table text replaced by value.
std::string Fill(const char* entry, const std::string& value) {
    std::string text = Text(entry);
    // Only the first placeholder is replaced, and 3 is its length in characters: "Pay {0}" with
    // "120" gives "Pay 120". A text without the placeholder comes back unchanged.
    if (auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
    return text;
}

}  // namespace

// --- setup and opening -------------------------------------------------------------------------------------

WorkPopupController::WorkPopupController(
    std::shared_ptr<ui::PopupManager> popupManager, std::shared_ptr<WorkTasksController> workTasks,
    std::shared_ptr<life::SelectInteractivePersonController> personSelection,
    std::shared_ptr<people::HousePeopleContainer> household, std::shared_ptr<WorkRvController> workRv,
    std::shared_ptr<WorkPeopleSelectorPresenter> peopleSelector,
    std::shared_ptr<WorkTutorialPresenter> tutorial, std::shared_ptr<WorkJobOfferController> jobOffer,
    std::shared_ptr<IJobCenterOfferTake> jobOfferTake)
    : popupManager_(std::move(popupManager)),
      workTasks_(std::move(workTasks)),
      personSelection_(std::move(personSelection)),
      household_(std::move(household)),
      workRv_(std::move(workRv)),
      peopleSelector_(std::move(peopleSelector)),
      tutorial_(std::move(tutorial)),
      jobOffer_(std::move(jobOffer)),
      jobOfferTake_(std::move(jobOfferTake)) {}

// Dropping alive_ before Dispose means that a callback set off by the teardown, or arriving after
// it, already finds the weak reference expired.
WorkPopupController::~WorkPopupController() {
    alive_.reset();
    Dispose();
}

// Finds the popup and wires everything that lasts as long as the controller. If the popup is not
// found nothing is wired, and a later Show only runs its hide callback.
void WorkPopupController::Setup() {
    popup_ = popupManager_ ? popupManager_->GetPopup<WorkPopup>() : nullptr;
    if (popup_ == nullptr || !workTasks_) return;
    popup_->SetJobOffer(jobOffer_, jobOfferTake_);
    if (peopleSelector_) peopleSelector_->Initialize(popup_, ageRestrictionInfo);
    if (tutorial_) tutorial_->Initialize(popup_);
    // Each click subscription is put into disposables_, so clearing that one collection in Dispose
    // detaches all the buttons wired here.
    auto listen = [this](platform::Button* button, std::function<void()> action) {
        disposables_.Add(ui::ListenClick(button, std::move(action)));
    };
    listen(popup_->CloseButton, [this] { Close(); });
    listen(popup_->FindWorkButton, [this] { OnFindWorkPressed(); });
    listen(popup_->LockedTabButton, [this] { OnLockedTabPressed(); });
    listen(popup_->quizView.actionButton, [this] { OnQuizPressed(); });
    // The handlers capture the row number, not a task: which task a row stands for depends on the
    // person selected at the time of the press, so it is looked up then.
    for (int row = 0; row < kTaskLevelCount; ++row)
        listen(popup_->taskViews[static_cast<std::size_t>(row)].actionButton,
               [this, row] { OnTaskPressed(row); });
    for (int row = 0; row < kTaskLevelCount; ++row)
        listen(popup_->taskViews[static_cast<std::size_t>(row)].skipButton,
               [this, row] { OnSkipPressed(row); });
    for (int row = 0; row < kTaskLevelCount; ++row)
        listen(popup_->taskViews[static_cast<std::size_t>(row)].claimWithRvButton,
               [this, row] { OnClaimWithVideoPressed(row); });
    for (int row = 0; row < kTaskLevelCount; ++row)
        listen(popup_->taskViews[static_cast<std::size_t>(row)].lockedButton,
               [this, row] { OnLockedPressed(row); });
    // The timer over a working person: the timer-skip popup, or with hard currency off a video at once.
    workTasks_->SetTimerSkipHandler([this](int personId, int taskId) {
        // The setting is read on each press of the timer, not once here, so a change to it takes
        // effect without another Setup.
        if (core::HardCurrencySettings::Instance().IsFeatureEnabled) {
            OpenTimerSkip(personId, taskId);
            return;
        }
        // The person and task ids are captured rather than a record, because the popup may show
        // someone else, or be closed, when the video ends.
        if (workRv_)
            workRv_->ProcessRv(services::AdsSource::WorkTaskSkip,
                               [this, alive = std::weak_ptr<bool>(alive_), personId, taskId] {
                                   if (!alive.expired()) workTasks_->FinishRunAtOnce(personId, taskId);
                               });
    });
    // The handler above captures this, so it has to be taken off the tasks controller together
    // with the button subscriptions. The weak pointer keeps this clean-up from prolonging the
    // tasks controller's life.
    disposables_.Add(platform::Disposable([tasks = std::weak_ptr<WorkTasksController>(workTasks_)] {
        if (auto controller = tasks.lock()) controller->SetTimerSkipHandler(nullptr);
    }));
}

// Stops the timer and the offer subscription before the popup is let go. With popup_ null, later
// calls to UpdateViews, Close and the find-work handler return without doing anything.
void WorkPopupController::Dispose() {
    openTimer_.Dispose();
    jobOfferPurchased_.Dispose();
    if (peopleSelector_) peopleSelector_->Dispose();
    if (tutorial_) tutorial_->Dispose();
    disposables_.Clear();
    popup_ = nullptr;
}

// Opens the popup on the best candidate and calls hideCallback when it closes. The person is set
// up before the refresh timer starts, since each tick redraws whoever latestSelectedPersonId_
// names.
void WorkPopupController::Show(std::function<void()> hideCallback) {
    std::vector<int> eligible =
        peopleSelector_ ? peopleSelector_->GetEligiblePeopleIds() : std::vector<int>{};
    // With nobody to show, the callback still runs, so a caller that waits for the popup to close
    // can carry on. Past this point eligible is not empty, which also proves that peopleSelector_
    // is set.
    if (popup_ == nullptr || eligible.empty()) {
        if (hideCallback) hideCallback();
        return;
    }
    people::Person* active = personSelection_ ? personSelection_->ActivePerson() : nullptr;
    // The first eligible person is the fallback. With eligible ids 4, 7 and 9 and person 7 active,
    // the loop ends with 7; if the active person is not in the list, 4 stays.
    int candidate = eligible.front();
    for (int id : eligible)
        if (household_->GetPerson(id) == active) candidate = id;
    // The offer taken while the popup is open (from its block, say) opens the pro task at once.
    jobOfferPurchased_.Dispose();
    // Skip(1) drops the first value delivered, so only a later change of the purchase state
    // redraws the rows.
    if (jobOffer_)
        jobOfferPurchased_ = jobOffer_->IsPurchased().Skip(1).Subscribe([this](bool) { UpdateViews(); });
    popupManager_->ShowPopup(popup_);
    peopleSelector_->SetupSelector(eligible, candidate, [this](int personId) { OnPersonSelected(personId); });
    // With a single person there is no other tab to point at or switch to, so both steps are left
    // out.
    if (eligible.size() > 1) {
        // Once the popup is fully open, the hand may show the next person's tab.
        auto openId = std::make_shared<ui::BaseView::EventId>();
        platform::WeakRef<WorkPopup> popupRef(popup_);
        *openId = popup_->SubscribeOnOpen([this, openId, popupRef, alive = std::weak_ptr<bool>(alive_)] {
            // The handler takes itself off, so it runs for one opening only. The id is known only
            // after subscribing, which is why it sits in shared storage that the handler reads
            // later.
            if (WorkPopup* popup = popupRef.Get()) popup->UnsubscribeOnOpen(*openId);
            if (!alive.expired()) ActivateChangePersonTutorial();
        });
        // Money ready to claim wins over the tapped person, unless the tapped person has some too.
        for (int id : eligible)
            if (workTasks_->DoesPersonHaveCompletedTask(id)) {
                // The candidate and the selected tab change together, so the rows filled below
                // belong to the tab that is highlighted.
                candidate = id;
                popup_->SelectPerson(id);
                break;
            }
    }
    // This call also stores the person's id, which the timer started below relies on.
    SetupPersonTasksInfo(candidate);
    // The timers of running tasks count down while the popup is open.
    openTimer_.Dispose();
    // A tick redraws everything, so besides the countdowns it also picks up a finished task, a new
    // task set or a person who has become free.
    openTimer_ = platform::Observables::Interval(1.0).Subscribe([this](std::int64_t) { UpdateViews(); });
    // However the popup closes (its button, the back button, a popup sweep), the caller hears of it once.
    auto closeId = std::make_shared<ui::BaseView::EventId>();
    platform::WeakRef<WorkPopup> popupRef(popup_);
    std::weak_ptr<bool> alive = alive_;
    *closeId = popup_->SubscribeOnClose([this, closeId, popupRef, alive, hideCallback] {
        if (WorkPopup* popup = popupRef.Get()) popup->UnsubscribeOnClose(*closeId);
        if (alive.expired()) return;  // the house scene went while the popup was open
        // Both subscriptions end before the callback runs. If the callback opened the popup again,
        // disposing afterwards would stop the new opening's timer.
        openTimer_.Dispose();
        jobOfferPurchased_.Dispose();
        if (hideCallback) hideCallback();
    });
}

// --- the person shown --------------------------------------------------------------------------------------

void WorkPopupController::OnPersonSelected(int personId) {
    SetupPersonTasksInfo(personId);
}

// Switches the popup to one person; Show, the tabs and a confirmed resignation all come through
// here. popup_ must be set. The id is stored first because UpdateViews reads it.
void WorkPopupController::SetupPersonTasksInfo(int personId) {
    latestSelectedPersonId_ = personId;
    UpdateViews();
    // The reminder of new tasks stands for the wait shown now, if any.
    double wait = 0;
    if (workTasks_->HasPersonWork(personId)) {
        // The old reminder is withdrawn before a new one is set, so reminders of several people do
        // not pile up as tabs are switched. Someone without work leaves the pending reminder
        // untouched.
        services::Notifications::UnregisterPendingNotification(
            services::NotificationId::JobC_NewTasksAvailable);
        // The wait is turned into a moment counted from the current UTC time: a wait of 3600
        // seconds sets the reminder one hour ahead. When there is no wait to report, none is
        // registered.
        if (workTasks_->TryGetTimeToNextTasks(personId, wait))
            services::Notifications::RegisterPendingNotification(
                services::NotificationId::JobC_NewTasksAvailable,
                core::TimeProviderRegistry::Provider()->UtcNow() + platform::TimeSpan::FromSeconds(wait));
    }
    if (popup_->QuitJobButton && workTasks_->HasPersonWork(personId)) {
        // The listener captures this person's id, so the earlier ones are removed first; otherwise
        // one press would also ask on behalf of people shown before.
        popup_->QuitJobButton->onClick().RemoveAllListeners();
        popup_->QuitJobButton->onClick().AddListener([this, personId] { QuitJob(personId); });
    }
}

// Nothing is removed until the player accepts in the confirm popup. The question itself is wrapped
// in ask so that it can be handed to the button feedback or run directly when there is no feedback
// manager.
void WorkPopupController::QuitJob(int personId) {
    auto ask = [this, alive = std::weak_ptr<bool>(alive_), personId] {
        // alive_ is tested before popupManager_ is touched, since ask may be run by the feedback
        // manager after the press.
        auto* confirm = alive.expired() ? nullptr : popupManager_->GetPopup<ui::ConfirmPopup>();
        if (confirm == nullptr) return;
        confirm->SetupConfirm(Text(headerString.c_str()), Text(infoString.c_str()),
                              Text(acceptString.c_str()), Text(refuseString.c_str()),
                              [this, alive, personId](bool accepted) {
                                  // A refusal changes nothing. The answer may also come after
                                  // Dispose, when popup_ is null and the redraw below would have
                                  // nothing to draw on.
                                  if (!accepted || alive.expired() || popup_ == nullptr) return;
                                  workTasks_->RemovePersonJob(personId);
                                  SetupPersonTasksInfo(personId);
                              });
    };
    if (core::UIButtonManager* feedback = core::UIButtonManager::Instance())
        feedback->OnClick(*popup_->QuitJobButton, ask);
    else
        ask();
}

void WorkPopupController::OnFindWorkPressed() {
    if (core::UIButtonManager* feedback = core::UIButtonManager::Instance()) feedback->OnClick();
    if (popup_ == nullptr) return;
    // The hand on the go button is requested from the callback given to Hide, not before the popup
    // has been told to go.
    popup_->Hide(false, [this, alive = std::weak_ptr<bool>(alive_)] {
        if (!alive.expired() && tutorial_) tutorial_->SetupFingerOnGoButton();
    });
}

void WorkPopupController::ChangePersonTutorialActivity(bool canShowChangePersonTutorial) {
    if (tutorial_) tutorial_->SetChangePersonTutorialActivity(canShowChangePersonTutorial);
}

void WorkPopupController::ActivateChangePersonTutorial() {
    if (tutorial_) tutorial_->ActivateChangePersonTutorial();
}

// Only asks the popup to hide. Stopping the timer and telling the caller are left to the close
// handler set in Show, so other ways of closing get the same treatment.
void WorkPopupController::Close() {
    if (popup_) popup_->Hide();
}

// --- the rows ----------------------------------------------------------------------------------------------

void WorkPopupController::UpdateViews() {
    // This is the one place that redraws the popup, and it may be called at any time: from the
    // timer, a press or a late video. After Dispose it does nothing.
    if (popup_ == nullptr) return;
    const bool hasWork = workTasks_->HasPersonWork(latestSelectedPersonId_);
    if (popup_->QuitJobButton) popup_->QuitJobButton->gameObject().SetActive(hasWork);
    if (popup_->FindWorkButton) popup_->FindWorkButton->gameObject().SetActive(!hasWork);
    // This lookup may create a record, so it is made only for someone who has work.
    WorkTaskProcessData* record =
        hasWork ? workTasks_->GetOrCreateTasksProcessData(latestSelectedPersonId_) : nullptr;
    // A record can exist without a task set, for instance while the person waits for the next
    // tasks. All rows are then hidden and the notice takes their place.
    const bool hasSet = record != nullptr && record->tasksInfo.has_value();
    if (popup_->personNameLabel && peopleSelector_)
        popup_->personNameLabel->SetText(peopleSelector_->PersonHeader(latestSelectedPersonId_));
    if (popup_->personLabel) {
        const people::PersonWorkData* work = workTasks_->GetWorkData(latestSelectedPersonId_);
        popup_->personLabel->SetText(
            hasWork && work ? WorkStatusSettings::Instance().GetLocalizedWorkStatus(work->workStatusType)
                            : "");
    }
    if (popup_->selectedPersonProfessionLabel) {
        const people::PersonWorkData* work = workTasks_->GetWorkData(latestSelectedPersonId_);
        const people::WorkNamesContainer* names = people::WorkNamesContainer::Instance();
        // Without work data the name is asked for WorkType::None, so the label is rewritten and
        // does not keep the previous person's profession.
        popup_->selectedPersonProfessionLabel->SetText(
            names ? names->GetFixedLocalizedWorkName(work ? work->workType : core::WorkType::None)
                  : std::string());
    }
    UpdateCareer(hasWork ? workTasks_->GetWorkData(latestSelectedPersonId_) : nullptr);
    if (popup_->noticeLabel) {
        double wait = 0;
        // The notice shows exactly when there is no task set: it tells either that the person has
        // no work or how long the next tasks will take.
        popup_->noticeLabel->gameObject().SetActive(!hasSet);
        if (!hasWork)
            popup_->noticeLabel->SetText(Text("work_no_work"));
        else if (!hasSet && workTasks_->TryGetTimeToNextTasks(latestSelectedPersonId_, wait))
            popup_->noticeLabel->SetText(Fill("work_next_tasks", Clock(wait)));
    }
    // Availability belongs to the person, not to a row, so it is worked out once for the whole
    // loop.
    const bool available = IsPersonAvailable();
    for (std::size_t row = 0; row < popup_->taskViews.size(); ++row) {
        WorkTaskView& view = popup_->taskViews[row];
        // A set may hold fewer tasks than the popup has rows. With two tasks, rows 0 and 1 are
        // filled and the roots of any further rows are switched off.
        const TaskInfo* task =
            hasSet && row < record->tasksInfo->size() ? &(*record->tasksInfo)[row] : nullptr;
        if (view.root) view.root->SetActive(task != nullptr);
        if (task == nullptr) continue;
        const TaskLevelTypeData* level = workTasks_->GetTaskLevelData(*record, task->taskId);
        const bool counts = workTasks_->IsCountingTask(*record, row);
        const bool running = task->taskStatusType == TaskStatusType::Active;
        // Remaining time is asked for only on the running row; the status text and the progress
        // bar below both use this one value, so they agree.
        const double remaining = running ? workTasks_->GetRemainingSeconds(*record) : 0;
        if (view.titleLabel) view.titleLabel->SetText(workTasks_->GetTaskText(*record, task->taskId));
        std::string status;
        std::string action;
        bool canPress = false;
        switch (task->taskStatusType) {
            case TaskStatusType::None:
                // The pay shown depends on whether the job offer is owned. Missing level data
                // shows 0 instead of failing.
                status =
                    Fill("work_task_pay",
                         std::to_string(level ? level->GetAddMoney(workTasks_->IsJobOfferPurchased()) : 0));
                action = Text("work_task_start");
                // A busy person's start is pressed all the same: it says why nothing starts.
                canPress = counts;
                break;
            // canPress stays false here, so the button shows the working text but takes no press
            // while the task runs.
            case TaskStatusType::Active:
                status = WorkTaskTimerView::MinutesSeconds(static_cast<int>(remaining));
                action = Text("work_task_working");
                break;
            case TaskStatusType::Completed:
                status = Text("work_task_done");
                action = Text("work_task_claim");
                canPress = true;
                break;
            // The action text stays empty, as the button is hidden for a claimed task further
            // down.
            case TaskStatusType::Claimed:
                status = Text("work_task_paid");
                break;
        }
        if (view.statusLabel) view.statusLabel->SetText(status);
        if (view.actionLabel) view.actionLabel->SetText(action);
        // Only a task whose level lasts longer than the skip threshold can be skipped.
        const bool canSkip = level && level->duration > WorkRvSettings::Instance().MinDurationToSkipTask;
        // The comparison is strict: a level that lasts exactly the threshold gets no skip button.
        // Missing level data also means no skip.
        if (view.skipButton)
            view.skipButton->gameObject().SetActive(task->taskStatusType == TaskStatusType::Active &&
                                                    canSkip);
        // A task that does not count yet is locked only while unstarted. Once it is running or
        // done, it keeps its normal button and can still be claimed.
        const bool locked = task->taskStatusType == TaskStatusType::None && !counts;
        // The action button and the locked button never show together; a claimed task shows
        // neither.
        if (view.actionButton) {
            view.actionButton->gameObject().SetActive(task->taskStatusType != TaskStatusType::Claimed &&
                                                      !locked);
            view.actionButton->SetInteractable(canPress);
        }
        if (view.lockedButton) view.lockedButton->gameObject().SetActive(locked);
        // Only an unstarted task is dimmed. While one task runs, the other open starts turn grey,
        // but a finished task waiting to be claimed keeps its full colour.
        SetStartLook(view, task->taskStatusType != TaskStatusType::None || available);
        if (view.progressSlider) {
            view.progressSlider->gameObject().SetActive(running);
            // A sliver of the bar shows from the start, so a task just begun reads as running.
            const double duration = running ? workTasks_->GetRunDuration(*record) : 0;
            // For a run of 600 seconds the bar starts at 0.1 and stands at 0.6 with 300 seconds
            // left. A duration of zero counts as finished, which avoids a division by zero.
            if (running)
                view.progressSlider->SetValueWithoutNotify(
                    static_cast<float>((duration > 0 ? 1 - remaining / duration : 1) + 0.1));
        }
        // Twice the pay for a video, offered while the job center is not owned and a video or a ticket
        // can be had today.
        const bool offerVideo = task->taskStatusType == TaskStatusType::Completed &&
                                !workTasks_->IsJobOfferPurchased() && workRv_ &&
                                !workRv_->AreRvFeaturesBlocked();
        // Set on every refresh, so the offer goes away as soon as the task is claimed, the job
        // offer is bought or videos become blocked.
        if (view.claimWithRvButton) view.claimWithRvButton->gameObject().SetActive(offerVideo);
        if (view.claimWithRvLabel && offerVideo)
            view.claimWithRvLabel->SetText(
                Fill("work_task_claim_video", std::to_string(level ? level->rvAddMoney : 0)));
    }
    // For a person without work the record is null, which hides the quiz row.
    UpdateQuizView(record);
}

// Shows how far the person is towards the next status. Null work hides the whole block and leaves
// its labels as they were, since they cannot be seen.
void WorkPopupController::UpdateCareer(const people::PersonWorkData* work) {
    if (popup_->selectedPersonCareerProgressRoot)
        popup_->selectedPersonCareerProgressRoot->SetActive(work != nullptr);
    if (work == nullptr) return;
    const WorkStatusSettings& settings = WorkStatusSettings::Instance();
    auto statusName = [&settings](people::WorkStatusType status) {
        // None is turned into an empty string here and never looked up, so a status with no
        // successor shows a blank next level.
        return status == people::WorkStatusType::None ? std::string()
                                                      : settings.GetLocalizedWorkStatus(status);
    };
    const WorkStatusData* step = settings.GetWorkStatusData(work->workStatusType);
    if (popup_->selectedPersonCurrentLevelLabel)
        popup_->selectedPersonCurrentLevelLabel->SetText(statusName(work->workStatusType));
    if (popup_->selectedPersonNextLevelLabel)
        popup_->selectedPersonNextLevelLabel->SetText(step ? statusName(step->nextWorkStatusType)
                                                           : std::string());
    // A rung without a count (the top of the ladder, or faulty tuning) shows an empty bar.
    const float progress =
        step && step->scoreToNextStatusCount > 0
            ? static_cast<float>(work->statusScoreCount) / static_cast<float>(step->scoreToNextStatusCount)
            : 0.0f;
    if (popup_->selectedPersonWorkStatusScoreSlider)
        popup_->selectedPersonWorkStatusScoreSlider->SetValueWithoutNotify(progress);
    // The cast cuts off the fraction: a score of 3 out of 8 gives 0.375, which the slider takes as
    // it is and the label shows as 37%.
    if (popup_->selectedPersonWorkStatusScoreLabel)
        popup_->selectedPersonWorkStatusScoreLabel->SetText(std::to_string(static_cast<int>(progress * 100)) +
                                                            "%");
}

// Decides for both the task rows and the quiz whether something new may start. The same test is
// used for dimming a start and for refusing its press, so look and behaviour match.
bool WorkPopupController::IsPersonAvailable() const {
    // One task at a time, and none while the person is busy with something the player asked for.
    if (workTasks_->HasPersonActiveTask(latestSelectedPersonId_)) return false;
    // A person who cannot be found, or a missing selection controller, counts as available: only a
    // known busy person blocks a start.
    const people::Person* person = household_ ? household_->GetPerson(latestSelectedPersonId_) : nullptr;
    return person == nullptr || personSelection_ == nullptr || !personSelection_->IsPersonBusy(person);
}

// --- the quiz ----------------------------------------------------------------------------------------------

void WorkPopupController::UpdateQuizView(const WorkTaskProcessData* record) {
    WorkTaskView& view = popup_->quizView;
    // The order of the tests matters: the record is read only after it is known to exist, and the
    // quiz is fetched only while it is unlocked and active.
    const events::QuizData* quiz = record && record->tasksInfo && workTasks_->IsQuizUnlocked() &&
                                           record->quizInfo.taskStatusType == QuizStatusType::Active
                                       ? workTasks_->GetQuiz(*record)
                                       : nullptr;
    // quizPlaying_ hides the row while its quiz is being played, even though the refresh timer
    // keeps calling this.
    const bool shown = quiz != nullptr && !quiz->quizQuestionsData.empty() && !quizPlaying_;
    if (view.root) view.root->SetActive(shown);
    if (!shown) return;
    if (view.titleLabel) view.titleLabel->SetText(Text("work_quiz_title"));
    // The amount quoted is the reward for answering all questions. The amount paid in EndQuiz
    // comes from the same table but uses the number of right answers, so it can differ.
    if (view.statusLabel)
        view.statusLabel->SetText(
            Fill("work_quiz_pay", std::to_string(QuizRewards().GetRewardForQuestions(
                                      static_cast<int>(quiz->quizQuestionsData.size())))));
    if (view.actionLabel) view.actionLabel->SetText(Text("work_quiz_play"));
    // A busy person's quiz is pressed all the same: it says why nothing starts.
    if (view.actionButton) view.actionButton->SetInteractable(true);
    SetStartLook(view, IsPersonAvailable());
}

// Rewards are looked up by the current house index on each call, so no amount is kept from another
// house.
const events::HouseRewardData& WorkPopupController::QuizRewards() {
    return events::QuizSettings::Instance().GetRewardData(core::HouseIndexContainer::Instance().HouseIndex());
}

void WorkPopupController::OnQuizPressed() {
    WorkTaskProcessData* record = workTasks_->TryGetWorkTaskProcessData(latestSelectedPersonId_);
    const events::QuizData* quiz = record ? workTasks_->GetQuiz(*record) : nullptr;
    // The row may have been drawn up to a second ago, so the state is checked again before
    // anything starts.
    if (quiz == nullptr || quiz->quizQuestionsData.empty() ||
        record->quizInfo.taskStatusType != QuizStatusType::Active)
        return;
    if (!IsPersonAvailable()) {
        if (popup_->quizView.actionButton)
            ShowBusy(*popup_->quizView.actionButton, popup_->quizView.tooltipPoint);
        return;
    }
    auto* quizPopup = popupManager_->GetPopup<events::QuizPopup>();
    // The popup is checked before the quiz is marked as claimed; the other way round, a missing
    // popup would use up the quiz without showing it.
    if (quizPopup == nullptr) return;
    // The quiz counts as played once it starts: leaving the game during it loses it.
    workTasks_->SetQuizClaimed(*record);
    // Stays set until EndQuiz clears it.
    quizPlaying_ = true;
    popupManager_->ShowPopup(quizPopup);
    AskQuizQuestion(*quiz, 0);
}

// Asks one question and chains to the next from its answer callback, so the quiz advances one
// answer at a time. The callback keeps quiz by reference, so the data must stay in place until the
// last answer. index must be below the question count; OnQuizPressed starts at 0 and has ruled out
// an empty quiz.
void WorkPopupController::AskQuizQuestion(const events::QuizData& quiz, int index) {
    auto* quizPopup = popupManager_->GetPopup<events::QuizPopup>();
    const int count = static_cast<int>(quiz.quizQuestionsData.size());
    if (quizPopup == nullptr) return;
    // A wrong answer ends the quiz with the right answers so far; the last right one ends it with all.
    quizPopup->Initialize(latestSelectedPersonId_, quiz.quizQuestionsData[static_cast<std::size_t>(index)],
                          index, count,
                          [this, alive = std::weak_ptr<bool>(alive_), &quiz, index, count](bool isSuccess) {
                              if (alive.expired()) return;
                              // With five questions, a wrong answer at index 2 ends with 2 right
                              // answers, while a right one at index 4 ends with 5. A wrong first
                              // answer ends with 0.
                              if (isSuccess && index + 1 < count)
                                  AskQuizQuestion(quiz, index + 1);
                              else
                                  EndQuiz(isSuccess ? count : index);
                          });
}

// The playing flag is cleared before the redraw, because UpdateQuizView reads it. The reward is
// looked up and paid for zero right answers too.
void WorkPopupController::EndQuiz(int rightAnswers) {
    quizPlaying_ = false;
    if (auto* quizPopup = popupManager_->GetPopup<events::QuizPopup>()) quizPopup->Hide();
    workTasks_->PayQuiz(QuizRewards().GetRewardForQuestions(rightAnswers));
    UpdateViews();
}

// --- the task presses --------------------------------------------------------------------------------------

void WorkPopupController::OnClaimWithVideoPressed(int row) {
    WorkTaskProcessData* record = workTasks_->TryGetWorkTaskProcessData(latestSelectedPersonId_);
    // The row must still lie inside the current task set, which can be shorter than the number of
    // rows or absent.
    if (record == nullptr || !record->tasksInfo || row >= static_cast<int>(record->tasksInfo->size()) ||
        !workRv_)
        return;
    const TaskInfo task = (*record->tasksInfo)[static_cast<std::size_t>(row)];
    if (task.taskStatusType != TaskStatusType::Completed) return;
    // The person is fixed at the press, so switching tabs during the video still pays the one
    // whose button was used.
    const int personId = latestSelectedPersonId_;
    WorkTaskView& view = popup_->taskViews[static_cast<std::size_t>(row)];
    // The button and the tooltip anchor are held weakly, as the popup's objects may be gone when
    // the video reports a failure.
    platform::WeakRef<platform::Button> button(view.claimWithRvButton);
    platform::WeakRef<platform::Transform> point(view.tooltipPoint);
    // The video may end after the house scene has gone, or after the task was claimed another way.
    workRv_->ProcessRv(
        services::AdsSource::WorkTaskX2,
        [this, alive = std::weak_ptr<bool>(alive_), personId, taskId = task.taskId] {
            if (alive.expired()) return;
            workTasks_->ClaimTaskDoubled(personId, taskId);
            UpdateViews();
        },
        [this, alive = std::weak_ptr<bool>(alive_), button, point](const std::string& reason) {
            if (alive.expired()) return;
            // The failure text is shown at the row that was pressed. If the button or the anchor
            // no longer exists, that part of the answer is left out.
            if (core::UIButtonManager* feedback = core::UIButtonManager::Instance(); feedback && button.Get())
                feedback->OnInvalidClick(*button.Get());
            ShowRowTooltip(reason, point.Get(), kVideoErrorTooltipSeconds);
        });
}

void WorkPopupController::OnSkipPressed(int row) {
    WorkTaskProcessData* record = workTasks_->TryGetWorkTaskProcessData(latestSelectedPersonId_);
    if (record == nullptr || !record->tasksInfo || row >= static_cast<int>(record->tasksInfo->size())) return;
    // Whether the task is still running is left to OpenTimerSkip, which the timer over a working
    // person uses as well.
    OpenTimerSkip(latestSelectedPersonId_, (*record->tasksInfo)[static_cast<std::size_t>(row)].taskId);
}

// Offers to end a running task early. personId need not be the person selected in the work popup,
// which may not even be open; the closing UpdateViews copes with both cases.
void WorkPopupController::OpenTimerSkip(int personId, int taskId) {
    WorkTaskProcessData* record = workTasks_->TryGetWorkTaskProcessData(personId);
    const TaskInfo* task = record ? record->FindTask(taskId) : nullptr;
    // Only a running task with a positive run length gets through, since that length is handed to
    // the popup as the total time.
    if (task == nullptr || task->taskStatusType != TaskStatusType::Active ||
        workTasks_->GetRunDuration(*record) <= 0)
        return;
    auto* skip = popupManager_->GetPopup<ui::TimerSkipPopup>();
    if (skip == nullptr) return;
    // Both ways pay only while the task still runs: it may have ended while the popup was open.
    // The video may end after the house scene has gone: then nothing is claimed.
    auto skipAndClaim = [this, alive = std::weak_ptr<bool>(alive_), personId, taskId] {
        if (alive.expired()) return;
        // The record is looked up afresh from the ids and not captured, because the task set may
        // have changed while the popup or the video was open.
        WorkTaskProcessData* current = workTasks_->TryGetWorkTaskProcessData(personId);
        const TaskInfo* running = current ? current->FindTask(taskId) : nullptr;
        if (running == nullptr || running->taskStatusType != TaskStatusType::Active) return;
        workTasks_->SkipAndClaimTask(personId, taskId);
        UpdateViews();
    };
    popupManager_->ShowPopup(skip);
    // The popup receives the same closure for both ways of skipping, directly and after a video,
    // so both repeat the running check. Whether a video can be had is read once, at this moment.
    skip->Init(
        std::make_shared<WorkTaskTimerAdapter>(*workTasks_, personId),
        platform::TimeSpan::FromSeconds(workTasks_->GetRunDuration(*record)),
        [this, skipAndClaim] {
            if (workRv_) workRv_->ProcessRv(services::AdsSource::WorkTaskSkip, skipAndClaim);
        },
        skipAndClaim, workRv_ && workRv_->CanShowWorkRvs().Value(), core::HardCurrencySource::WorkSkip);
}

// One button serves two steps, chosen by the task's status: an unstarted task is started, a
// completed one is claimed. Any other status only leads to a redraw.
void WorkPopupController::OnTaskPressed(int row) {
    WorkTaskProcessData* record = workTasks_->TryGetWorkTaskProcessData(latestSelectedPersonId_);
    if (record == nullptr || !record->tasksInfo || row >= static_cast<int>(record->tasksInfo->size())) return;
    // The task is copied, so its id and status stay valid while the calls below change the record.
    const TaskInfo task = (*record->tasksInfo)[static_cast<std::size_t>(row)];
    WorkTaskView& view = popup_->taskViews[static_cast<std::size_t>(row)];
    // Being busy blocks only a start. Finished work can be claimed whatever the person is doing.
    if (task.taskStatusType == TaskStatusType::None && !IsPersonAvailable()) {
        if (view.actionButton) ShowBusy(*view.actionButton, view.tooltipPoint);
        return;
    }
    if (task.taskStatusType == TaskStatusType::None)
        workTasks_->SetPersonActiveWorkTask(*record, task.taskId);
    else if (task.taskStatusType == TaskStatusType::Completed)
        workTasks_->ClaimTask(latestSelectedPersonId_, task.taskId);
    UpdateViews();
}

// A locked row does not just refuse: it explains itself in a short tooltip at its own anchor and
// then brings up the job offer in the popup.
void WorkPopupController::OnLockedPressed(int row) {
    WorkTaskView& view = popup_->taskViews[static_cast<std::size_t>(row)];
    if (core::UIButtonManager* feedback = core::UIButtonManager::Instance(); feedback && view.lockedButton)
        feedback->OnClick(*view.lockedButton);
    ShowRowTooltip(Text(premiumOfferTooltipString.c_str()), view.lockedTooltipPoint, kLockedTooltipSeconds);
    popup_->ShowLockedJobOffer();
}

void WorkPopupController::OnLockedTabPressed() {
    if (popup_ == nullptr || popup_->LockedTabButton == nullptr) return;
    // The tooltip may be shown after the button feedback, so the popup is held weakly and looked
    // up again at that point.
    platform::WeakRef<WorkPopup> popup(popup_);
    auto show = [popup] {
        WorkPopup* shown = popup.Get();
        if (shown && shown->TooltipRoot) shown->ShowLockedTabTooltip(*shown->TooltipRoot);
    };
    if (core::UIButtonManager* feedback = core::UIButtonManager::Instance())
        feedback->OnClick(*popup_->LockedTabButton, show);
    else
        show();
}

// --- tooltips ----------------------------------------------------------------------------------------------

void WorkPopupController::ShowBusy(platform::Button& button, platform::Transform* point) {
    // The feedback for a refused press is optional; the tooltip with the reason is shown with or
    // without it.
    if (core::UIButtonManager* feedback = core::UIButtonManager::Instance()) feedback->OnInvalidClick(button);
    ShowRowTooltip(Text("tooltips_tutorial_person_busy"), point, kBusyTooltipSeconds);
}

void WorkPopupController::ShowRowTooltip(const std::string& text, platform::Transform* point, float seconds) {
    ui::UIToolTipView* tooltip = popup_ ? popup_->TooltipRoot : nullptr;
    // Callers may pass a null anchor, as the video failure does when its row is gone; then no
    // tooltip appears.
    if (tooltip == nullptr || point == nullptr) return;
    tooltip->ShowToolTip(text, point, false, ui::UIToolTipView::DirectionType::Down, nullptr, seconds, false);
}

}  // namespace hw::work
