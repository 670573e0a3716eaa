#pragma once

#include <functional>
#include <memory>

#include "life/hudflow/IFtueStep.h"
#include "platform/runtime/Inject.h"

namespace hw::people {
class AllPeopleDataContainer;
}

namespace hw::tutorials {

// The first step of a new game: the family's first person, built from the main person setup.
class TutorialCreatePerson final : public life::IFtueStep {
  public:
    using Inject = platform::Deps<people::AllPeopleDataContainer>;
    explicit TutorialCreatePerson(std::shared_ptr<people::AllPeopleDataContainer> people);

    void Activate(std::function<void()> callback) override;

    // The id of the person created, 0 before.
    int CreatedPersonId() const { return createdPersonId_; }

  private:
    std::shared_ptr<people::AllPeopleDataContainer> people_;
    int createdPersonId_ = 0;
};

}  // namespace hw::tutorials
