#pragma once

#include <memory>

#include "life/hudflow/IHouseEntryStep.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/Subscription.h"

namespace hw::people {
class AllPeopleDataContainer;
class ResetGameplayController;
}  // namespace hw::people
namespace hw::events {
class GraphsActionSystemController;
}
namespace hw::ui {
class ScreenManager;
}

namespace hw::life {

// A new family after a lose: the first person (created when the house is empty) waits hidden at the
// spawn point while the start-of-game event plays, then is shown, selected and greets the player.
class LoseRestartEntryStep final : public IHouseEntryStep, public platform::IDisposable {
  public:
    using Inject = platform::Deps<people::ResetGameplayController, people::AllPeopleDataContainer,
                                  events::GraphsActionSystemController, ui::ScreenManager>;
    LoseRestartEntryStep(std::shared_ptr<people::ResetGameplayController> resetGameplay,
                         std::shared_ptr<people::AllPeopleDataContainer> people,
                         std::shared_ptr<events::GraphsActionSystemController> graphs,
                         std::shared_ptr<ui::ScreenManager> screenManager);
    ~LoseRestartEntryStep() override;

    bool CanRun() const override;
    void Run(std::function<void()> onComplete) override;
    void Dispose() override;

  private:
    int ChoosePersonId();
    void OnEventEnded(int personId);
    void Finish(int personId);

    std::shared_ptr<people::ResetGameplayController> resetGameplay_;
    std::shared_ptr<people::AllPeopleDataContainer> people_;
    std::shared_ptr<events::GraphsActionSystemController> graphs_;
    std::shared_ptr<ui::ScreenManager> screenManager_;
    std::function<void()> onComplete_;
    platform::Subscription graphSubscription_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace hw::life
