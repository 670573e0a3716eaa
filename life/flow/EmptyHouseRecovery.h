#pragma once

#include <memory>

#include "platform/runtime/Inject.h"

namespace hw::people {
class AllPeopleDataContainer;
class ResetGameplayController;
}  // namespace hw::people

namespace hw::life {

class FtueFlowRunner;

// A house visit that starts with nobody in the house, when every saved person was lost (their records
// unreadable), offers nothing to play. A new game's first step and the restart after a lose each bring
// the family's first person; in any other visit it is made here, as a new game makes it.
class EmptyHouseRecovery {
  public:
    using Inject =
        platform::Deps<people::AllPeopleDataContainer, FtueFlowRunner, people::ResetGameplayController>;
    EmptyHouseRecovery(std::shared_ptr<people::AllPeopleDataContainer> people,
                       std::shared_ptr<FtueFlowRunner> ftueFlowRunner,
                       std::shared_ptr<people::ResetGameplayController> resetGameplay);

    // Run after the household is spawned and before the first-time sequence or the entry steps. True when
    // it made the first person.
    bool Run();

  private:
    // Whether a step of this visit will bring the first person itself.
    bool FirstPersonIsComing() const;

    std::shared_ptr<people::AllPeopleDataContainer> people_;
    std::shared_ptr<FtueFlowRunner> ftueFlowRunner_;
    std::shared_ptr<people::ResetGameplayController> resetGameplay_;
};

}  // namespace hw::life
