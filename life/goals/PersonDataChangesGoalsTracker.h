#pragma once

#include <memory>
#include <vector>

#include "platform/engine/WeakRef.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/Subscription.h"
#include "progression/goals/IGoalTracker.h"

namespace hw::core {
struct BaseGoal;
class IWeddingProgress;
}  // namespace hw::core
namespace hw::events {
class GraphsActionSystemController;
}
namespace hw::people {
class AllPeopleDataContainer;
class HousePeopleContainer;
}  // namespace hw::people
namespace hw::progression {
class SequenceGoalsController;
}

namespace hw::life {

// After each scripted event (and once at start) the people of the house are looked at: a relationship
// stage or a job an event gave completes the open story goals it reaches, and a married member reports
// the wedding. Listens only while such a goal is open.
class PersonDataChangesGoalsTracker final : public progression::IGoalTracker {
  public:
    using Inject = platform::Deps<events::GraphsActionSystemController, people::HousePeopleContainer,
                                  people::AllPeopleDataContainer, progression::SequenceGoalsController,
                                  core::IWeddingProgress>;
    PersonDataChangesGoalsTracker(std::shared_ptr<events::GraphsActionSystemController> graphs,
                                  std::shared_ptr<people::HousePeopleContainer> household,
                                  std::shared_ptr<people::AllPeopleDataContainer> people,
                                  std::shared_ptr<progression::SequenceGoalsController> story,
                                  std::shared_ptr<core::IWeddingProgress> wedding);
    ~PersonDataChangesGoalsTracker() override;

    void Initialize() override;
    void Dispose() override;

    // Whether it still waits for events to end.
    bool IsListening() const { return listening_; }

  private:
    void CheckPeople();

    std::shared_ptr<events::GraphsActionSystemController> graphs_;
    // The household is a scene object that may be gone when the scene's container is disposed.
    platform::WeakRef<people::HousePeopleContainer> household_;
    std::shared_ptr<people::AllPeopleDataContainer> people_;
    std::shared_ptr<progression::SequenceGoalsController> story_;
    std::shared_ptr<core::IWeddingProgress> wedding_;
    std::vector<const core::BaseGoal*> relationshipGoals_;
    const core::BaseGoal* workGoal_ = nullptr;
    bool listening_ = false;
    platform::Subscription graphWatch_;
};

}  // namespace hw::life
