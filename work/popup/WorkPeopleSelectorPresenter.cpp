/*
 * Picks the people whose age allows work, has the popup make their tabs and keeps the tabs' badges
 * current. Initialize has to come first, as it supplies the popup and the age restriction that the
 * later steps read. SetupSelector then takes a list such as GetEligiblePeopleIds returns, and its
 * badge subscription lasts until the next setup or Dispose. The popup is held by plain pointer and
 * is not kept alive from here.
 */
#include "work/popup/WorkPeopleSelectorPresenter.h"

#include <string>
#include <utility>

#include "people/household/HousePeopleContainer.h"
#include "people/records/AllPeopleDataContainer.h"
#include "people/records/PersonDataContainer.h"
#include "work/popup/WorkPopup.h"
#include "work/tasks/WorkTasksController.h"

namespace hw::work {

namespace {

// Follows the records down to the main data and gives null at the first missing link, so callers
// need a single check. The plain pointer keeps nothing alive: read it at once and don't store it.
const people::PersonMainData* MainData(const people::AllPeopleDataContainer* allPeople, int personId) {
    auto container = allPeople ? allPeople->GetPersonDataContainer(personId) : nullptr;
    auto data = container ? container->AllPersonData() : nullptr;
    return data ? data->personMainData.get() : nullptr;
}

}  // namespace

WorkPeopleSelectorPresenter::WorkPeopleSelectorPresenter(
    std::shared_ptr<people::HousePeopleContainer> household,
    std::shared_ptr<people::AllPeopleDataContainer> allPeople, std::shared_ptr<WorkTasksController> workTasks)
    : household_(std::move(household)), allPeople_(std::move(allPeople)), workTasks_(std::move(workTasks)) {}

WorkPeopleSelectorPresenter::~WorkPeopleSelectorPresenter() {
    // The badge callback captures this, so its subscription must end before the object does.
    Dispose();
}

void WorkPeopleSelectorPresenter::Initialize(WorkPopup* workPopup,
                                             people::AgeRestrictionInfo ageRestrictionInfo) {
    workPopup_ = workPopup;
    ageRestrictionInfo_ = std::move(ageRestrictionInfo);
}

std::vector<int> WorkPeopleSelectorPresenter::GetEligiblePeopleIds() const {
    std::vector<int> eligible;
    if (!household_) return eligible;
    const people::PersonAgeInfoContainer& ages = people::PersonAgeInfoContainer::Instance();
    for (int id : household_->GetAllHousePeopleIds()) {
        const people::PersonMainData* main = MainData(allPeople_.get(), id);
        // Someone without a main record has no age to test and is left out.
        if (main && ages.DoesSatisfyAgeRestriction(ageRestrictionInfo_, main->age)) eligible.push_back(id);
    }
    return eligible;
}

void WorkPeopleSelectorPresenter::SetupSelector(std::vector<int>& eligiblePeople, int activePersonId,
                                                std::function<void(int)> onPersonSelected) {
    // Ends the earlier subscription, which holds the previous list; otherwise each setup would add
    // another round of badge updates. This happens even when there is no popup.
    disposables_.Clear();
    if (workPopup_ == nullptr) return;
    if (eligiblePeople.size() > 1) {
        // Comes before the subscription so that the tabs exist when a badge update looks for them,
        // and so that the list copied below already has the popup's order.
        workPopup_->CreatePeopleSelectors(eligiblePeople, activePersonId, std::move(onPersonSelected),
                                          [this](int id) { return PersonName(id); });
        if (workTasks_)
            workTasks_->NotificationsCount()
                .Subscribe([this, people = eligiblePeople](int) { UpdateNotifications(people); })
                .AddTo(disposables_);
    }
    workPopup_->RebuildSelectors();
}

// The number that the notification carries is ignored, as it is not split by person; each tab gets
// the count asked for its own id.
void WorkPeopleSelectorPresenter::UpdateNotifications(const std::vector<int>& peopleIds) {
    if (workPopup_ == nullptr || !workTasks_) return;
    for (int id : peopleIds)
        workPopup_->SetupPersonButtonNotifications(id, workTasks_->GetPersonTasksCount(id));
}

void WorkPeopleSelectorPresenter::Dispose() {
    disposables_.Clear();
}

std::string WorkPeopleSelectorPresenter::PersonHeader(int personId) const {
    const people::PersonMainData* main = MainData(allPeople_.get(), personId);
    return main ? main->name + ", " + std::to_string(main->age) : std::string();
}

std::string WorkPeopleSelectorPresenter::PersonName(int personId) const {
    const people::PersonMainData* main = MainData(allPeople_.get(), personId);
    return main ? main->name : std::string();
}

}  // namespace hw::work
