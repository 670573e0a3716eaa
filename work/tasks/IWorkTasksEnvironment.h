#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/model/WorkType.h"
#include "platform/runtime/Disposable.h"
#include "work/tasks/IWorkTaskRun.h"

namespace hw::people {
class Person;
struct PersonWorkData;
}  // namespace hw::people

namespace hw::work {

struct WorkTasksContainer;

// What a task run on a person needs: who, the job and its animation, the run's whole and remaining
// seconds, and what the timer's skip button does.
struct WorkTaskRunSetup {
    int personId = 0;
    core::WorkType workType = core::WorkType::None;
    int animation = 0;
    double duration = 0;
    double remaining = 0;
    std::function<void()> onSkip;
};

// What the work tasks read and change outside the work subsystem: the person store, the household, the
// trophy-road features, the offers and the house tuning. The game gives the house scene's one; tests give
// small fakes.
class IWorkTasksEnvironment {
  public:
    virtual ~IWorkTasksEnvironment() = default;

    // The person's job record, or nullptr when the person store does not know the id.
    virtual people::PersonWorkData* GetWorkData(int personId) = 0;
    // Stores the person's record after its job record changed.
    virtual void SavePerson(int personId) = 0;
    virtual std::vector<int> HousePeopleIds() const = 0;
    virtual bool IsPersonInHouse(int personId) const = 0;
    // The id of a person of the house, or -1.
    virtual int PersonIdOf(const people::Person* person) const = 0;

    virtual int CurrentHouseIndex() const = 0;
    // The work tuning of a house (a negative index is the current house), or nullptr.
    virtual const WorkTasksContainer* GetWorkTasksSettings(int houseIndex) const = 0;

    virtual bool IsJobOfferPurchased() const = 0;
    virtual bool IsQuizUnlocked() const = 0;
    virtual bool IsWorkCareerUnlocked() const = 0;
    // How many quizzes the job has.
    virtual int QuizCount(int workType) const = 0;
    // Puts the person to work at a free work spot of the house with the timer over them; nullptr when the
    // person or a free spot is missing (logged). Without a house nothing is shown.
    virtual std::unique_ptr<IWorkTaskRun> StartRun(const WorkTaskRunSetup&) { return nullptr; }
    // Calls back with the id of each person who leaves the house, while the disposable lives.
    virtual platform::Disposable OnPersonLeftHouse(std::function<void(int personId)>) { return {}; }
};

}  // namespace hw::work
