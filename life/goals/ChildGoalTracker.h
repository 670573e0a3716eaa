#pragma once

#include <memory>

#include "platform/engine/EngineEvent.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Inject.h"
#include "progression/goals/IGoalTracker.h"

namespace hw::core {
struct BaseGoal;
}
namespace hw::people {
class AllPeopleDataContainer;
class HousePeopleContainer;
class Person;
}  // namespace hw::people
namespace hw::progression {
class SequenceGoalsController;
}

namespace hw::life {

// A small child (5 or younger) joining the house completes the chain's first child goal while it is open.
class ChildGoalTracker final : public progression::IGoalTracker {
  public:
    static constexpr int kMaxChildAge = 5;

    using Inject = platform::Deps<people::HousePeopleContainer, people::AllPeopleDataContainer,
                                  progression::SequenceGoalsController>;
    ChildGoalTracker(std::shared_ptr<people::HousePeopleContainer> household,
                     std::shared_ptr<people::AllPeopleDataContainer> people,
                     std::shared_ptr<progression::SequenceGoalsController> story);
    ~ChildGoalTracker() override;

    void Initialize() override;
    void Dispose() override;

    bool IsListening() const { return addListener_ != 0; }

  private:
    void OnAdded(const people::Person* person);

    // The household is a scene object that may be gone when the scene's container is disposed.
    platform::WeakRef<people::HousePeopleContainer> household_;
    std::shared_ptr<people::AllPeopleDataContainer> people_;
    std::shared_ptr<progression::SequenceGoalsController> story_;
    const core::BaseGoal* goal_ = nullptr;
    platform::EngineEvent<people::Person*>::Id addListener_ = 0;
};

}  // namespace hw::life
