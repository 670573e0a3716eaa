/*
 * Listens to the day clock and turns a change of day number into a change of age for everyone in
 * the person store, whether or not they are spawned in the house. Each record is saved, then a
 * spawned person gets its age model checked, and the HUD button is redrawn once at the end. Setup
 * starts the listening and Dispose ends it.
 */
#include "people/household/PeopleGrowUpController.h"

#include "core/time/IDayClock.h"
#include "people/household/HousePeopleContainer.h"
#include "people/household/IPersonDataButton.h"
#include "people/person/Person.h"
#include "people/person/PersonAgingController.h"
#include "people/records/AllPeopleDataContainer.h"
#include "platform/engine/Math.h"

namespace hw::people {

PeopleGrowUpController::PeopleGrowUpController(std::shared_ptr<core::IDayClock> daySystem,
                                               std::shared_ptr<IPersonDataButton> personButton,
                                               std::shared_ptr<AllPeopleDataContainer> people)
    : daySystem_(std::move(daySystem)), personButton_(std::move(personButton)), people_(std::move(people)) {}

// The clock's callback captures this object, so it must be removed before the object goes.
PeopleGrowUpController::~PeopleGrowUpController() {
    Dispose();
}

// The day is noted before listening, so only days that pass from here on count. A second call
// while listening does nothing.
void PeopleGrowUpController::Setup() {
    if (!daySystem_ || listening_) return;
    currentDay_ = daySystem_->DayNumber();
    refreshId_ = daySystem_->OnRefresh().Add([this] { OnRefresh(); });
    listening_ = true;
}

void PeopleGrowUpController::Dispose() {
    if (!listening_) return;
    daySystem_->OnRefresh().Remove(refreshId_);
    listening_ = false;
}

void PeopleGrowUpController::OnRefresh() {
    const int day = daySystem_->DayNumber();
    if (day == currentDay_) return;
    // The difference is signed: from day 10 to 13 everyone gains 3 years, from 13 back to 12 they
    // lose 1. A refresh within the same day has already returned.
    const int difference = day - currentDay_;
    currentDay_ = day;

    if (people_) {
        HousePeopleContainer* household = HousePeopleContainer::Instance();
        for (int id : people_->GetAllPeopleIds()) {
            auto container = people_->GetPersonDataContainer(id);
            if (!container || !container->AllPersonData()) continue;
            const std::shared_ptr<AllPersonData> bundle = container->AllPersonData();
            // A stored age at the limit stays there.
            if (bundle->personMainData)
                bundle->personMainData->age =
                    platform::SaturatingAdd(bundle->personMainData->age, difference);
            people_->SavePersonData(id, bundle);
            Person* person = household ? household->GetPerson(id) : nullptr;
            if (!person) continue;
            if (auto* aging = person->GetPersonController<PersonAgingController>())
                aging->TryRefreshAgeModel();
        }
    }
    if (personButton_) personButton_->RefreshPersonStats();
}

}  // namespace hw::people
