/*
 * Turns changes of the balance and of the household into one current lose reason. Setup hooks
 * Refresh to three triggers: a person added, a person removed and the money value. Refresh checks
 * in a fixed order, so a house without an adult reports that even when the money is short as well.
 * Dispose undoes the hooks and also runs at the start of Setup and in the destructor.
 */
#include "life/lose/LoseConditionService.h"

#include "core/economy/MoneyController.h"
#include "people/household/HousePeopleContainer.h"
#include "people/household/ResetGameplayController.h"
#include "people/records/AllPeopleDataContainer.h"
#include "people/records/AllPersonData.h"
#include "people/records/PersonDataContainer.h"

namespace hw::life {

LoseConditionService::LoseConditionService(std::shared_ptr<core::MoneyController> money,
                                           std::shared_ptr<people::AllPeopleDataContainer> people,
                                           std::shared_ptr<people::ResetGameplayController> resetGameplay)
    : money_(std::move(money)), people_(std::move(people)), resetGameplay_(std::move(resetGameplay)) {}

LoseConditionService::~LoseConditionService() {
    Dispose();
}

void LoseConditionService::Setup() {
    // Drops the hooks of an earlier Setup, so a repeated call does not leave two handlers per
    // event.
    Dispose();
    household_ = people::HousePeopleContainer::Instance();
    if (!money_ || !people_ || !household_) return;
    addedId_ = household_->OnAddPersonToHouse().Add([this](people::Person*) { Refresh(nullptr); });
    removedId_ =
        household_->OnRemovePersonFromHouse().Add([this](people::Person* person) { Refresh(person); });
    // Replays the balance at once, which computes the first reason.
    subscriptions_.Add(money_->Money().Subscribe([this](const std::int32_t&) { Refresh(nullptr); }));
}

void LoseConditionService::Dispose() {
    subscriptions_.Clear();
    // The household belongs to the scene and may be gone before this service.
    if (household_ && household_ == people::HousePeopleContainer::Instance()) {
        household_->OnAddPersonToHouse().Remove(addedId_);
        household_->OnRemovePersonFromHouse().Remove(removedId_);
    }
    household_ = nullptr;
}

void LoseConditionService::Refresh(const people::Person* leaving) {
    if (resetGameplay_ && resetGameplay_->IsChangeHouse) {
        loseReason_.SetValue(LoseReasonType::None);
        return;
    }
    // The household is the scene's: once it is gone there is nothing left to judge.
    if (!household_ || household_ != people::HousePeopleContainer::Instance()) return;
    // The leaving person is passed on so that the count skips them even if the household still
    // lists them during the event.
    if (!HasAdult(*household_, leaving)) {
        loseReason_.SetValue(LoseReasonType::NoAdultPeople);
        return;
    }
    // The limit itself is not yet bankrupt: with a limit of -100, a balance of -100 gives None and
    // -101 gives NoMoney.
    const bool bankrupt = money_->Money().Value() < money_->BankruptcyMoney();
    loseReason_.SetValue(bankrupt ? LoseReasonType::NoMoney : LoseReasonType::None);
}

bool LoseConditionService::HasAdult(const people::HousePeopleContainer& household,
                                    const people::Person* leaving) const {
    for (int personId : household.GetAllHousePeopleIds()) {
        if (leaving && household.GetPerson(personId) == leaving) continue;
        if (!people_->HasPersonId(personId)) continue;
        auto container = people_->GetPersonDataContainer(personId);
        auto record = container ? container->AllPersonData() : nullptr;
        // A person without a full record does not count as an adult; age 18 counts, 17 does not.
        if (!record || !record->personMainData || record->personMainData->age < kAdultAge) continue;
        return true;
    }
    return false;
}

}  // namespace hw::life
