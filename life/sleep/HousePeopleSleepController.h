#pragma once

#include <memory>
#include <vector>

#include "life/interaction/IPersonSleep.h"
#include "people/person/ActionType.h"
#include "people/person/INightSleep.h"
#include "platform/engine/EngineEvent.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/Subscription.h"

namespace hw::events {
class GraphsActionSystemController;
}
namespace hw::house {
class HousesContainer;
}
namespace hw::people {
class BaseLiveAction;
class HousePeopleContainer;
class Person;
}  // namespace hw::people

namespace hw::life {

class DaySystemController;
class SelectInteractivePersonController;

// Sends the household to the house's beds when night falls, keeps them there through the night (a sleeper
// an event or an order took away walks back a second after it is free again) and lets them get up one
// after another in the morning. One per house scene.
class HousePeopleSleepController final : public IPersonSleep,
                                         public people::INightSleep,
                                         public platform::IDisposable {
  public:
    using Inject =
        platform::Deps<SelectInteractivePersonController, DaySystemController, house::HousesContainer,
                       people::HousePeopleContainer, events::GraphsActionSystemController>;
    // A sleeper who is free again waits this long before walking back to bed.
    static constexpr double kBackToBedSeconds = 1.0;
    // The k-th place of the night gets up k times this long after morning comes.
    static constexpr double kWakeUpStepSeconds = 0.5;

    HousePeopleSleepController(std::shared_ptr<SelectInteractivePersonController> selection,
                               std::shared_ptr<DaySystemController> dayClock,
                               std::shared_ptr<house::HousesContainer> houses,
                               std::shared_ptr<people::HousePeopleContainer> household,
                               std::shared_ptr<events::GraphsActionSystemController> graphs);
    ~HousePeopleSleepController() override;
    HousePeopleSleepController(const HousePeopleSleepController&) = delete;
    HousePeopleSleepController& operator=(const HousePeopleSleepController&) = delete;

    static HousePeopleSleepController* Instance() { return instance_; }

    // Follows the clock from now on and acts on its current period at once; called once the people of the
    // house are in.
    void Setup();
    void Dispose() override;

    bool IsSleepPerson(const people::Person* person) const override;
    bool TryMoveBackToSleep(people::Person& person) override;

  private:
    struct PersonSleepData {
        platform::WeakRef<people::Person> person;
        platform::WeakRef<people::BaseLiveAction> sleepAction;
        platform::CompositeDisposable disposables;
        platform::Subscription backToBedTimer;
    };

    void OnRefresh();
    void DoSleep();
    void WakeUp();
    void ReleaseAll();
    void WaitPersonActionAndGoBackToSleep(PersonSleepData& entry);
    void OnBackToBedTimer(PersonSleepData& entry);
    static void SetBedTappable(people::BaseLiveAction& bed, bool tappable);

    static inline HousePeopleSleepController* instance_ = nullptr;

    std::shared_ptr<SelectInteractivePersonController> selection_;
    std::shared_ptr<DaySystemController> dayClock_;
    std::shared_ptr<house::HousesContainer> houses_;
    std::shared_ptr<people::HousePeopleContainer> household_;
    std::shared_ptr<events::GraphsActionSystemController> graphs_;
    // Scene objects: gone before the container is disposed.
    platform::WeakRef<SelectInteractivePersonController> selectionRef_;
    platform::WeakRef<people::HousePeopleContainer> householdRef_;

    const std::vector<people::ActionType> sleepActionTypes_{people::ActionType::BedSleep};
    std::vector<std::unique_ptr<PersonSleepData>> peopleSleepData_;
    // The morning's staggered get-ups, one per sleeper.
    std::vector<platform::Subscription> wakeUpDelays_;
    platform::EngineEvent<>::Id refreshId_ = 0;
    bool subscribed_ = false;
};

}  // namespace hw::life
