/*
 * Runs the work tasks of a two-person house against a fake environment, an in-memory store and a
 * virtual clock. The controller draws a set of four tasks and a quiz for a working person, times
 * the active task, pays its claim and starts a wait once the set is finished. What it does
 * outwardly comes back through the fake's run log and save counts and through two callbacks that
 * fill the lists of grants and reports. Start rebuilds the controller over the same store, which
 * is how the tests imitate a restart. The first tests need no controller and check identifiers,
 * level data and the stored text.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/model/WorkType.h"
#include "people/records/PersonWorkData.h"
#include "platform/runtime/DeviceClock.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Preferences.h"
#include "platform/runtime/Random.h"
#include "work/tasks/WorkStatusSettings.h"
#include "work/tasks/WorkTasksContainer.h"
#include "work/tasks/WorkTasksController.h"

namespace hw::work {
namespace {

using people::PersonWorkData;
using people::WorkStatusType;
using platform::DateTime;
using platform::Preferences;
using platform::TimeSpan;

// The number of texts matters more than their content: each text takes one task identifier, so
// count sets the width of a level's identifier range.
std::vector<platform::LocalizedString> Texts(int count) {
    std::vector<platform::LocalizedString> texts;
    for (int i = 0; i < count; ++i) texts.emplace_back("WorkTable", "task_" + std::to_string(i));
    return texts;
}

// Builds a job whose identifiers run on from level to level. For Chef with 3, 2, 2 and 1 texts,
// Easy has 2 to 4, Mid 5 and 6, Hard 7 and 8, and Pro 9.
std::shared_ptr<WorkTasksData> Job(core::WorkType type, int easy, int mid, int hard, int pro) {
    auto job = std::make_shared<WorkTasksData>();
    job->WorkType = type;
    job->EasyTaskData = {Texts(easy), TaskLevelType::Easy};
    job->MidTaskData = {Texts(mid), TaskLevelType::Mid};
    job->HardTaskData = {Texts(hard), TaskLevelType::Hard};
    job->ProTaskData = {Texts(pro), TaskLevelType::Pro};
    return job;
}

// What the house showed of the runs: the last one started, its refreshes and its end.
struct RunLog {
    // The counters add up over every run of a test, restarts included, while setup holds just the
    // latest start.
    int started = 0;
    WorkTaskRunSetup setup;
    int refreshes = 0;
    // -1 means that no refresh has come yet.
    double lastRemaining = -1;
    int ended = 0;
    int destroyed = 0;
};

// Writes its life into the shared log and does nothing else. End and destruction are counted apart
// because a finished run gets both, whereas a run that is simply taken away is destroyed without
// End.
class RecordedRun final : public IWorkTaskRun {
  public:
    explicit RecordedRun(RunLog& log) : log_(log) {}
    ~RecordedRun() override { ++log_.destroyed; }
    void Refresh(double, double remaining) override {
        ++log_.refreshes;
        log_.lastRemaining = remaining;
    }
    void End() override { ++log_.ended; }
    bool IsPersonWorking() const override { return true; }
    double SpotRemainDuration() const override { return log_.lastRemaining; }
    void GiveTimerFeedBack() override {}

  private:
    // The log belongs to the environment, which must outlive every run it hands out.
    RunLog& log_;
};

// Two people can live in the house; person 1 is a chef.
class FakeEnvironment final : public IWorkTasksEnvironment {
  public:
    // Each level row starts with the level, its seconds in a house of two and its pay: Easy takes
    // 60 seconds and pays 50. Person 1 has a job at the bottom of the career ladder; person 2 has
    // none and so gets no tasks until a test changes that.
    FakeEnvironment() {
        container.workTasksData.emplace_back(Job(core::WorkType::Chef, 3, 2, 2, 1));
        container.houseTasksData.levelsData = {{TaskLevelType::Easy, 60, 50, 100},
                                               {TaskLevelType::Mid, 300, 100, 200},
                                               {TaskLevelType::Hard, 900, 200, 400},
                                               {TaskLevelType::Pro, 1800, 400, 800}};
        container.houseTasksData.secondsDelayToNewTasks = 600;
        work[1] = {core::WorkType::Chef, 0, WorkStatusType::InitNone, 0};
        work[2] = {core::WorkType::LookingForWork, 0, WorkStatusType::None, 0};
    }

    // Gives out a pointer into the map, so the controller's changes to the job are visible to the
    // tests. Map entries keep their address when others are added; an unknown person gives null.
    PersonWorkData* GetWorkData(int personId) override {
        auto it = work.find(personId);
        return it == work.end() ? nullptr : &it->second;
    }
    // Counts the saves instead of writing anything, so a test can check that a claim saved the
    // person exactly once.
    void SavePerson(int personId) override { ++saves[personId]; }
    std::vector<int> HousePeopleIds() const override { return household; }
    bool IsPersonInHouse(int personId) const override {
        return std::find(household.begin(), household.end(), personId) != household.end();
    }
    int PersonIdOf(const people::Person*) const override { return -1; }
    int CurrentHouseIndex() const override { return 0; }
    const WorkTasksContainer* GetWorkTasksSettings(int) const override { return &container; }
    bool IsJobOfferPurchased() const override { return offer; }
    bool IsQuizUnlocked() const override { return quiz; }
    bool IsWorkCareerUnlocked() const override { return true; }
    int QuizCount(int) const override { return quizzes; }
    std::unique_ptr<IWorkTaskRun> StartRun(const WorkTaskRunSetup& setup) override {
        // A null run means that every work spot is taken; it is not counted as started.
        if (!freeSpot) return nullptr;
        ++runs.started;
        runs.setup = setup;
        return std::make_unique<RecordedRun>(runs);
    }

    // There is room for one handler. Disposing clears that slot whoever filled it, so an old
    // subscription has to end before a new one is made.
    platform::Disposable OnPersonLeftHouse(std::function<void(int)> handler) override {
        leave = std::move(handler);
        return platform::Disposable([this] { leave = nullptr; });
    }

    WorkTasksContainer container;
    RunLog runs;
    std::function<void(int)> leave;
    // Read at the moment a run starts, so a test must change it before starting the task.
    bool freeSpot = true;
    std::map<int, PersonWorkData> work;
    std::map<int, int> saves;
    // The size of the household sets the working speed: with two people, tasks take their full
    // listed time.
    std::vector<int> household{1, 2};
    // With the offer and the quiz both off, neither the Pro task nor the quiz counts towards
    // finishing a set.
    bool offer = false;
    bool quiz = false;
    int quizzes = 3;
};

struct Grant {
    std::string placement;
    int amount = 0;
};
struct Report {
    TaskLevelType level;
    WorkStatusType status;
    int count = 0;
    // Held as a string, so the entry does not depend on how long the text passed to the callback
    // lives.
    std::string taskStatus;
    int sumMoney = 0;
};

class WorkTasksTest : public ::testing::Test {
  protected:
    // Everything the controller works with is installed before Start sets it up. On the ladder one
    // completed task leads from InitNone to Junior, and two more from Junior to Middle, where it
    // ends.
    WorkTasksTest() {
        Preferences::SetCurrent(Preferences::CreateInMemory());
        platform::DeviceClock::SetCurrent(clock_);
        auto ladder = std::make_shared<WorkStatusSettings>();
        ladder->workStatusData = {{WorkStatusType::InitNone, WorkStatusType::Junior, 1, ""},
                                  {WorkStatusType::Junior, WorkStatusType::Middle, 2, ""},
                                  {WorkStatusType::Middle, WorkStatusType::None, 0, ""}};
        WorkStatusSettings::SetInstanceForTests(ladder);
        // A fixed seed makes the drawn tasks and quizzes the same on every run.
        platform::Random::InitState(7);
        Start();
    }
    // The controller is dropped first. Its callbacks write to grants_ and reports_, which are
    // declared after controller_ and would otherwise be destroyed before it, and the store and
    // clock must still be in place.
    ~WorkTasksTest() override {
        controller_.reset();
        WorkStatusSettings::ResetForTests();
        platform::DeviceClock::SetCurrent(nullptr);
        Preferences::SetCurrent(nullptr);
    }

    // A new scene: the controller is made again from what the store holds.
    void Start() {
        // The old controller must be gone before the new one exists: both would use the single
        // leave handler of the environment and the same stored records.
        controller_.reset();
        controller_ = std::make_unique<WorkTasksController>(
            env_,
            [this](const char* placement, int amount) {
                grants_.push_back({placement, amount});
            },
            [this](int, TaskLevelType level, WorkStatusType status, int count, const char* taskStatus,
                   int sum) {
                reports_.push_back({level, status, count, taskStatus, sum});
            });
        controller_->Setup();
    }

    // Person 1's task of the given level, found by using the level as an index, since a set is
    // ordered from Easy to Pro. It needs an existing record with a set; once the set is finished
    // there is nothing to index.
    TaskInfo& Task(TaskLevelType level) {
        return (*controller_->TryGetWorkTaskProcessData(1)->tasksInfo)[static_cast<std::size_t>(level)];
    }
    void StartTask(TaskLevelType level) {
        // Creates the record and its set if person 1 has none yet, which Task on the next line
        // relies on.
        WorkTaskProcessData* record = controller_->GetOrCreateTasksProcessData(1);
        controller_->SetPersonActiveWorkTask(*record, Task(level).taskId);
    }
    // Runs frames until the task has the wanted status, with limit in seconds. A failed assertion
    // leaves this helper alone, so the calling test carries on with its next line.
    void RunTo(TaskLevelType level, TaskStatusType status, double limit) {
        ASSERT_TRUE(loop_.RunUntil([&] { return Task(level).taskStatusType == status; }, limit));
    }

    platform::FrameLoop loop_;
    // 09:00 UTC, 10:00 local time. Running the loop moves this clock along; Advance moves it
    // without running a frame.
    std::shared_ptr<platform::VirtualDeviceClock> clock_ = std::make_shared<platform::VirtualDeviceClock>(
        DateTime::FromParts(2026, 1, 5, 9, 0, 0), TimeSpan::FromHours(1));
    std::shared_ptr<FakeEnvironment> env_ = std::make_shared<FakeEnvironment>();
    std::unique_ptr<WorkTasksController> controller_;
    std::vector<Grant> grants_;
    std::vector<Report> reports_;
};

// --- task identifiers, levels and the stored form ----------------------------------------------------------

// The identifier ranges of one job start at its work type's number, level after level.
struct IdCase {
    TaskLevelType level;
    // Both ends of the range belong to it.
    int first;
    int last;
};
class TaskIdRangesTest : public ::testing::TestWithParam<IdCase> {};

TEST_P(TaskIdRangesTest, DrawsWithinTheLevelsRangeAndReadsBackItsLevel) {
    const auto job = Job(core::WorkType::Chef, 3, 2, 2, 1);  // W = 2
    // The draw is random, so it is repeated to give identifiers outside the range a chance to turn
    // up.
    for (int i = 0; i < 40; ++i) {
        const int id = job->GetTaskId(GetParam().level);
        EXPECT_GE(id, GetParam().first);
        EXPECT_LE(id, GetParam().last);
        EXPECT_EQ(job->GetLevelById(id), GetParam().level);
    }
}
INSTANTIATE_TEST_SUITE_P(Levels, TaskIdRangesTest,
                         ::testing::Values(IdCase{TaskLevelType::Easy, 2, 4},
                                           IdCase{TaskLevelType::Mid, 5, 6},
                                           IdCase{TaskLevelType::Hard, 7, 8},
                                           IdCase{TaskLevelType::Pro, 9, 9}));

TEST(TaskIds, AnIdentifierOutsideTheJobsRangesHasNoLevelAndNoText) {
    const auto job = Job(core::WorkType::Chef, 3, 2, 2, 1);
    const platform::LocalizedString* text = nullptr;
    // 10 is one past the last Pro identifier and 1 is one before the first Easy one.
    EXPECT_EQ(job->GetTaskDataWithTextById(10, &text), nullptr);
    EXPECT_EQ(job->GetTaskDataWithTextById(1, &text), nullptr);
    EXPECT_EQ(text, nullptr);
    ASSERT_NE(job->GetTaskDataWithTextById(8, &text), nullptr);
    // 8 is the second identifier of Hard, which starts at 7, so it takes the text at index 1.
    EXPECT_EQ(text->TableEntryReference(), "task_1");
}

TEST(TaskLevels, AOnePersonHouseWorksTwiceAsFastAndTheJobOfferDoublesThePay) {
    const TaskLevelTypeData level{TaskLevelType::Mid, 600, 50, 120};
    // The duration is halved for one person, 600 to 300 seconds, and the pay doubled by the offer,
    // 50 to 100.
    EXPECT_FLOAT_EQ(level.GetDuration(1), 300);
    EXPECT_FLOAT_EQ(level.GetDuration(2), 600);
    EXPECT_EQ(level.GetAddMoney(true), 100);
    EXPECT_EQ(level.GetAddMoney(false), 50);
}

TEST(WorkTasksData, WritesTheStoredFormAndReadsItBack) {
    WorkTaskProcessData record;
    record.personId = 3;
    record.houseIndexStartedTaskIn = 1;
    // Half past no whole second on purpose: 10:00:00.500 UTC has to come out as 11:00:00.5+01:00,
    // local time with its offset and without trailing zeros.
    record.activeTaskStartDateTime =
        DateTime::FromParts(2026, 1, 5, 10, 0, 0, 500, platform::DateTimeKind::Utc)
            .ToLocalTime(TimeSpan::FromHours(1));
    record.quizInfo = {-1, 2, QuizStatusType::Active};
    record.tasksInfo = std::vector<TaskInfo>{{2, TaskStatusType::Active}, {5, TaskStatusType::None}};
    const std::string text = WriteWorkTasksData({record});
    // Enumerations are stored as numbers inside a Value and HasValue pair. The completion time was
    // not set, so it is written as the first day of year 1 with no offset.
    EXPECT_EQ(text,
              R"([{"activeTaskStartDateTime":"2026-01-05T11:00:00.5+01:00","houseIndexStartedTaskIn":1,)"
              R"("personId":3,"quizInfo":{"lastQuizIndex":-1,"quizIndex":2,"taskStatusType":{"Value":1,)"
              R"("HasValue":true}},"tasksInfo":[{"taskId":2,"taskStatusType":{"Value":1,"HasValue":true}},)"
              R"({"taskId":5,"taskStatusType":{"Value":0,"HasValue":true}}],)"
              R"("lastCompleteDateTime":"0001-01-01T00:00:00"}])");
    const auto read = ReadWorkTasksData(text);
    ASSERT_TRUE(read && read->size() == 1);
    // Writing the read records again compares every stored field at once.
    EXPECT_EQ(WriteWorkTasksData(*read), text);
    // A single object where a list is expected gives no result rather than an empty list.
    EXPECT_FALSE(ReadWorkTasksData("{\"personId\":1}"));
}

// --- sets and claims ---------------------------------------------------------------------------------------

TEST_F(WorkTasksTest, AJobGivesASetOfFourTasksOfRisingLevelAndAQuiz) {
    EXPECT_EQ(controller_->GetOrCreateTasksProcessData(2), nullptr);  // looking for work: no job data
    WorkTaskProcessData* record = controller_->GetOrCreateTasksProcessData(1);
    ASSERT_NE(record, nullptr);
    ASSERT_TRUE(record->tasksInfo);
    ASSERT_EQ(record->tasksInfo->size(), 4u);
    const auto job = Job(core::WorkType::Chef, 3, 2, 2, 1);
    for (int i = 0; i < 4; ++i) {
        // The position in the set is the level itself, and the identifier has to agree with it.
        EXPECT_EQ(job->GetLevelById((*record->tasksInfo)[static_cast<std::size_t>(i)].taskId),
                  static_cast<TaskLevelType>(i));
        EXPECT_EQ((*record->tasksInfo)[static_cast<std::size_t>(i)].taskStatusType, TaskStatusType::None);
    }
    EXPECT_EQ(record->quizInfo.taskStatusType, QuizStatusType::Active);
    EXPECT_TRUE(Preferences::Current().HasKey("WorkTasksData"));
    // Easy, Mid and Hard count without the job-center offer.
    EXPECT_EQ(controller_->NotificationsCount().Value(), 3);
}

TEST_F(WorkTasksTest, ATaskRunsItsDurationThenItsClaimPaysReportsAndStepsTheCareer) {
    // The first call for person 1, so it draws the set and starts the task.
    StartTask(TaskLevelType::Easy);
    EXPECT_TRUE(controller_->HasPersonActiveTask(1));
    ASSERT_EQ(reports_.size(), 1u);
    EXPECT_EQ(reports_[0].taskStatus, "start");
    // Two people: the full 60 s.
    loop_.RunFor(59);
    EXPECT_EQ(Task(TaskLevelType::Easy).taskStatusType, TaskStatusType::Active);
    // The task is still active after 59 seconds and must be done within the next two, that is, at
    // about 60.
    RunTo(TaskLevelType::Easy, TaskStatusType::Completed, 2);

    controller_->ClaimTask(1, Task(TaskLevelType::Easy).taskId);
    ASSERT_EQ(grants_.size(), 1u);
    EXPECT_EQ(grants_[0].placement, "job_claim");
    // The Easy pay without the job offer, which would make it 100.
    EXPECT_EQ(grants_[0].amount, 50);
    ASSERT_EQ(reports_.size(), 2u);
    EXPECT_EQ(reports_[1].taskStatus, "collect");
    EXPECT_EQ(reports_[1].count, 1);
    EXPECT_EQ(reports_[1].sumMoney, 50);
    // The totals are stored along with the claim; level 0 is Easy.
    EXPECT_EQ(Preferences::Current().GetString("AnalyticsWorkTasks"),
              R"({"sumMoney":50,"analyticsTasksProgressDatas":[{"taskLevelType":0,"completedCount":1}]})");
    EXPECT_EQ(Task(TaskLevelType::Easy).taskStatusType, TaskStatusType::Claimed);
    // InitNone asks for one completed task, so this single claim is enough for the step.
    EXPECT_EQ(env_->work[1].workStatusType, WorkStatusType::Junior);
    EXPECT_EQ(env_->saves[1], 1);
    // A second claim of the same task pays nothing.
    controller_->ClaimTask(1, Task(TaskLevelType::Easy).taskId);
    EXPECT_EQ(grants_.size(), 1u);
}

TEST_F(WorkTasksTest, ARestartInTheMiddleOfATaskKeepsItAndTheTimeAlreadyWorked) {
    StartTask(TaskLevelType::Mid);
    loop_.RunFor(100);
    Start();
    WorkTaskProcessData* record = controller_->TryGetWorkTaskProcessData(1);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(Task(TaskLevelType::Mid).taskStatusType, TaskStatusType::Active);
    // A house of two needs 300 seconds for Mid, and 100 of them were worked before the restart.
    EXPECT_NEAR(controller_->GetRemainingSeconds(*record), 200, 0.1);
    loop_.RunFor(199);
    EXPECT_EQ(Task(TaskLevelType::Mid).taskStatusType, TaskStatusType::Active);
    RunTo(TaskLevelType::Mid, TaskStatusType::Completed, 2);
}

TEST_F(WorkTasksTest, ATaskWhoseTimePassedWhileTheGameWasClosedIsDoneAtStart) {
    StartTask(TaskLevelType::Easy);
    // With no controller alive nothing watches the clock, so the next start has to work out by
    // itself that 61 seconds cover a 60-second task.
    controller_.reset();
    clock_->Advance(TimeSpan::FromSeconds(61));
    Start();
    // No frame has run since Start, so the completion comes from the setup itself.
    EXPECT_EQ(Task(TaskLevelType::Easy).taskStatusType, TaskStatusType::Completed);
    EXPECT_TRUE(controller_->DoesPersonHaveCompletedTask(1));
}

TEST_F(WorkTasksTest, ClaimingTheCountingTasksWithTheQuizLockedFinishesTheSetAndStartsTheWait) {
    // One task after another, as a person works on one at a time here. The limit of 1000 seconds
    // covers the longest of the three, Hard with 900.
    for (TaskLevelType level : {TaskLevelType::Easy, TaskLevelType::Mid, TaskLevelType::Hard}) {
        StartTask(level);
        RunTo(level, TaskStatusType::Completed, 1000);
        controller_->ClaimTask(1, Task(level).taskId);
    }
    WorkTaskProcessData* record = controller_->TryGetWorkTaskProcessData(1);
    EXPECT_FALSE(record->tasksInfo);  // Pro is still None, but does not count without the offer
    double wait = 0;
    EXPECT_TRUE(controller_->TryGetTimeToNextTasks(1, wait));
    EXPECT_NEAR(wait, 600, 1);
    EXPECT_EQ(controller_->GetPersonTasksCount(1), 0);
    // The next set is drawn once the house's delay is over, never with the previous quiz.
    const int previousQuiz = record->quizInfo.lastQuizIndex;
    // During the wait the record still exists and is returned, but it holds no set.
    EXPECT_FALSE(controller_->GetOrCreateTasksProcessData(1)->tasksInfo);
    loop_.RunFor(601);
    // Asking again after the wait is what draws the new set; time passing alone is not relied on.
    record = controller_->GetOrCreateTasksProcessData(1);
    ASSERT_TRUE(record->tasksInfo);
    EXPECT_NE(record->quizInfo.quizIndex, previousQuiz);
}

TEST_F(WorkTasksTest, WithTheQuizUnlockedASetIsNotFinishedBeforeItsQuizIsPlayed) {
    env_->quiz = true;
    env_->offer = true;
    WorkTaskProcessData* record = controller_->GetOrCreateTasksProcessData(1);
    // The statuses are set by hand to spare the running time; with the offer on, Pro has to be
    // claimed as well.
    for (TaskInfo& task : *record->tasksInfo) task.taskStatusType = TaskStatusType::Completed;
    for (int i = 0; i < 4; ++i)
        controller_->ClaimTask(1, (*record->tasksInfo)[static_cast<std::size_t>(i)].taskId);
    // All four tasks are claimed, but the quiz is still open and keeps the set.
    ASSERT_TRUE(record->tasksInfo);
    EXPECT_EQ(controller_->GetPersonTasksCount(1), 1);  // the quiz
    // The quiz was the last open item, so claiming it finishes the set at once.
    controller_->SetQuizClaimed(*record);
    EXPECT_FALSE(record->tasksInfo);
}

TEST_F(WorkTasksTest, QuittingTheJobDropsTheRecordAndResetsTheJob) {
    StartTask(TaskLevelType::Easy);
    controller_->RemovePersonJob(1);
    EXPECT_EQ(controller_->TryGetWorkTaskProcessData(1), nullptr);
    EXPECT_EQ(env_->work[1].workType, core::WorkType::LookingForWork);
    // The emptied list is stored straight away, so a restart could not bring the record back.
    EXPECT_EQ(Preferences::Current().GetString("WorkTasksData"), "[]");
    loop_.RunFor(70);  // the run went with the record
    EXPECT_TRUE(grants_.empty());
}

TEST_F(WorkTasksTest, ASkipClaimsARunningTaskAtOncePaysFromTheSkipAndEndsTheRun) {
    StartTask(TaskLevelType::Hard);
    loop_.RunFor(10);
    WorkTaskProcessData* record = controller_->TryGetWorkTaskProcessData(1);
    EXPECT_NEAR(controller_->GetRunDuration(*record), 900, 0.1);
    int completions = 0;
    // Added after the task has started, so it counts the completion that the skip raises.
    controller_->OnWorkTaskCompleted().Add([&](WorkTaskEventData) { ++completions; });
    controller_->SkipAndClaimTask(1, Task(TaskLevelType::Hard).taskId);
    ASSERT_EQ(grants_.size(), 1u);
    // The placement tells a skip from an ordinary claim, while the pay is the same 200.
    EXPECT_EQ(grants_[0].placement, "job_skip_rv");
    EXPECT_EQ(grants_[0].amount, 200);
    EXPECT_EQ(Task(TaskLevelType::Hard).taskStatusType, TaskStatusType::Claimed);
    EXPECT_EQ(completions, 1);
    // Without an active task there is no duration to report.
    EXPECT_EQ(controller_->GetRunDuration(*record), 0);
    // A skipped task never comes back as done.
    loop_.RunFor(900);
    EXPECT_EQ(Task(TaskLevelType::Hard).taskStatusType, TaskStatusType::Claimed);
    // The original 900 seconds have passed by now, and the skipped task must not complete a second
    // time.
    EXPECT_EQ(completions, 1);
    controller_->SkipAndClaimTask(1, Task(TaskLevelType::Hard).taskId);
    EXPECT_EQ(grants_.size(), 1u);
}

// --- runs and skips ----------------------------------------------------------------------------------------

// The house shows a run on the person with what is left of it, after a restart too, and the person
// leaves the spot cheering once it is done.
TEST_F(WorkTasksTest, ARunShowsOnThePersonWithTheTimeLeftAndEndsWhenTheTaskIsDone) {
    StartTask(TaskLevelType::Mid);
    EXPECT_EQ(env_->runs.started, 1);
    EXPECT_EQ(env_->runs.setup.workType, core::WorkType::Chef);
    EXPECT_NEAR(env_->runs.setup.remaining, 300, 0.1);
    loop_.RunFor(100);
    Start();
    // The log belongs to the environment, which survives the restart, so both runs are counted in
    // it.
    EXPECT_EQ(env_->runs.destroyed, 1);  // the old scene's run went with it
    EXPECT_EQ(env_->runs.started, 2);
    // The new run gets the full duration next to the 200 seconds left, so progress can be shown
    // from where it stood.
    EXPECT_NEAR(env_->runs.setup.duration, 300, 0.1);
    EXPECT_NEAR(env_->runs.setup.remaining, 200, 0.1);
    loop_.RunFor(150);
    EXPECT_GT(env_->runs.refreshes, 0);
    // 300 seconds less the 100 before and the 150 after the restart.
    EXPECT_NEAR(env_->runs.lastRemaining, 50, 0.5);
    EXPECT_EQ(env_->runs.ended, 0);
    RunTo(TaskLevelType::Mid, TaskStatusType::Completed, 60);
    EXPECT_EQ(env_->runs.ended, 1);
    // One run went with the restart and one with the finished task, but just the second was ended.
    EXPECT_EQ(env_->runs.destroyed, 2);
    EXPECT_EQ(controller_->GetRun(1), nullptr);
}

// The timer's skip button asks for the skip of exactly that task; a skip ends the run.
TEST_F(WorkTasksTest, TheTimersSkipButtonAsksForItsTaskAndASkipEndsTheRun) {
    std::vector<std::pair<int, int>> asked;
    controller_->SetTimerSkipHandler([&](int personId, int taskId) { asked.emplace_back(personId, taskId); });
    StartTask(TaskLevelType::Hard);
    ASSERT_NE(controller_->GetRun(1), nullptr);
    // Presses the button through the callback that the run was given. This merely asks the
    // handler; the task goes on until the skip below.
    env_->runs.setup.onSkip();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], std::make_pair(1, Task(TaskLevelType::Hard).taskId));
    controller_->SkipAndClaimTask(1, Task(TaskLevelType::Hard).taskId);
    EXPECT_EQ(env_->runs.ended, 1);
    EXPECT_EQ(controller_->GetRun(1), nullptr);
}

// A video paid in the timer over the person ends the run on the next frame; the money waits for the
// claim, as for a task done in its time.
TEST_F(WorkTasksTest, ARunFinishedByTheTimersVideoIsDoneNextFrameAndPaidOnlyWhenClaimed) {
    StartTask(TaskLevelType::Hard);
    loop_.RunFor(5);
    controller_->FinishRunAtOnce(1, Task(TaskLevelType::Hard).taskId);
    // The call itself leaves the status alone; the change comes with the frames that follow.
    EXPECT_EQ(Task(TaskLevelType::Hard).taskStatusType, TaskStatusType::Active);
    loop_.RunFrames(2);
    EXPECT_EQ(Task(TaskLevelType::Hard).taskStatusType, TaskStatusType::Completed);
    EXPECT_EQ(env_->runs.ended, 1);
    EXPECT_TRUE(grants_.empty());
    controller_->ClaimTask(1, Task(TaskLevelType::Hard).taskId);
    ASSERT_EQ(grants_.size(), 1u);
    // Counted as an ordinary claim, not as job_skip_rv, although a video shortened the run.
    EXPECT_EQ(grants_[0].placement, "job_claim");
    EXPECT_EQ(grants_[0].amount, 200);
}

// --- other people ------------------------------------------------------------------------------------------

// A claim whose badge change makes a listener draw a set for a new worker (the work button does) still
// finishes on the record it started with.
TEST_F(WorkTasksTest, ASetDrawnForAnotherPersonDuringAClaimLeavesTheClaimedRecordIntact) {
    StartTask(TaskLevelType::Hard);
    // Person 2 now has a job but no record, so the listener below will add one.
    env_->work[2] = {core::WorkType::Chef, 0, WorkStatusType::InitNone, 0};
    // Skip(1) passes over the present count, so the listener first runs when the claim lowers it,
    // in the middle of that claim. Adding a record then must not move or replace the one being
    // claimed.
    auto drawing = controller_->NotificationsCount().Skip(1).Subscribe(
        [this](int) { controller_->GetOrCreateTasksProcessData(2); });
    controller_->SkipAndClaimTask(1, Task(TaskLevelType::Hard).taskId);
    // The Find call is used so that the check does not itself draw the missing set.
    ASSERT_NE(controller_->FindWorkTaskProcessData(2), nullptr);
    EXPECT_EQ(Task(TaskLevelType::Hard).taskStatusType, TaskStatusType::Claimed);
    EXPECT_EQ(env_->runs.ended, 1);
    ASSERT_EQ(grants_.size(), 1u);
    EXPECT_EQ(grants_[0].placement, "job_skip_rv");
}

// A person who leaves the house takes their record along; the timer over them goes without a cheer.
TEST_F(WorkTasksTest, APersonLeavingTheHouseLosesTheRecordAndTheRun) {
    StartTask(TaskLevelType::Mid);
    // Checked first, because calling an empty std::function throws.
    ASSERT_TRUE(env_->leave);
    // The household changes before the handler is called, so the controller already finds person 1
    // gone.
    env_->household = {2};
    env_->leave(1);
    EXPECT_EQ(controller_->TryGetWorkTaskProcessData(1), nullptr);
    EXPECT_EQ(env_->runs.destroyed, 1);
    EXPECT_EQ(env_->runs.ended, 0);
    EXPECT_EQ(Preferences::Current().GetString("WorkTasksData"), "[]");
    // Longer than the 300 seconds of the dropped Mid task.
    loop_.RunFor(400);
    EXPECT_TRUE(grants_.empty());
}

// With every work spot taken nothing shows the run, but the task still ends on the clock.
TEST_F(WorkTasksTest, WithoutAFreeWorkSpotTheTaskStillRunsOnTheClock) {
    env_->freeSpot = false;
    StartTask(TaskLevelType::Easy);
    // The environment had no spot to give, so there is no run object, yet the task below counts as
    // active.
    EXPECT_EQ(controller_->GetRun(1), nullptr);
    EXPECT_TRUE(controller_->HasPersonActiveTask(1));
    RunTo(TaskLevelType::Easy, TaskStatusType::Completed, 61);
}

}  // namespace
}  // namespace hw::work
