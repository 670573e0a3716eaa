#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "life/house_events/IHouseAction.h"
#include "life/house_events/NeedsActionSettings.h"
#include "life/house_events/ShuffledPass.h"
#include "life/interaction/INeedActions.h"
#include "platform/engine/EngineEvent.h"
#include "platform/engine/Math.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/ReactiveProperty.h"
#include "platform/runtime/Subject.h"

namespace hw::core {
class MoneyController;
}
namespace hw::events {
class GraphsActionSystemController;
}
namespace hw::people {
class BaseLiveAction;
class NotForHouseSimulationActionsContainer;
class Person;
}  // namespace hw::people
namespace hw::progression {
class TrophyRoadController;
}
namespace hw::services {
class AnalyticsController;
}
namespace hw::ui {
class PersonActionProgressView;
class PopupManager;
}  // namespace hw::ui

namespace hw::life {

class DaySystemController;

enum class NeedResultType : std::int32_t {
    None = 0,
    Success = 1,
    Fail = 2,
};

// The needs house event: a free person of the household wants one particular thing in the house, and a
// bubble with a shrinking ring shows over them. Sent there in time, the need pays; when the ring runs out,
// or the person turns to something else or gives the action up on the way, it fails. Which thing is wanted
// rotates through a shuffled list of the house's need kinds. At most one need is open.
class PersonNeedsHouseAction final : public IHouseAction, public INeedActions, public platform::IDisposable {
  public:
    static constexpr const char* kMoneyPlacement = "need_success";
    static inline const platform::Vector3 kBubbleOffset{0, 1.75f, 0};

    using Inject =
        platform::Deps<progression::TrophyRoadController, core::MoneyController,
                       services::AnalyticsController, events::GraphsActionSystemController, ui::PopupManager,
                       DaySystemController, people::NotForHouseSimulationActionsContainer>;
    // settings: the needs of a house; nullptr takes the current house's.
    PersonNeedsHouseAction(std::shared_ptr<progression::TrophyRoadController> trophyRoad,
                           std::shared_ptr<core::MoneyController> money,
                           std::shared_ptr<services::AnalyticsController> analytics,
                           std::shared_ptr<events::GraphsActionSystemController> graphs,
                           std::shared_ptr<ui::PopupManager> popups,
                           std::shared_ptr<DaySystemController> dayClock,
                           std::shared_ptr<people::NotForHouseSimulationActionsContainer> notForSimulation,
                           const NeedsActionSettings* settings = nullptr);
    ~PersonNeedsHouseAction() override;
    PersonNeedsHouseAction(const PersonNeedsHouseAction&) = delete;
    PersonNeedsHouseAction& operator=(const PersonNeedsHouseAction&) = delete;

    static PersonNeedsHouseAction* Instance() { return instance_; }

    platform::Observable<bool> OnCompleted() const override { return onCompleted_; }
    life::InteractiveType InteractiveType() const override { return InteractiveType::Needs; }
    bool CanPause() const override { return false; }
    void Run() override;
    void Pause() override {}
    void Resume() override {}
    void Dispose() override;

    platform::ReadOnlyReactiveProperty<bool> IsActive() const { return isActive_.AsReadOnly(); }
    people::Person* NeedPerson() const { return needPerson_.Get(); }
    people::BaseLiveAction* CurrentNeedsAction() const { return currentNeedsAction_.Get(); }
    // INeedActions, for the action menu: the open need's action, ordered for its person.
    bool IsNeedAction(const people::BaseLiveAction* liveAction, const people::Person* person) const override;
    float NeedDuration(const people::BaseLiveAction* liveAction) const override;
    void SetTutorialNeedsData(bool active) { isTutorial_ = active; }
    const NeedsData* GetNeedData(people::ActionType actionType) const;
    platform::EngineEvent<NeedResultType>& OnCompleteNeed() { return onCompleteNeed_; }
    // The open need's bubble, or nullptr.
    ui::PersonActionProgressView* Bubble() const { return bubble_.Get(); }

  private:
    people::BaseLiveAction* GetNeedsAction(people::Person& person);
    people::BaseLiveAction* TakeKind(const std::vector<people::BaseLiveAction*>& available);
    void Refill();
    void Complete();
    void Open(people::Person& person, people::BaseLiveAction& action, const NeedsData& data);
    void Watch(const NeedsData& data);
    void CreateBubble();
    void RefreshPause();
    void OnActionState(int state);
    void Tick(const NeedsData& data);
    void SetOut();
    void End(NeedResultType result);
    void Apply(NeedResultType result, people::Person* person, people::BaseLiveAction* action);
    void TapBubble();

    static inline PersonNeedsHouseAction* instance_ = nullptr;

    std::shared_ptr<progression::TrophyRoadController> trophyRoad_;
    std::shared_ptr<core::MoneyController> money_;
    std::shared_ptr<services::AnalyticsController> analytics_;
    std::shared_ptr<events::GraphsActionSystemController> graphs_;
    std::shared_ptr<ui::PopupManager> popups_;
    std::shared_ptr<DaySystemController> dayClock_;
    std::shared_ptr<people::NotForHouseSimulationActionsContainer> notForSimulation_;
    std::vector<NeedsData> needs_;
    ShuffledPass<people::ActionType> shuffled_;
    bool isTutorial_ = false;

    platform::ReactiveProperty<bool> isActive_{false};
    platform::WeakRef<people::Person> needPerson_;
    platform::WeakRef<people::BaseLiveAction> currentNeedsAction_;
    platform::WeakRef<ui::PersonActionProgressView> bubble_;
    platform::EngineEvent<NeedResultType> onCompleteNeed_;
    platform::Subject<bool> onCompleted_;
    std::shared_ptr<platform::CompositeDisposable> needSubscriptions_ =
        std::make_shared<platform::CompositeDisposable>();
    platform::EngineEvent<>::Id dayRefreshId_ = 0;
    platform::EngineEvent<people::Person*>::Id leaveId_ = 0;
    // The need's progress: how long the ring has run, whether it counts, and where the person stands.
    float elapsed_ = 0;
    bool paused_ = false;
    bool setOut_ = false;
    bool nightRule_ = false;
    bool ending_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace hw::life
