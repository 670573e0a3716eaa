#pragma once

#include <memory>

#include "life/lose/LoseReasonType.h"
#include "platform/engine/EngineEvent.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/ReactiveProperty.h"

namespace hw::core {
class MoneyController;
}
namespace hw::people {
class AllPeopleDataContainer;
class HousePeopleContainer;
class Person;
class ResetGameplayController;
}  // namespace hw::people

namespace hw::life {

// The lose watch of a house visit: no adult left in the house, or money below the bankruptcy line.
// Recomputed on every change of the balance and of the household; None while a house change is under way.
class LoseConditionService : public platform::IDisposable {
  public:
    static constexpr int kAdultAge = 18;

    using Inject = platform::Deps<core::MoneyController, people::AllPeopleDataContainer,
                                  people::ResetGameplayController>;
    LoseConditionService() = default;
    LoseConditionService(std::shared_ptr<core::MoneyController> money,
                         std::shared_ptr<people::AllPeopleDataContainer> people,
                         std::shared_ptr<people::ResetGameplayController> resetGameplay);
    ~LoseConditionService() override;
    LoseConditionService(const LoseConditionService&) = delete;
    LoseConditionService& operator=(const LoseConditionService&) = delete;

    // Before the first-time sequence or the entry steps look at the reason. Without the money, the
    // person store or a household there is nothing to judge and the reason is left as it is.
    void Setup();
    platform::ReadOnlyReactiveProperty<LoseReasonType> LoseReason() const { return loseReason_.AsReadOnly(); }
    void Dispose() override;

  protected:
    platform::ReactiveProperty<LoseReasonType> loseReason_{LoseReasonType::None};

  private:
    void Refresh(const people::Person* leaving);
    bool HasAdult(const people::HousePeopleContainer& household, const people::Person* leaving) const;

    std::shared_ptr<core::MoneyController> money_;
    std::shared_ptr<people::AllPeopleDataContainer> people_;
    std::shared_ptr<people::ResetGameplayController> resetGameplay_;
    platform::CompositeDisposable subscriptions_;
    people::HousePeopleContainer* household_ = nullptr;
    platform::EngineEvent<people::Person*>::Id addedId_ = 0;
    platform::EngineEvent<people::Person*>::Id removedId_ = 0;
};

}  // namespace hw::life
