#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "life/interaction/IPersonWorkTasks.h"
#include "people/types/WorkStatusType.h"
#include "platform/engine/EngineEvent.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/ReactiveProperty.h"
#include "platform/runtime/Subscription.h"
#include "work/tasks/AnalyticsWorkTasks.h"
#include "work/tasks/IWorkTasksEnvironment.h"
#include "work/tasks/WorkTaskProcessData.h"

namespace hw::events {
struct QuizData;
}

namespace hw::work {

struct TaskLevelTypeData;
struct WorkTasksData;

struct WorkTaskEventData {
    int PersonId = 0;
    int TaskId = 0;
};

// The working people's task sets ("WorkTasksData"): four tasks of rising level and a quiz per person. A
// task runs in real time from its start; once it is done it is claimed for money and a career step. When
// every counting task and the quiz are claimed the set is finished, and the next one is drawn after the
// house's delay. One per house scene, set up outside rent visits.
class WorkTasksController final : public life::IPersonWorkTasks {
  public:
    static constexpr const char* kPrefsKey = "WorkTasksData";

    // Money grants go through this (placement, amount); the game passes the money controller's.
    using GrantMoney = std::function<void(const char* placement, std::int32_t amount)>;
    // "job_task": house index, level, career status, count, status, money so far.
    using ReportTask = std::function<void(int houseIndex, TaskLevelType level, people::WorkStatusType status,
                                          int count, const char* taskStatus, std::int32_t sumMoney)>;

    WorkTasksController(std::shared_ptr<IWorkTasksEnvironment> environment, GrantMoney grantMoney,
                        ReportTask reportTask);
    ~WorkTasksController() override;
    WorkTasksController(const WorkTasksController&) = delete;
    WorkTasksController& operator=(const WorkTasksController&) = delete;

    // Absent outside a house scene.
    static WorkTasksController* Instance() { return instance_; }

    // Loads the records and the totals, then completes the tasks whose time passed while the game was
    // closed and resumes the others; from then on running tasks are checked after every frame.
    void Setup();
    void SetupLose();

    // Queries.
    bool HasPersonWork(int personId) const;
    bool HasPersonActiveTask(int personId) const;
    bool HasPersonActiveTask(const people::Person* person) const override;
    bool DoesPersonHaveCompletedTask(int personId) const;
    bool TryGetTimeToNextTasks(int personId, double& remainDuration) const;
    bool IsPersonReadyToNewTasks(int personId) const;
    int GetPersonTasksCount(int personId) const;
    WorkTaskProcessData* TryGetWorkTaskProcessData(int personId);
    const WorkTaskProcessData* FindWorkTaskProcessData(int personId) const { return FindRecord(personId); }
    const WorkTasksContainer* GetWorkTasksSettings(int houseIndex) const;
    const WorkTasksContainer* GetWorkTasksSettings(const WorkTaskProcessData* record) const;
    // The level data of a task of the record, in the record's house, for the person's job.
    const TaskLevelTypeData* GetTaskLevelData(const WorkTaskProcessData& record, int taskId) const;
    // The task's text in the player's language ("" for an identifier outside the person's job).
    std::string GetTaskText(const WorkTaskProcessData& record, int taskId) const;
    // The person's job record, or nullptr when the person store does not know the id.
    const people::PersonWorkData* GetWorkData(int personId) const {
        return environment_->GetWorkData(personId);
    }
    // Seconds left of the record's running task (0 when none runs).
    double GetRemainingSeconds(const WorkTaskProcessData& record) const;
    // The whole duration of the record's running task, as read when its run was set up (0 when none runs).
    double GetRunDuration(const WorkTaskProcessData& record) const;
    // The quiz of the record's set (of the person's job, at its quiz index), or nullptr.
    const events::QuizData* GetQuiz(const WorkTaskProcessData& record) const;
    // The record's run on its person in the house, or nullptr (no task runs, or no spot was free).
    const IWorkTaskRun* GetRun(int personId) const;
    // Whether the task counts for the badge and the finish of a set: the Pro task only with the offer.
    bool IsCountingTask(const WorkTaskProcessData& record, std::size_t index) const;

    // Commands.
    WorkTaskProcessData* GetOrCreateTasksProcessData(int personId);
    void SetPersonActiveWorkTask(WorkTaskProcessData& record, int taskId);
    void SetClaimed(WorkTaskProcessData& record, int taskId);
    void SetQuizClaimed(WorkTaskProcessData& record);
    // Claims a Completed task: the totals, the claim, a career step, then the level's money ("job_claim").
    void ClaimTask(int personId, int taskId);
    // The same claim after a video or a ticket: twice the level's money, from "job_claim_rv".
    void ClaimTaskDoubled(int personId, int taskId);
    // Pays what a played quiz earned ("job_quiz"); nothing for no right answer.
    void PayQuiz(std::int32_t money);
    bool IsQuizUnlocked() const { return environment_->IsQuizUnlocked(); }
    bool IsJobOfferPurchased() const { return environment_->IsJobOfferPurchased(); }
    // Claims a running task at once (a skip paid with hard currency, a ticket or a video): the same steps,
    // the run stopped, and the level's money from "job_skip_rv".
    void SkipAndClaimTask(int personId, int taskId);
    // A running task paid off by a video in the timer over its person: it counts as started long ago, so
    // the next frame finds it done (its money is claimed as usual).
    void FinishRunAtOnce(int personId, int taskId);
    // Ends a running task early: it counts as done and its run stops.
    void SkipActiveTask(WorkTaskProcessData& record, int taskId);
    void DoCharacterWorkStatusProgress(int personId);
    void RemovePersonJob(int personId);
    // The person left the house: their record and run go.
    void OnPersonLeftHouse(int personId);
    void RefreshNotificationsCount();
    void RecordStartTaskAnalytics(const WorkTaskProcessData& record, int taskId);
    void RecordClaimAnalytics(const WorkTaskProcessData& record, int taskId, std::int32_t money);

    // What the skip button of the timer over a working person does (person id, task id).
    void SetTimerSkipHandler(std::function<void(int personId, int taskId)> handler) {
        timerSkipHandler_ = std::move(handler);
    }

    // Checks the running tasks; the frame loop calls it after every frame.
    void Tick();
    void Save() const;

    platform::ReadOnlyReactiveProperty<int> NotificationsCount() const {
        return notificationsCount_.AsReadOnly();
    }
    platform::EngineEvent<int>& OnPersonLoseJob() { return onPersonLoseJob_; }
    platform::EngineEvent<>& OnNewTasksCreated() { return onNewTasksCreated_; }
    platform::EngineEvent<>& OnWorkTaskStarted() override { return onWorkTaskStarted_; }
    void GiveTaskTimerFeedBack(const people::Person* person) override;
    platform::EngineEvent<WorkTaskEventData>& OnWorkTaskStartedData() { return onWorkTaskStartedData_; }
    platform::EngineEvent<WorkTaskEventData>& OnWorkTaskCompleted() { return onWorkTaskCompleted_; }
    const WorkTaskRecords& Records() const { return records_; }

  private:
    WorkTaskProcessData* FindRecord(int personId);
    const WorkTaskProcessData* FindRecord(int personId) const;
    const WorkTasksData* GetJobData(const WorkTaskProcessData* record, int personId) const;
    platform::DateTime LocalNow() const;
    bool AreCountingTasksClaimed(const WorkTaskProcessData& record, int exceptTaskId) const;
    void FinishSet(WorkTaskProcessData& record);
    void SetPersonDoWorkTask(WorkTaskProcessData& record, int taskId);
    void CompleteTask(WorkTaskProcessData& record, TaskInfo& task);
    void Claim(int personId, int taskId, TaskStatusType from, const char* placement, int multiplier = 1);
    void SendTaskEvent(const WorkTaskProcessData& record, int taskId, const char* status);

    // Ends the person's run, if any: with End the person leaves the spot cheering.
    void EraseRun(int personId, bool end);

    // A running task: its record's person, the duration read when the run was set up and what shows it
    // in the house (none without a free spot: the task still runs on the clock).
    struct Run {
        int personId = 0;
        int taskId = 0;
        double duration = 0;
        std::unique_ptr<IWorkTaskRun> shown;
    };

    std::shared_ptr<IWorkTasksEnvironment> environment_;
    GrantMoney grantMoney_;
    ReportTask reportTask_;
    AnalyticsWorkTasks analytics_;
    WorkTaskRecords records_;
    std::vector<Run> runs_;
    std::function<void(int, int)> timerSkipHandler_;
    platform::ReactiveProperty<int> notificationsCount_{0};
    platform::EngineEvent<int> onPersonLoseJob_;
    platform::EngineEvent<> onNewTasksCreated_;
    platform::EngineEvent<> onWorkTaskStarted_;
    platform::EngineEvent<WorkTaskEventData> onWorkTaskStartedData_;
    platform::EngineEvent<WorkTaskEventData> onWorkTaskCompleted_;
    platform::Disposable frameTick_;
    platform::Disposable peopleLeaving_;
    bool isSetup_ = false;
    static inline WorkTasksController* instance_ = nullptr;
};

}  // namespace hw::work
