#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "people/household/PersonAgeInfoContainer.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"

namespace hw::people {
class AllPeopleDataContainer;
class HousePeopleContainer;
}  // namespace hw::people

namespace hw::work {

class WorkPopup;
class WorkTasksController;

// Which people of the house get a tab in the work popup (those of working age, with or without a job),
// their order, and the badge on each tab.
class WorkPeopleSelectorPresenter {
  public:
    using Inject =
        platform::Deps<people::HousePeopleContainer, people::AllPeopleDataContainer, WorkTasksController>;

    WorkPeopleSelectorPresenter(std::shared_ptr<people::HousePeopleContainer> household,
                                std::shared_ptr<people::AllPeopleDataContainer> allPeople,
                                std::shared_ptr<WorkTasksController> workTasks);
    ~WorkPeopleSelectorPresenter();
    WorkPeopleSelectorPresenter(const WorkPeopleSelectorPresenter&) = delete;
    WorkPeopleSelectorPresenter& operator=(const WorkPeopleSelectorPresenter&) = delete;

    void Initialize(WorkPopup* workPopup, people::AgeRestrictionInfo ageRestrictionInfo);
    // The house's people in the house's order whose saved age satisfies the restriction.
    std::vector<int> GetEligiblePeopleIds() const;
    // Tabs only for more than one person, the active one moved to the front of the list; each tab's badge
    // follows the work badge. The tab row is laid out at once either way.
    void SetupSelector(std::vector<int>& eligiblePeople, int activePersonId,
                       std::function<void(int)> onPersonSelected);
    void UpdateNotifications(const std::vector<int>& peopleIds);
    void Dispose();
    // The person's name and age for the popup's header ("Ann, 35"); empty without records.
    std::string PersonHeader(int personId) const;

  private:
    std::string PersonName(int personId) const;

    std::shared_ptr<people::HousePeopleContainer> household_;
    std::shared_ptr<people::AllPeopleDataContainer> allPeople_;
    std::shared_ptr<WorkTasksController> workTasks_;
    WorkPopup* workPopup_ = nullptr;
    people::AgeRestrictionInfo ageRestrictionInfo_;
    platform::CompositeDisposable disposables_;
};

}  // namespace hw::work
