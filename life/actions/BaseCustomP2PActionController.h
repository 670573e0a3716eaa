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
class BaseLiveAction;
class Person;
}  // namespace hw::people
namespace hw::house {
class InteractiveObject;
}

namespace hw::life {

class P2PActionsController;

// What a person-to-person action is, as the house's content gives it.
struct P2PActionSettings {
    // "Simple", "SelectPerson", "Chase", "ChaseFullyAnimated" or "Intimate".
    std::string kind = "Simple";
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
    // The chase: the speed of both, and how far behind in time the elder follows.
    float runningSpeed = 1;
    float chaseDelay = 0.5f;
    std::vector<ConditionsContainer> orConditionsContainer;
    std::vector<ConditionsContainer> activeOrConditionsContainer;
    ActionStatsHandler statsHandler;
};
HW_JSON_RECORD(ActionStatsHandler, statsToApply, hasUsagesRestrictions, maxUsages, hasStatsCooldown, cooldown)
HW_JSON_RECORD(P2PActionSettings, kind, subjectBubbleType, objectBubbleType, totalDuration,
               clickedPersonActionDelay, activePersonActionDelay, actionSprite, actionAnalyticsId, actionName,
               tooltipOnInactive, isSimulatable, objectAnimation, subjectAnimation, runningSpeed, chaseDelay,
               orConditionsContainer, activeOrConditionsContainer, statsHandler)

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
    // One run of the action between two people.
    struct Activation {
        platform::WeakRef<people::Person> object;
        platform::WeakRef<people::Person> subject;
        const people::Person* objectKey = nullptr;
        const people::Person* subjectKey = nullptr;
        house::InteractiveObject* forObject = nullptr;
        house::InteractiveObject* forSubject = nullptr;
        platform::WeakRef<people::BaseLiveAction> objectAction;
        platform::WeakRef<people::BaseLiveAction> subjectAction;
        Callback onEnd;
        bool isSimulation = false;
        bool completed = false;
        // The event watch, the removal listener, the part timers.
        platform::CompositeDisposable disposables;
    };

    // After Construct: the owner is known (the kinds that follow the house's places subscribe here).
    virtual void OnConstructed() {}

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

    // Both are there: each plays its part for the action's time (or the given one), then it completes.
    virtual void DoActionWhenAllReady(const std::shared_ptr<Activation>& activation);
    void PlayParts(const std::shared_ptr<Activation>& activation, float duration);
    virtual void InterruptAction(Activation& activation);
    void Complete(const std::shared_ptr<Activation>& activation);
    // Walks the person (no teleport) to the move point of the spot's first action, then calls back (at
    // once without one).
    static void WalkToSpot(people::Person& person, house::InteractiveObject* spot, const Callback& arrived);

  private:
    P2PActionSettings settings_;
    P2PActionsController* owner_ = nullptr;
    platform::WeakRef<platform::Transform> statApplyPoint_;
    bool statApplyPointIsScene_ = false;
};

}  // namespace hw::life
