#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "life/actions/ActionStatsHandler.h"
#include "life/actions/P2PActionCondition.h"
#include "people/person/PersonAnimationType.h"
#include "people/person/PersonTalkType.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Json.h"

namespace hw::core {
class StatItemsApplier;
}
namespace hw::platform {
class Transform;
}
namespace hw::people {
class Person;
}
namespace hw::house {
class InteractiveObject;
}

namespace hw::life {

class P2PActionsController;

// What a person-to-person action is, as the house's content gives it.
struct P2PActionSettings {
    std::string kind = "Simple";  // "Simple" or "SelectPerson"
    people::PersonTalkType subjectBubbleType = people::PersonTalkType::None;
    people::PersonTalkType objectBubbleType = people::PersonTalkType::None;
    float totalDuration = 5;
    float clickedPersonActionDelay = 0;
    float activePersonActionDelay = 0;
    std::string actionSprite;
    std::string actionAnalyticsId;
    std::string actionName;
    std::string tooltipOnInactive;
    bool isSimulatable = true;
    // What each of the two plays during the action.
    people::PersonAnimationType objectAnimation = people::PersonAnimationType::Talking;
    people::PersonAnimationType subjectAnimation = people::PersonAnimationType::Talking;
    std::vector<ConditionsContainer> orConditionsContainer;
    std::vector<ConditionsContainer> activeOrConditionsContainer;
    ActionStatsHandler statsHandler;
};
HW_JSON_RECORD(ActionStatsHandler, statsToApply, hasUsagesRestrictions, maxUsages, hasStatsCooldown, cooldown)
HW_JSON_RECORD(P2PActionSettings, kind, subjectBubbleType, objectBubbleType, totalDuration,
               clickedPersonActionDelay, activePersonActionDelay, actionSprite, actionAnalyticsId, actionName,
               tooltipOnInactive, isSimulatable, objectAnimation, subjectAnimation, orConditionsContainer,
               activeOrConditionsContainer, statsHandler)

// A short scene two people of the house play together: the object person (the tapped one, or the
// partner of a pair living alone) and the subject person (the controlled one, or the initiator). It
// prepares the place, brings both there, lets them perform for a while, releases them and grants its
// reward. Disposing the handle it gives interrupts it; an interrupted action completes as a finished one.
class BaseCustomP2PActionController {
  public:
    using Handle = std::shared_ptr<platform::IDisposable>;
    using Callback = std::function<void()>;

    explicit BaseCustomP2PActionController(P2PActionSettings settings);
    virtual ~BaseCustomP2PActionController();
    BaseCustomP2PActionController(const BaseCustomP2PActionController&) = delete;
    BaseCustomP2PActionController& operator=(const BaseCustomP2PActionController&) = delete;

    // Hands over the owner and the reward applier, then initialises the reward state.
    void Construct(P2PActionsController* owner, std::shared_ptr<core::StatItemsApplier> statItemsApplier);

    virtual bool IsAvailable(const people::Person& objectPerson, const people::Person& subjectPerson) const;
    bool IsActive(const people::Person& objectPerson, const people::Person& subjectPerson) const;

    // A player action, or a pair living alone; the empty handle (nullptr) when it did not start.
    Handle Activate(people::Person& objectPerson, people::Person& subjectPerson, Callback onStart,
                    Callback onEnd);
    Handle ActivateSimulation(people::Person& objectPerson, people::Person& subjectPerson, Callback onStart,
                              Callback onEnd);

    // Where the reward flies from; none: the action's own place.
    void SetStatApplyPosition(platform::Transform* position, bool isScene);

    const P2PActionSettings& Settings() const { return settings_; }
    const std::string& ActionAnalyticsId() const { return settings_.actionAnalyticsId; }
    bool IsSimulatable() const { return settings_.isSimulatable; }
    ActionStatsHandler& StatsHandler() { return settings_.statsHandler; }

  protected:
    struct Activation;

    virtual Handle ActivateInternal(people::Person& objectPerson, people::Person& subjectPerson,
                                    Callback onStart, Callback onEnd, bool isSimulation);
    virtual bool TryPreparingAction(people::Person& objectPerson, people::Person& subjectPerson);
    virtual void TearDownAction(people::Person& objectPerson, people::Person& subjectPerson);
    // The object each person uses: the first live action of each is what they do.
    virtual void GetInteractiveObjectsToPerformAction(const people::Person& subjectPerson,
                                                      house::InteractiveObject*& forSubject,
                                                      house::InteractiveObject*& forObject) = 0;
    virtual void MoveToActionPoint(people::Person& objectPerson, people::Person& subjectPerson,
                                   platform::Transform* subjectMovePoint, Callback ready) = 0;

    P2PActionsController* Owner() const { return owner_; }

  private:
    void DoActionWhenAllReady(const std::shared_ptr<Activation>& activation);
    static void InterruptAction(Activation& activation);
    void Complete(const std::shared_ptr<Activation>& activation);

    P2PActionSettings settings_;
    P2PActionsController* owner_ = nullptr;
    platform::WeakRef<platform::Transform> statApplyPoint_;
    bool statApplyPointIsScene_ = false;
};

}  // namespace hw::life
