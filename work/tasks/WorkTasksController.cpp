/*
 * Takes each person through a cycle: draw four tasks and a quiz, run a task against the clock,
 * complete it, pay the claim, then wait for the next set. records_ is the saved state; runs_ holds
 * the tasks now being timed, tied to it by person and task id, and is rebuilt on load. Remaining
 * time comes from the stored start instant, so tasks go on while the game is closed. Setup must
 * come first: it loads the records, resumes the runs and subscribes Tick.
 */
#include "work/tasks/WorkTasksController.h"

#include <algorithm>
#include <limits>

#include "core/time/TimeProviderRegistry.h"
#include "events/quiz/QuizSettings.h"
#include "people/records/PersonWorkData.h"
#include "platform/runtime/DeviceClock.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Observables.h"
#include "platform/runtime/Preferences.h"
#include "platform/runtime/Random.h"
#include "work/tasks/WorkStatusSettings.h"
#include "work/tasks/WorkTasksContainer.h"

namespace hw::work {

using people::WorkStatusType;
using platform::DateTime;

namespace {

constexpr int kWorkTypeLookingForWork = 1;
// The place of the Pro task in a set. It holds because GetOrCreateTasksProcessData adds the tasks
// in level order.
constexpr std::size_t kProTaskIndex = 3;

// The badge counts tasks that ask something of the player: ready to take, or waiting for a claim.
// Running and paid tasks do not count.
bool IsCounted(TaskStatusType status) {
    return status == TaskStatusType::None || status == TaskStatusType::Completed;
}

}  // namespace

// --- setup -------------------------------------------------------------------------------------------------

WorkTasksController::WorkTasksController(std::shared_ptr<IWorkTasksEnvironment> environment,
                                         GrantMoney grantMoney, ReportTask reportTask)
    : environment_(std::move(environment)),
      grantMoney_(std::move(grantMoney)),
      reportTask_(std::move(reportTask)) {
    instance_ = this;
    Publish(this);
}

// The frame tick and the leave handler capture this, so they are disposed first. The runs are
// dropped without End, so their timers just go away.
WorkTasksController::~WorkTasksController() {
    frameTick_.Dispose();
    peopleLeaving_.Dispose();
    runs_.clear();
    // A newer controller may have put itself in instance_ by now; then it stays.
    if (instance_ == this) instance_ = nullptr;
    Withdraw(this);
}

DateTime WorkTasksController::LocalNow() const {
    return core::TimeProviderRegistry::Provider()->UtcNow().ToLocalTime(
        platform::DeviceClock::Current().LocalOffset());
}

// Can be called again: records and runs are replaced from the preferences, and the old
// subscriptions are disposed before new ones are made.
void WorkTasksController::Setup() {
    analytics_.Initialize();
    notificationsCount_.SetValue(0);
    auto& prefs = platform::Preferences::Current();
    records_.clear();
    runs_.clear();
    if (prefs.HasKey(kPrefsKey))
        if (auto loaded = ReadWorkTasksData(prefs.GetString(kPrefsKey))) records_ = std::move(*loaded);
    // Set before the loop, because HasPersonActiveTask and DoesPersonHaveCompletedTask answer
    // false without it, also to a completion handler called from the loop.
    isSetup_ = true;
    // Tasks whose time passed while the game was closed are done now; the others run on.
    for (WorkTaskProcessData& record : records_) {
        if (!record.tasksInfo) continue;
        for (TaskInfo& task : *record.tasksInfo) {
            if (task.taskStatusType != TaskStatusType::Active) continue;
            const TaskLevelTypeData* level = GetTaskLevelData(record, task.taskId);
            // Without level data the duration is 0, so the task is completed instead of staying
            // active for good.
            const double duration =
                level ? level->GetDuration(static_cast<int>(environment_->HousePeopleIds().size())) : 0;
            const double elapsed = (LocalNow() - record.activeTaskStartDateTime).TotalSeconds();
            // A 600 second task in a one-person house lasts 300; started 400 seconds ago, it has
            // -100 left and is completed here.
            if (duration - elapsed <= 0) {
                task.taskStatusType = TaskStatusType::Completed;
                onWorkTaskCompleted_.Invoke({record.personId, task.taskId});
            } else {
                SetPersonDoWorkTask(record, task.taskId);
            }
            // A record has a single start instant, so only one active task of a set can be timed.
            break;
        }
    }
    peopleLeaving_.Dispose();
    peopleLeaving_ = environment_->OnPersonLeftHouse([this](int personId) { OnPersonLeftHouse(personId); });
    frameTick_.Dispose();
    frameTick_ = platform::Observables::EveryLateUpdate().Subscribe([this](std::int64_t) { Tick(); });
    // Comes last so that the badge includes the tasks completed in the loop, which does not go
    // through CompleteTask.
    RefreshNotificationsCount();
}

// Forgets the saved and the loaded work together. The subscriptions stay; Tick then finds no runs.
void WorkTasksController::SetupLose() {
    platform::Preferences::Current().DeleteKey(kPrefsKey);
    records_.clear();
    runs_.clear();
}

// --- queries -----------------------------------------------------------------------------------------------

WorkTaskProcessData* WorkTasksController::FindRecord(int personId) {
    for (WorkTaskProcessData& record : records_)
        if (record.personId == personId) return &record;
    return nullptr;
}

const WorkTaskProcessData* WorkTasksController::FindRecord(int personId) const {
    return const_cast<WorkTasksController*>(this)->FindRecord(personId);
}

// Looking for work and the numbers below it are not jobs; a person the store does not know has
// none either.
bool WorkTasksController::HasPersonWork(int personId) const {
    const people::PersonWorkData* work = environment_->GetWorkData(personId);
    return work != nullptr && static_cast<int>(work->workType) > kWorkTypeLookingForWork;
}

bool WorkTasksController::HasPersonActiveTask(int personId) const {
    if (!isSetup_) return false;
    const WorkTaskProcessData* record = FindRecord(personId);
    if (record == nullptr || !record->tasksInfo) return false;
    return std::any_of(record->tasksInfo->begin(), record->tasksInfo->end(),
                       [](const TaskInfo& t) { return t.taskStatusType == TaskStatusType::Active; });
}

bool WorkTasksController::HasPersonActiveTask(const people::Person* person) const {
    return person != nullptr && HasPersonActiveTask(environment_->PersonIdOf(person));
}

bool WorkTasksController::DoesPersonHaveCompletedTask(int personId) const {
    if (!isSetup_) return false;
    const WorkTaskProcessData* record = FindRecord(personId);
    if (record == nullptr || !record->tasksInfo) return false;
    return std::any_of(record->tasksInfo->begin(), record->tasksInfo->end(),
                       [](const TaskInfo& t) { return t.taskStatusType == TaskStatusType::Completed; });
}

// True while the wait lasts. With a delay of 60 seconds, a set finished 45 seconds ago gives 15
// and true; one finished 75 seconds ago gives -15 and false. lastCompleteDateTime is kept when a
// new set is drawn, so the answer has meaning only while tasksInfo is absent.
bool WorkTasksController::TryGetTimeToNextTasks(int personId, double& remainDuration) const {
    const WorkTaskProcessData* record = FindRecord(personId);
    if (record == nullptr) {
        remainDuration = 0;
        return false;
    }
    const WorkTasksContainer* settings = GetWorkTasksSettings(record);
    const double delay = settings ? settings->GetHouseTasksData().secondsDelayToNewTasks : 0;
    remainDuration = delay - (LocalNow() - record->lastCompleteDateTime).TotalSeconds();
    return remainDuration >= 0;
}

// Tells only of a person who has finished a set before. Someone with no record yet gets false, and
// GetPersonTasksCount treats that case by itself.
bool WorkTasksController::IsPersonReadyToNewTasks(int personId) const {
    const WorkTaskProcessData* record = FindRecord(personId);
    double remain = 0;
    return record != nullptr && !record->tasksInfo && !TryGetTimeToNextTasks(personId, remain);
}

// Without the job offer the Pro task neither shows in the badge nor holds back the end of the set.
bool WorkTasksController::IsCountingTask(const WorkTaskProcessData&, std::size_t index) const {
    return index != kProTaskIndex || environment_->IsJobOfferPurchased();
}

int WorkTasksController::GetPersonTasksCount(int personId) const {
    const int offer = environment_->IsJobOfferPurchased() ? 1 : 0;
    const int quiz = environment_->IsQuizUnlocked() ? 1 : 0;
    const WorkTaskProcessData* record = FindRecord(personId);
    // The next set is not drawn yet, so the count is what it will bring: three tasks, plus one for
    // the offer and one for the quiz, 5 with both. A person with neither a record nor a job gives
    // 0.
    if (record == nullptr || IsPersonReadyToNewTasks(personId))
        return record != nullptr || HasPersonWork(personId) ? 3 + offer + quiz : 0;
    // Still waiting for the next set: nothing to do for this person.
    if (!record->tasksInfo) return 0;
    int count = 0;
    for (std::size_t i = 0; i < record->tasksInfo->size(); ++i)
        if (IsCountingTask(*record, i) && IsCounted((*record->tasksInfo)[i].taskStatusType)) ++count;
    if (quiz == 1 && record->quizInfo.taskStatusType == QuizStatusType::Active) ++count;
    return count;
}

WorkTaskProcessData* WorkTasksController::TryGetWorkTaskProcessData(int personId) {
    return FindRecord(personId);
}

const WorkTasksContainer* WorkTasksController::GetWorkTasksSettings(int houseIndex) const {
    return environment_->GetWorkTasksSettings(houseIndex);
}

// A started task keeps the tuning of the house it began in, even when another house is current. No
// record means the current house.
const WorkTasksContainer* WorkTasksController::GetWorkTasksSettings(const WorkTaskProcessData* record) const {
    return GetWorkTasksSettings(record ? record->houseIndexStartedTaskIn : -1);
}

// Joins the record's house with the person's present work type. The result is nullptr when the
// person or the tuning is unknown, or when that house has no entry for the job.
const WorkTasksData* WorkTasksController::GetJobData(const WorkTaskProcessData* record, int personId) const {
    const WorkTasksContainer* settings = GetWorkTasksSettings(record);
    const people::PersonWorkData* work = environment_->GetWorkData(personId);
    if (settings == nullptr || work == nullptr) return nullptr;
    return settings->GetWorkTasksData(work->workType);
}

const TaskLevelTypeData* WorkTasksController::GetTaskLevelData(const WorkTaskProcessData& record,
                                                               int taskId) const {
    const WorkTasksData* job = GetJobData(&record, record.personId);
    if (job == nullptr) return nullptr;
    const std::optional<TaskLevelType> level = job->GetLevelById(taskId);
    if (!level) return nullptr;
    // GetJobData has already found these settings for the same record, hence no second null test.
    return GetWorkTasksSettings(&record)->GetHouseTasksData().GetLevelData(*level);
}

std::string WorkTasksController::GetTaskText(const WorkTaskProcessData& record, int taskId) const {
    const WorkTasksData* job = GetJobData(&record, record.personId);
    const platform::LocalizedString* text = nullptr;
    if (job == nullptr || job->GetTaskDataWithTextById(taskId, &text) == nullptr || text == nullptr)
        return {};
    return text->GetLocalizedString();
}

// Uses the duration stored in the run, not the tuning, which may answer differently once the
// household size has changed. Without a run the result is 0, the same as for a task whose time is
// up.
double WorkTasksController::GetRemainingSeconds(const WorkTaskProcessData& record) const {
    for (const Run& run : runs_)
        if (run.personId == record.personId)
            return std::max(0.0, run.duration - (LocalNow() - record.activeTaskStartDateTime).TotalSeconds());
    return 0;
}

double WorkTasksController::GetRunDuration(const WorkTaskProcessData& record) const {
    for (const Run& run : runs_)
        if (run.personId == record.personId) return run.duration;
    return 0;
}

// --- the sets and their runs -------------------------------------------------------------------------------

WorkTaskProcessData* WorkTasksController::GetOrCreateTasksProcessData(int personId) {
    WorkTaskProcessData* record = FindRecord(personId);
    if (record != nullptr) {
        // A full set with a quiz is kept as it is. A set of another size, or one without a quiz
        // index, falls through and is drawn anew.
        if (record->tasksInfo && record->tasksInfo->size() == kTaskLevelCount &&
            record->quizInfo.quizIndex >= 0)
            return record;
        // The wait is not over, so the caller gets a record without tasksInfo.
        if (!record->tasksInfo && !IsPersonReadyToNewTasks(personId)) return record;
    }
    const WorkTasksData* job = GetJobData(record, personId);
    if (job == nullptr) {
        platform::Log::Warning("no work tasks data for person " + std::to_string(personId));
        // This is nullptr for a person who had no record, so callers must test the result.
        return record;
    }
    std::vector<TaskInfo> tasks;
    for (int i = 0; i < kTaskLevelCount; ++i)
        tasks.push_back({job->GetTaskId(static_cast<TaskLevelType>(i)), TaskStatusType::None});
    const people::PersonWorkData* work = environment_->GetWorkData(personId);
    const int quizCount = environment_->QuizCount(work ? static_cast<int>(work->workType) : 0);
    if (record != nullptr && record->quizInfo.lastQuizIndex >= 0) {
        // Never the previous set's quiz while another one exists; the index is into the full list.
        const int last = record->quizInfo.lastQuizIndex;
        // The draw leaves out the last quiz by shifting. With 5 quizzes and last 2, it gives 0 to
        // 3; 0 and 1 stay, while 2 and 3 become 3 and 4. If last lies beyond a list that has
        // become shorter, nothing is left out.
        const int others = quizCount - (last < quizCount ? 1 : 0);
        // With a single quiz there is no other to draw, and 0 repeats it.
        int index = 0;
        if (others > 0) {
            index = platform::Random::Range(0, others);
            if (last < quizCount && index >= last) ++index;
        }
        record->quizInfo.quizIndex = index;
        record->quizInfo.taskStatusType = QuizStatusType::Active;
    } else {
        const QuizInfo quiz{-1, platform::Random::Range(0, std::max(quizCount, 0)), QuizStatusType::Active};
        if (record != nullptr) {
            record->quizInfo = quiz;
        } else {
            WorkTaskProcessData created;
            created.personId = personId;
            created.quizInfo = quiz;
            // The house index stays -1, so the current house's tuning applies until a task is
            // started.
            records_.push_back(std::move(created));
            record = &records_.back();
        }
    }
    record->tasksInfo = std::move(tasks);
    RefreshNotificationsCount();
    Save();
    onNewTasksCreated_.Invoke();
    // A handler of the event may have changed records_, so the record is looked up again.
    return FindRecord(personId);
}

void WorkTasksController::SetPersonActiveWorkTask(WorkTaskProcessData& record, int taskId) {
    TaskInfo* task = record.FindTask(taskId);
    if (task == nullptr) {
        platform::Log::Warning("no task info");
        return;
    }
    const int personId = record.personId;
    onWorkTaskStarted_.Invoke();
    onWorkTaskStartedData_.Invoke({personId, taskId});
    RecordStartTaskAnalytics(record, taskId);
    // The start instant and the house must be in the record before SetPersonDoWorkTask, which
    // works out the remaining time from the one and the duration from the other.
    record.activeTaskStartDateTime = LocalNow();
    record.houseIndexStartedTaskIn = environment_->CurrentHouseIndex();
    SetPersonDoWorkTask(record, taskId);
    // Must be set before the next Tick, which ends a run whose task is not active.
    task->taskStatusType = TaskStatusType::Active;
    Save();
}

// Starts the timing and the display of a task, both for a new one and for one resumed by Setup. It
// leaves the status and the save to the caller.
void WorkTasksController::SetPersonDoWorkTask(WorkTaskProcessData& record, int taskId) {
    if (!environment_->IsPersonInHouse(record.personId)) {
        platform::Log::Warning("no person");
        return;
    }
    // Keeps to one run per person. The old one goes without End, so the person does not play the
    // leaving animation just before starting again.
    EraseRun(record.personId, false);
    const TaskLevelTypeData* level = GetTaskLevelData(record, taskId);
    const int people = static_cast<int>(environment_->HousePeopleIds().size());
    // The duration is fixed here: if a second person joins a one-person house later, the running
    // task keeps its halved time.
    Run run{record.personId, taskId, level ? level->GetDuration(people) : 0.0, nullptr};
    const WorkTasksData* job = GetJobData(&record, record.personId);
    WorkTaskRunSetup setup;
    setup.personId = record.personId;
    setup.workType = job ? job->WorkType : core::WorkType::None;
    setup.animation = job ? job->PersonAnimationType : 0;
    setup.duration = run.duration;
    // For a new task this is about the whole duration; a 300 second task resumed 100 seconds after
    // its start gets 200.
    setup.remaining = run.duration - (LocalNow() - record.activeTaskStartDateTime).TotalSeconds();
    // Captures ids and not the record, which may be gone when the button is pressed. The handler
    // is read at the press, so it can be set after the run has started.
    setup.onSkip = [this, personId = record.personId, taskId] {
        if (timerSkipHandler_) timerSkipHandler_(personId, taskId);
    };
    // May be nullptr when nothing can be shown; the run is added all the same, so the task is
    // still timed and completed.
    run.shown = environment_->StartRun(setup);
    runs_.push_back(std::move(run));
}

// With end true the person leaves the spot happily; with false the display is just destroyed. Does
// nothing for a person without a run.
void WorkTasksController::EraseRun(int personId, bool end) {
    for (auto it = runs_.begin(); it != runs_.end(); ++it) {
        if (it->personId != personId) continue;
        // Taken out of runs_ before End is called, so code reached from End no longer finds this
        // run.
        std::unique_ptr<IWorkTaskRun> shown = std::move(it->shown);
        runs_.erase(it);
        if (shown && end) shown->End();
        return;
    }
}

const events::QuizData* WorkTasksController::GetQuiz(const WorkTaskProcessData& record) const {
    const people::PersonWorkData* work = environment_->GetWorkData(record.personId);
    if (work == nullptr || record.quizInfo.quizIndex < 0) return nullptr;
    const events::QuizQuestionsGroupContainer* group =
        events::QuizSettings::Instance().GetQuizGroupContainer(work->workType);
    // The index comes from the save and the quiz list from settings, so the list may have become
    // shorter since the draw.
    if (group == nullptr || record.quizInfo.quizIndex >= static_cast<int>(group->quizDatas.size()))
        return nullptr;
    return &group->quizDatas[static_cast<std::size_t>(record.quizInfo.quizIndex)];
}

void WorkTasksController::GiveTaskTimerFeedBack(const people::Person* person) {
    if (person == nullptr) return;
    const int personId = environment_->PersonIdOf(person);
    if (!HasPersonActiveTask(personId)) return;
    for (Run& run : runs_)
        if (run.personId == personId && run.shown) run.shown->GiveTimerFeedBack();
}

// Also nullptr for a run that has no display. The run owns the object, so the pointer must not be
// kept past the run's end.
const IWorkTaskRun* WorkTasksController::GetRun(int personId) const {
    for (const Run& run : runs_)
        if (run.personId == personId) return run.shown.get();
    return nullptr;
}

// --- the clock ---------------------------------------------------------------------------------------------

void WorkTasksController::Tick() {
    // Runs are few (one per working person); the index loop survives a completion that ends a run.
    for (std::size_t i = 0; i < runs_.size();) {
        Run& run = runs_[i];
        WorkTaskProcessData* record = FindRecord(run.personId);
        TaskInfo* task = record ? record->FindTask(run.taskId) : nullptr;
        // The record was removed, the set was finished or the task was claimed while the run was
        // still listed.
        if (task == nullptr || task->taskStatusType != TaskStatusType::Active) {
            // Erasing moves the next run to place i, so i is not advanced.
            EraseRun(run.personId, true);
            continue;
        }
        const double remaining = run.duration - (LocalNow() - record->activeTaskStartDateTime).TotalSeconds();
        if (remaining > 0) {
            if (run.shown) run.shown->Refresh(run.duration, remaining);
            ++i;
            continue;
        }
        // The run goes first: a completion handler may start another task for this person, and
        // erasing afterwards would remove the new run. The reference run is dead from here, while
        // record and task live in records_.
        EraseRun(run.personId, true);
        CompleteTask(*record, *task);
    }
}

// --- completing and claiming -------------------------------------------------------------------------------

void WorkTasksController::CompleteTask(WorkTaskProcessData& record, TaskInfo& task) {
    // Changed before the event, so handlers already see the task as completed.
    task.taskStatusType = TaskStatusType::Completed;
    onWorkTaskCompleted_.Invoke({record.personId, task.taskId});
    RefreshNotificationsCount();
    Save();
}

// Needs a record with a set. SetClaimed passes the task it is about to mark, which is thus taken
// as claimed already.
bool WorkTasksController::AreCountingTasksClaimed(const WorkTaskProcessData& record, int exceptTaskId) const {
    for (std::size_t i = 0; i < record.tasksInfo->size(); ++i) {
        const TaskInfo& task = (*record.tasksInfo)[i];
        if (!IsCountingTask(record, i) || task.taskId == exceptTaskId) continue;
        if (task.taskStatusType != TaskStatusType::Claimed) return false;
    }
    return true;
}

// Starts the wait for the next set. The quiz index moves to lastQuizIndex so that the next draw
// can avoid it: quiz 2 leaves {2, -1, None}. Pointers to the set's tasks are dead afterwards.
void WorkTasksController::FinishSet(WorkTaskProcessData& record) {
    record.tasksInfo.reset();
    record.lastCompleteDateTime = LocalNow();
    record.quizInfo = {record.quizInfo.quizIndex, -1, QuizStatusType::None};
}

void WorkTasksController::SetClaimed(WorkTaskProcessData& record, int taskId) {
    if (!record.tasksInfo) return;
    if (record.FindTask(taskId) == nullptr) {
        platform::Log::Warning("no task info");
        return;
    }
    // A locked quiz cannot be played, so it must not hold the set open.
    const bool quizDone =
        !environment_->IsQuizUnlocked() || record.quizInfo.taskStatusType == QuizStatusType::Claimed;
    if (quizDone && AreCountingTasksClaimed(record, taskId)) FinishSet(record);
    // Searched again because FinishSet may have dropped the set; then there is nothing left to
    // mark.
    if (TaskInfo* task = record.FindTask(taskId)) task->taskStatusType = TaskStatusType::Claimed;
    Save();
    RefreshNotificationsCount();
}

void WorkTasksController::SetQuizClaimed(WorkTaskProcessData& record) {
    // The quiz can be the last thing claimed, and then it closes the set. The smallest int stands
    // for no exception, so each counting task must really be claimed.
    if (record.tasksInfo && AreCountingTasksClaimed(record, std::numeric_limits<int>::min())) {
        FinishSet(record);
        record.quizInfo.taskStatusType = QuizStatusType::None;
    } else {
        record.quizInfo.taskStatusType = QuizStatusType::Claimed;
    }
    Save();
    RefreshNotificationsCount();
}

void WorkTasksController::ClaimTask(int personId, int taskId) {
    Claim(personId, taskId, TaskStatusType::Completed, "job_claim");
}

// The factor comes on top of the job offer: a task paying 100 gives 200 with the offer and 400
// here.
void WorkTasksController::ClaimTaskDoubled(int personId, int taskId) {
    Claim(personId, taskId, TaskStatusType::Completed, "job_claim_rv", 2);
}

void WorkTasksController::PayQuiz(std::int32_t money) {
    if (grantMoney_ && money > 0) grantMoney_("job_quiz", money);
}

// Takes a running task straight to claimed, without the completed status in between.
void WorkTasksController::SkipAndClaimTask(int personId, int taskId) {
    Claim(personId, taskId, TaskStatusType::Active, "job_skip_rv");
}

void WorkTasksController::Claim(int personId, int taskId, TaskStatusType from, const char* placement,
                                int multiplier) {
    WorkTaskProcessData* record = FindRecord(personId);
    TaskInfo* task = record ? record->FindTask(taskId) : nullptr;
    // The status test makes a repeated claim do nothing, since the first one has changed the
    // status or dropped the set.
    if (task == nullptr || task->taskStatusType != from) return;
    const TaskLevelTypeData* level = GetTaskLevelData(*record, taskId);
    const std::int32_t money = level ? level->GetAddMoney(environment_->IsJobOfferPurchased()) : 0;
    RecordClaimAnalytics(*record, taskId, money);
    // May finish the set, so task must not be used below this line.
    SetClaimed(*record, taskId);
    // Tests from and not the task's status, which SetClaimed has just changed.
    if (from == TaskStatusType::Active) SkipActiveTask(*record, taskId);
    DoCharacterWorkStatusProgress(personId);
    if (grantMoney_ && money > 0) grantMoney_(placement, money * multiplier);
}

// Moves the start to the minimum date, so the next Tick finds no time left and completes the task
// in the usual way. Until then it stays active.
void WorkTasksController::FinishRunAtOnce(int personId, int taskId) {
    WorkTaskProcessData* record = FindRecord(personId);
    const TaskInfo* task = record ? record->FindTask(taskId) : nullptr;
    if (task == nullptr || task->taskStatusType != TaskStatusType::Active) return;
    record->activeTaskStartDateTime = DateTime::MinValue();
    record->houseIndexStartedTaskIn = -1;
    Save();
}

// Follows SetClaimed, which may have dropped the set, so it works from the ids alone. Completion
// is announced as for a task that ran its full time.
void WorkTasksController::SkipActiveTask(WorkTaskProcessData& record, int taskId) {
    const int personId = record.personId;
    onWorkTaskCompleted_.Invoke({personId, taskId});
    RefreshNotificationsCount();
    Save();
    EraseRun(personId, true);
}

// --- careers and people leaving ----------------------------------------------------------------------------

void WorkTasksController::DoCharacterWorkStatusProgress(int personId) {
    people::PersonWorkData* work = environment_->GetWorkData(personId);
    if (work == nullptr) return;
    const WorkStatusData* rung = WorkStatusSettings::Instance().GetWorkStatusData(work->workStatusType);
    // At the top rung, or for a status the ladder does not hold, no score is counted and nothing
    // is stored.
    if (rung == nullptr || rung->nextWorkStatusType == WorkStatusType::None) return;
    // With 5 tasks needed and a score of 4, this claim raises the status and the score starts
    // again at 0.
    if (++work->statusScoreCount >= rung->scoreToNextStatusCount) {
        work->workStatusType = rung->nextWorkStatusType;
        work->statusScoreCount = 0;
    }
    environment_->SavePerson(personId);
}

void WorkTasksController::RemovePersonJob(int personId) {
    people::PersonWorkData* work = environment_->GetWorkData(personId);
    if (work == nullptr) {
        platform::Log::Warning("no person");
        return;
    }
    *work = {core::WorkType::LookingForWork, 0, WorkStatusType::None, 0};
    // Stored before the event, so handlers find the person already without a job.
    environment_->SavePerson(personId);
    onPersonLoseJob_.Invoke(personId);
    EraseRun(personId, true);
    const bool hadRecord = FindRecord(personId) != nullptr;
    records_.erase(std::remove_if(records_.begin(), records_.end(),
                                  [&](const WorkTaskProcessData& r) { return r.personId == personId; }),
                   records_.end());
    if (!hadRecord) return;
    Save();
    RefreshNotificationsCount();
}

// The person is gone, so the run is dropped without End. Only the task record is removed; the job
// in the person store is not touched.
void WorkTasksController::OnPersonLeftHouse(int personId) {
    EraseRun(personId, false);
    const auto removed =
        std::erase_if(records_, [&](const WorkTaskProcessData& r) { return r.personId == personId; });
    if (removed > 0) Save();
    // Runs even when no record was removed, because a working person without a record also adds to
    // the count.
    RefreshNotificationsCount();
}

// --- the badge, analytics and the save ---------------------------------------------------------------------

void WorkTasksController::RefreshNotificationsCount() {
    // Until careers are unlocked the badge keeps the value it has, 0 after Setup.
    if (!environment_->IsWorkCareerUnlocked()) return;
    int sum = 0;
    // Adds up the present household: two people with 5 and 2 open items show 7.
    for (int personId : environment_->HousePeopleIds()) sum += GetPersonTasksCount(personId);
    notificationsCount_.SetValue(sum);
}

void WorkTasksController::SendTaskEvent(const WorkTaskProcessData& record, int taskId, const char* status) {
    const people::PersonWorkData* work = environment_->GetWorkData(record.personId);
    const WorkTasksData* job = GetJobData(&record, record.personId);
    const std::optional<TaskLevelType> level = job ? job->GetLevelById(taskId) : std::nullopt;
    // Without a work record or a known level there is nothing to report, and the event is left
    // out.
    if (work == nullptr || !level) return;
    if (reportTask_)
        reportTask_(environment_->CurrentHouseIndex(), *level, work->workStatusType,
                    analytics_.GetCompletedTaskLevelTypesCount(*level), status, analytics_.GetSumMoney());
}

void WorkTasksController::RecordStartTaskAnalytics(const WorkTaskProcessData& record, int taskId) {
    SendTaskEvent(record, taskId, "start");
}

void WorkTasksController::RecordClaimAnalytics(const WorkTaskProcessData& record, int taskId,
                                               std::int32_t money) {
    if (environment_->GetWorkData(record.personId) == nullptr) return;
    const WorkTasksData* job = GetJobData(&record, record.personId);
    const std::optional<TaskLevelType> level = job ? job->GetLevelById(taskId) : std::nullopt;
    if (!level) return;
    // Added before the event is sent, so the count and the sum it reports include this task.
    analytics_.AddMoneyAndCompleteTask(*level, money);
    SendTaskEvent(record, taskId, "collect");
}

// Writes the whole list each time, so a removed person disappears from the save too.
void WorkTasksController::Save() const {
    platform::Preferences::Current().SetString(kPrefsKey, WriteWorkTasksData(records_));
}

}  // namespace hw::work
