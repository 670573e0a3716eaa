/*
 * Follows the day clock's refresh: night pairs beds with people and lays them down, morning undoes
 * it, and other periods change nothing. The shared state is the list of places, one entry per
 * plain bed, with or without a sleeper. An occupied entry watches its person's current action and
 * the event graph, and a timer restarted by either brings the person back to bed. Timers and
 * subscriptions hold raw pointers to the entries, so they are disposed before the list is cleared.
 */
#include "life/sleep/HousePeopleSleepController.h"

#include <algorithm>
#include <limits>

#include "events/GraphsActionSystemController.h"
#include "house/House.h"
#include "house/HousesContainer.h"
#include "house/rooms/InteractiveObject.h"
#include "life/DaySystemController.h"
#include "life/HouseLiveActions.h"
#include "life/house_events/PersonNeedsHouseAction.h"
#include "life/interaction/SelectInteractivePersonController.h"
#include "people/household/HousePeopleContainer.h"
#include "people/person/BaseLiveAction.h"
#include "people/person/Person.h"
#include "people/person/PersonLiveActionController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics.h"
#include "platform/runtime/Observables.h"

namespace hw::life {

using people::BaseLiveAction;
using people::Person;
using people::PersonLiveActionController;

namespace {

PersonLiveActionController* LiveActions(const Person* person) {
    return person ? person->GetPersonController<PersonLiveActionController>() : nullptr;
}

BaseLiveAction* CurrentAction(const Person* person) {
    const PersonLiveActionController* live = LiveActions(person);
    return live ? live->CurrentAction().Value() : nullptr;
}

// Stops whatever the person does and lays them in the bed for the rest of the night.
void StartBed(Person& person, BaseLiveAction& bed) {
    PersonLiveActionController* live = LiveActions(&person);
    if (!live) return;
    live->StopCurrentLiveAction();
    // The longest float as duration keeps the bed from ending by itself; the morning stops it.
    live->DoAction(&bed, true, std::numeric_limits<float>::max(), [] {});
}

}  // namespace

HousePeopleSleepController::HousePeopleSleepController(
    std::shared_ptr<SelectInteractivePersonController> selection,
    std::shared_ptr<DaySystemController> dayClock, std::shared_ptr<house::HousesContainer> houses,
    std::shared_ptr<people::HousePeopleContainer> household,
    std::shared_ptr<events::GraphsActionSystemController> graphs)
    : selection_(std::move(selection)),
      dayClock_(std::move(dayClock)),
      houses_(std::move(houses)),
      household_(std::move(household)),
      graphs_(std::move(graphs)),
      selectionRef_(selection_.get()),
      householdRef_(household_.get()) {
    instance_ = this;
    IPersonSleep::Publish(this);
    people::INightSleep::Publish(this);
}

HousePeopleSleepController::~HousePeopleSleepController() {
    Dispose();
    IPersonSleep::Withdraw(this);
    people::INightSleep::Withdraw(this);
    // A newer controller may already have taken the slot, and it must keep it.
    if (instance_ == this) instance_ = nullptr;
}

void HousePeopleSleepController::Setup() {
    if (!dayClock_) return;
    // A repeated Setup adds no second handler but still acts on the current period.
    if (!subscribed_) {
        refreshId_ = dayClock_->OnRefresh().Add([this] { OnRefresh(); });
        subscribed_ = true;
    }
    OnRefresh();
}

void HousePeopleSleepController::Dispose() {
    // The handler captures this, so it has to leave the clock before the controller goes.
    if (subscribed_ && dayClock_) dayClock_->OnRefresh().Remove(refreshId_);
    subscribed_ = false;
    ReleaseAll();
    for (platform::Subscription& delay : wakeUpDelays_) delay.Dispose();
    wakeUpDelays_.clear();
}

void HousePeopleSleepController::OnRefresh() {
    if (!dayClock_) return;
    switch (dayClock_->DayData().DayTimeType) {
        case core::DayTimeType::Morning:
            WakeUp();
            break;
        case core::DayTimeType::Night:
            DoSleep();
            break;
        default:
            break;
    }
}

bool HousePeopleSleepController::IsSleepPerson(const Person* person) const {
    // A bed nobody took has an entry with a null person, which a null argument would otherwise
    // match.
    if (!person) return false;
    return std::any_of(peopleSleepData_.begin(), peopleSleepData_.end(),
                       [person](const auto& entry) { return entry->person.Get() == person; });
}

// Returns false, and leaves the person's action alone, when they hold no place tonight or their
// bed is gone.
bool HousePeopleSleepController::TryMoveBackToSleep(Person& person) {
    for (const auto& entry : peopleSleepData_) {
        if (entry->person.Get() != &person) continue;
        BaseLiveAction* bed = entry->sleepAction.Get();
        if (!bed) return false;
        StartBed(person, *bed);
        return true;
    }
    return false;
}

void HousePeopleSleepController::ReleaseAll() {
    for (const auto& entry : peopleSleepData_) {
        entry->disposables.Dispose();
        entry->backToBedTimer.Dispose();
    }
    peopleSleepData_.clear();
}

void HousePeopleSleepController::SetBedTappable(BaseLiveAction& bed, bool tappable) {
    if (house::InteractiveObject* spot = bed.InteractiveObject())
        if (auto* collider = spot->GetComponent<platform::Collider>()) collider->SetEnabled(tappable);
}

void HousePeopleSleepController::DoSleep() {
    // A night refresh may come again: the old places go first and the beds are dealt anew, which
    // people already in bed survive because their own bed picks them.
    ReleaseAll();
    house::House* current = houses_ ? houses_->CurrentHouse() : nullptr;
    house::AreasController* areas = current ? current->AreasController() : nullptr;
    if (!areas) return;
    SelectInteractivePersonController* selection = selectionRef_.Get();
    if (selection) selection->SetActivePersonWaitActivity(false);

    // Only the plain bed counts as a place to sleep.
    const std::vector<BaseLiveAction*> beds = HouseLiveActions(*areas, [](const BaseLiveAction& action) {
        return action.ActionType() == people::ActionType::BedSleep;
    });

    people::HousePeopleContainer* household = householdRef_.Get();
    std::vector<Person*> unassigned = household ? household->GetAllHousePeople() : std::vector<Person*>{};
    auto inSomeBed = [&beds](const Person* person) {
        return std::find(beds.begin(), beds.end(), CurrentAction(person)) != beds.end();
    };
    for (BaseLiveAction* bed : beds) {
        auto entry = std::make_unique<PersonSleepData>();
        entry->sleepAction = bed;
        if (!unassigned.empty()) {
            // Whoever already lies in this bed keeps it. Only then is another person looked for,
            // and not one lying in a different bed: with P in bed B and Q up, bed A passes over P
            // and takes Q if it is available to Q, and B then finds P.
            auto keeper = std::find_if(unassigned.begin(), unassigned.end(), [bed](const Person* person) {
                return person && CurrentAction(person) == bed;
            });
            if (keeper == unassigned.end())
                keeper = std::find_if(unassigned.begin(), unassigned.end(), [&](const Person* person) {
                    return person && !inSomeBed(person) && bed->IsActionAvailableForPerson(person, true);
                });
            if (keeper != unassigned.end()) {
                entry->person = *keeper;
                unassigned.erase(keeper);
            }
        }
        // Beds left empty are stored too: they keep their index for the morning's stagger.
        peopleSleepData_.push_back(std::move(entry));
    }

    for (const auto& entry : peopleSleepData_) {
        Person* person = entry->person.Get();
        BaseLiveAction* bed = entry->sleepAction.Get();
        if (!person || !bed) continue;
        if (selection) selection->DisposeOldPerson(person);
        SetBedTappable(*bed, false);
        BaseLiveAction* doing = CurrentAction(person);
        // Someone on an object the selection reports as busy may finish, and the watch set up
        // below brings them to bed afterwards. Other actions are cut short at once; a person
        // already in their bed is not disturbed.
        const bool keepsBusyAction = doing && doing != bed && selection && doing->InteractiveObject() &&
                                     selection->IsInteractiveObjectBusy(doing->InteractiveObject());
        if (!keepsBusyAction && doing != bed) StartBed(*person, *bed);
        WaitPersonActionAndGoBackToSleep(*entry);
    }
}

void HousePeopleSleepController::WaitPersonActionAndGoBackToSleep(PersonSleepData& entry) {
    Person* person = entry.person.Get();
    PersonLiveActionController* live = LiveActions(person);
    if (!live) return;
    // The raw pointer stays valid while the list grows, since entries live behind unique_ptr.
    PersonSleepData* watched = &entry;
    auto restart = [this, watched] {
        watched->backToBedTimer.Dispose();
        watched->backToBedTimer =
            platform::Observables::Timer(kBackToBedSeconds).Subscribe([this, watched](platform::Unit) {
                OnBackToBedTimer(*watched);
            });
    };
    auto cancel = [watched] { watched->backToBedTimer.Dispose(); };
    live->CurrentAction()
        .Subscribe([restart, cancel](BaseLiveAction* const& action) { action ? cancel() : restart(); })
        .AddTo(entry.disposables);
    // A graph that ends starts the wait even if the person is still busy, which is why the timer
    // checks both again when it fires.
    if (graphs_)
        graphs_->IsGraphActive()
            .Subscribe([restart, cancel](const bool& active) { active ? cancel() : restart(); })
            .AddTo(entry.disposables);
}

void HousePeopleSleepController::OnBackToBedTimer(PersonSleepData& entry) {
    entry.backToBedTimer.Dispose();
    Person* person = entry.person.Get();
    if (!person) {
        entry.disposables.Dispose();
        return;
    }
    // Giving up here is not final: the end of the action or the graph starts a new wait.
    if ((graphs_ && graphs_->IsGraphActive().Value()) || CurrentAction(person)) return;
    if (BaseLiveAction* bed = entry.sleepAction.Get()) StartBed(*person, *bed);
}

void HousePeopleSleepController::WakeUp() {
    if (SelectInteractivePersonController* selection = selectionRef_.Get())
        selection->SetActivePersonWaitActivity(true);
    for (std::size_t k = 0; k < peopleSleepData_.size(); ++k) {
        PersonSleepData& entry = *peopleSleepData_[k];
        BaseLiveAction* bed = entry.sleepAction.Get();
        if (bed) SetBedTappable(*bed, true);
        entry.disposables.Dispose();
        entry.backToBedTimer.Dispose();
        Person* person = entry.person.Get();
        BaseLiveAction* doing = CurrentAction(person);
        // Only people lying in a plain bed need getting up; those busy elsewhere carry on, and an
        // empty place drops out here as well.
        if (!doing || std::find(sleepActionTypes_.begin(), sleepActionTypes_.end(), doing->ActionType()) ==
                          sleepActionTypes_.end())
            continue;
        platform::WeakRef<Person> sleeper = person;
        platform::WeakRef<BaseLiveAction> lying = doing;
        // The delay follows the place's index, not the number of sleepers: with places 0 and 2
        // taken and 1 empty, they get up after 0 and 1.0 seconds.
        wakeUpDelays_.push_back(platform::Observables::Timer(static_cast<double>(k) * kWakeUpStepSeconds)
                                    .Subscribe([sleeper, lying](platform::Unit) {
                                        Person* up = sleeper.Get();
                                        BaseLiveAction* bedAction = lying.Get();
                                        // In the meantime the person may have left or begun
                                        // something else; only one still in the same bed is woken.
                                        if (!up || !bedAction || CurrentAction(up) != bedAction) return;
                                        const PersonNeedsHouseAction* needs =
                                            PersonNeedsHouseAction::Instance();
                                        if (needs && needs->CurrentNeedsAction() == bedAction) return;
                                        // No null check is needed: a current action equal to the
                                        // bed proves the controller is there.
                                        PersonLiveActionController* live = LiveActions(up);
                                        live->StopCurrentLiveAction();
                                        live->SimulateHouseActions();
                                    }));
    }
    // An empty list makes another refresh in the same morning start no second round of get-ups.
    peopleSleepData_.clear();
}

}  // namespace hw::life
