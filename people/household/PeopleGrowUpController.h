#pragma once

#include <memory>

#include "platform/engine/EngineEvent.h"
#include "platform/runtime/Inject.h"

namespace hw::core {
class IDayClock;
}

namespace hw::people {

class AllPeopleDataContainer;
class IPersonDataButton;

// One game day is one year of age: every known person ages by the days the clock moved on (or back).
class PeopleGrowUpController {
  public:
    using Inject = platform::Deps<core::IDayClock, IPersonDataButton, AllPeopleDataContainer>;
    PeopleGrowUpController(std::shared_ptr<core::IDayClock> daySystem,
                           std::shared_ptr<IPersonDataButton> personButton,
                           std::shared_ptr<AllPeopleDataContainer> people);
    ~PeopleGrowUpController();
    PeopleGrowUpController(const PeopleGrowUpController&) = delete;
    PeopleGrowUpController& operator=(const PeopleGrowUpController&) = delete;

    // Not during a rent visit.
    void Setup();
    void Dispose();

    int CurrentDay() const { return currentDay_; }

  private:
    void OnRefresh();

    std::shared_ptr<core::IDayClock> daySystem_;
    std::shared_ptr<IPersonDataButton> personButton_;
    std::shared_ptr<AllPeopleDataContainer> people_;
    platform::EngineEvent<>::Id refreshId_{};
    bool listening_ = false;
    int currentDay_ = 0;
};

}  // namespace hw::people
