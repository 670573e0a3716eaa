/*
 * Runs one action between two people from preparation to clean-up, for the player and for
 * simulated pairs alike. ActivateInternal stops what both are doing, readies their live actions
 * and moves them to the action point; on arrival PlayParts starts each one's part. A finished
 * part, a removal from the house, a graph becoming active and disposal of the handle all lead to
 * Complete, which takes effect once per run. The run's state is an Activation that the returned
 * handle owns and the callbacks hold weakly. They hold the controller as a plain pointer, so it
 * must outlive its runs.
 */
#include "life/actions/BaseCustomP2PActionController.h"

#include <utility>

#include "core/events/IGraphActivity.h"
#include "house/rooms/InteractiveObject.h"
#include "life/interaction/SelectInteractivePersonController.h"
#include "people/household/HousePeopleContainer.h"
#include "people/person/BaseLiveAction.h"
#include "people/person/Person.h"
#include "people/person/PersonAnimationController.h"
#include "people/person/PersonEffectController.h"
#include "people/person/PersonLiveActionController.h"
#include "people/person/PersonMovementController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Observables.h"

namespace hw::life {

using people::BaseLiveAction;
using people::Person;
using people::PersonLiveActionController;
using platform::WeakRef;

namespace {

constexpr float kIdleFade = 0.25f;
// After a part has ended and the person stands idle, this long until the action completes.
constexpr double kEndPause = 0.5;

// Gives null for a person who is gone or has no such controller, so callers can skip that person
// and still handle the other.
PersonLiveActionController* LiveActions(Person* person) {
    return person ? person->GetPersonController<PersonLiveActionController>() : nullptr;
}

BaseLiveAction* FirstActionOf(house::InteractiveObject* object) {
    return object ? object->gameObject().GetComponent<BaseLiveAction>() : nullptr;
}

}  // namespace

BaseCustomP2PActionController::BaseCustomP2PActionController(P2PActionSettings settings)
    : settings_(std::move(settings)) {}

BaseCustomP2PActionController::~BaseCustomP2PActionController() = default;

void BaseCustomP2PActionController::Construct(P2PActionsController* owner,
                                              std::shared_ptr<core::StatItemsApplier> statItemsApplier) {
    // The owner is stored and the saved stats state is loaded before OnConstructed, so a derived
    // class can use both there.
    owner_ = owner;
    settings_.statsHandler.Initialize(settings_.actionAnalyticsId, std::move(statItemsApplier));
    OnConstructed();
}

bool BaseCustomP2PActionController::IsAvailable(const Person& objectPerson,
                                                const Person& subjectPerson) const {
    return AnyGroupPasses(settings_.orConditionsContainer, objectPerson, subjectPerson);
}

bool BaseCustomP2PActionController::IsActive(const Person& objectPerson, const Person& subjectPerson) const {
    return AnyGroupPasses(settings_.activeOrConditionsContainer, objectPerson, subjectPerson);
}

BaseCustomP2PActionController::Handle BaseCustomP2PActionController::Activate(Person& objectPerson,
                                                                              Person& subjectPerson,
                                                                              Callback onStart,
                                                                              Callback onEnd) {
    return ActivateInternal(objectPerson, subjectPerson, std::move(onStart), std::move(onEnd), false);
}

// A simulated run leaves the player's selection alone, skips the setup for execution and does not
// allow teleporting; the rest is shared with Activate.
BaseCustomP2PActionController::Handle BaseCustomP2PActionController::ActivateSimulation(Person& objectPerson,
                                                                                        Person& subjectPerson,
                                                                                        Callback onStart,
                                                                                        Callback onEnd) {
    return ActivateInternal(objectPerson, subjectPerson, std::move(onStart), std::move(onEnd), true);
}

void BaseCustomP2PActionController::SetStatApplyPosition(platform::Transform* position, bool isScene) {
    statApplyPoint_ = WeakRef<platform::Transform>(position);
    statApplyPointIsScene_ = isScene;
}

// An override that returns false stops the activation before ActivateInternal has changed
// anything: no callback runs and the caller gets a null handle.
bool BaseCustomP2PActionController::TryPreparingAction(Person& /*objectPerson*/, Person& /*subjectPerson*/) {
    return true;
}

// When a person leaves the house this can be called twice in one run, first by the removal watch
// and then by Complete, so an override has to stand a repeat.
void BaseCustomP2PActionController::TearDownAction(Person& /*objectPerson*/, Person& /*subjectPerson*/) {}

BaseCustomP2PActionController::Handle BaseCustomP2PActionController::ActivateInternal(
    Person& objectPerson, Person& subjectPerson, Callback onStart, Callback onEnd, bool isSimulation) {
    if (!TryPreparingAction(objectPerson, subjectPerson)) return nullptr;
    if (onStart) onStart();
    for (Person* person : {&objectPerson, &subjectPerson}) {
        if (PersonLiveActionController* live = LiveActions(person)) {
            live->ClearPausedAction();
            live->StopCurrentLiveAction();
        }
    }
    auto* selection = SelectInteractivePersonController::Instance();
    // Marks the controlled person as waiting for the length of a player's run; Complete takes the
    // mark off again.
    if (!isSimulation && selection) selection->SetActivePersonWaitActivity(true);

    auto activation = std::make_shared<Activation>();
    activation->object = WeakRef<Person>(&objectPerson);
    activation->subject = WeakRef<Person>(&subjectPerson);
    // The plain pointers are compared with the person leaving the house and not followed; access
    // to the people goes through the weak references.
    activation->objectKey = &objectPerson;
    activation->subjectKey = &subjectPerson;
    activation->onEnd = std::move(onEnd);
    activation->isSimulation = isSimulation;
    GetInteractiveObjectsToPerformAction(subjectPerson, activation->forSubject, activation->forObject);
    BaseLiveAction* objectAction = FirstActionOf(activation->forObject);
    BaseLiveAction* subjectAction = FirstActionOf(activation->forSubject);
    activation->objectAction = WeakRef<BaseLiveAction>(objectAction);
    activation->subjectAction = WeakRef<BaseLiveAction>(subjectAction);
    if (objectAction) objectAction->ActivateAndPrepareToMove(&objectPerson);
    if (subjectAction) subjectAction->ActivateAndPrepareToMove(&subjectPerson);
    if (!isSimulation) {
        if (PersonLiveActionController* live = LiveActions(&objectPerson))
            live->SetupLiveActionForExecution(objectAction);
        if (PersonLiveActionController* live = LiveActions(&subjectPerson))
            live->SetupLiveActionForExecution(subjectAction);
    }

    // The subscriptions below are stored inside the activation, so a strong reference in their
    // callbacks would make it keep itself alive until they are disposed.
    std::weak_ptr<Activation> weak = activation;
    // The target is the subject's move point, or null when the subject has no action or the action
    // has no point. An arrival reported after the run has completed does nothing.
    MoveToActionPoint(objectPerson, subjectPerson, subjectAction ? subjectAction->movePoint : nullptr,
                      [this, weak] {
                          if (auto alive = weak.lock(); alive && !alive->completed)
                              DoActionWhenAllReady(alive);
                      });

    if (auto* household = people::HousePeopleContainer::Instance()) {
        WeakRef<people::HousePeopleContainer> weakHousehold(household);
        auto id = household->OnRemovePersonFromHouse().Add([this, weak](Person* gone) {
            auto alive = weak.lock();
            if (!alive || alive->completed || (gone != alive->objectKey && gone != alive->subjectKey)) return;
            if (Person* object = alive->object.Get())
                if (Person* subject = alive->subject.Get()) TearDownAction(*object, *subject);
            // Both people are stopped before Complete, so onEnd is called with their live actions
            // already told to stop. The graph watch and the handle keep the same order.
            InterruptAction(*alive);
            Complete(alive);
        });
        // The household may be gone before the run ends, so the watch is removed through a weak
        // reference.
        activation->disposables.Add(platform::Disposable([weakHousehold, id] {
            if (auto* still = weakHousehold.Get()) still->OnRemovePersonFromHouse().Remove(id);
        }));
    }
    if (core::IGraphActivity* graphs = core::IGraphActivity::Current()) {
        // The first value is taken as the state at the time of subscribing. Skipping it lets an
        // action begin while a graph is active; a later change to active ends the run.
        graphs->IsGraphActive()
            .Skip(1)
            .Subscribe([this, weak](bool active) {
                auto alive = weak.lock();
                if (!active || !alive || alive->completed) return;
                InterruptAction(*alive);
                Complete(alive);
            })
            .AddTo(activation->disposables);
    }
    // Disposing the handle interrupts and completes the action; the handle keeps the activation alive.
    return std::make_shared<platform::Disposable>([this, activation] {
        if (activation->completed) return;
        InterruptAction(*activation);
        Complete(activation);
    });
}

void BaseCustomP2PActionController::DoActionWhenAllReady(const std::shared_ptr<Activation>& activation) {
    PlayParts(activation, settings_.totalDuration);
}

void BaseCustomP2PActionController::PlayParts(const std::shared_ptr<Activation>& activation, float duration) {
    const bool allowTeleport = !activation->isSimulation;
    std::weak_ptr<Activation> weak = activation;
    // The delay is taken off the duration so that both parts are due to end together: with a total
    // of 10 seconds and a delay of 2, that person's action gets 8, while the other's, without a
    // delay, gets 10. A person without a live action controller or an action has no part and shows
    // no bubble.
    auto part = [this, weak, duration, allowTeleport](bool isObject) {
        auto alive = weak.lock();
        if (!alive || alive->completed) return;
        Person* person = (isObject ? alive->object : alive->subject).Get();
        BaseLiveAction* action = (isObject ? alive->objectAction : alive->subjectAction).Get();
        PersonLiveActionController* live = LiveActions(person);
        if (!live || !action) return;
        const float delay = isObject ? settings_.clickedPersonActionDelay : settings_.activePersonActionDelay;
        live->DoAction(action, allowTeleport, duration - delay, [this, weak, person] {
            auto still = weak.lock();
            if (!still || still->completed) return;
            if (auto* animation = person->GetPersonController<people::PersonAnimationController>())
                animation->PlayAnimation(people::PersonAnimationType::Idle, kIdleFade);
            // Each part that ends starts its own pause, and the first pause to run out completes
            // the run for both people; Complete then disposes of the other timer.
            platform::Observables::Timer(kEndPause)
                .Subscribe([this, weak](platform::Unit) {
                    if (auto done = weak.lock()) Complete(done);
                })
                .AddTo(still->disposables);
        });
        const people::PersonTalkType bubble =
            isObject ? settings_.objectBubbleType : settings_.subjectBubbleType;
        if (bubble != people::PersonTalkType::None)
            if (auto* effects = person->GetPersonController<people::PersonEffectController>())
                effects->PlayEffect(bubble);
    };
    for (bool isObject : {true, false}) {
        const float delay = isObject ? settings_.clickedPersonActionDelay : settings_.activePersonActionDelay;
        // A zero or negative delay starts the part within this call, without a timer. A delayed
        // start belongs to the run, so it is dropped if the run completes first.
        if (delay <= 0) {
            part(isObject);
            continue;
        }
        platform::Observables::Timer(delay)
            .Subscribe([part, isObject](platform::Unit) { part(isObject); })
            .AddTo(activation->disposables);
    }
}

void BaseCustomP2PActionController::InterruptAction(Activation& activation) {
    for (Person* person : {activation.object.Get(), activation.subject.Get()})
        if (PersonLiveActionController* live = LiveActions(person)) live->StopCurrentLiveAction();
}

void BaseCustomP2PActionController::Complete(const std::shared_ptr<Activation>& activation) {
    if (activation->completed) return;
    // Set before the steps below because onEnd, the teardown or the stops can lead back here, for
    // instance by disposing the handle; the nested call then returns at once and onEnd is not
    // called twice.
    activation->completed = true;
    if (activation->onEnd) activation->onEnd();
    Person* object = activation->object.Get();
    Person* subject = activation->subject.Get();
    if (object && subject) TearDownAction(*object, *subject);
    InterruptAction(*activation);
    // Drops part starts and idle pauses still pending, along with the household and graph watches,
    // so none of them fires for a finished run.
    activation->disposables.Dispose();
    for (Person* person : {subject, object})
        if (PersonLiveActionController* live = LiveActions(person)) live->TrySimulateActionAfterPause();
    auto* selection = SelectInteractivePersonController::Instance();
    // If the player has switched to another person meanwhile, the waiting mark is left as it is,
    // since it no longer concerns this subject.
    if (!activation->isSimulation && selection && subject && selection->ActivePerson() == subject)
        selection->SetActivePersonWaitActivity(false);
    // Asked before applying because the call also refills used-up uses whose cooldown is over.
    if (!settings_.statsHandler.CanApplyStats()) return;
    platform::Transform* point = statApplyPoint_.Get();
    // The reward point falls back from the set transform to the object person's position, and to
    // the zero vector when that person is gone too. The scene flag belongs to the set transform,
    // so both fallbacks pass false.
    const platform::Vector3 from =
        point ? point->position() : (object ? object->transform().position() : platform::Vector3{});
    settings_.statsHandler.ApplyStatsAndStartCooldown(&from, point ? statApplyPointIsScene_ : false);
}

void BaseCustomP2PActionController::WalkToSpot(Person& person, house::InteractiveObject* spot,
                                               const Callback& arrived) {
    BaseLiveAction* action = FirstActionOf(spot);
    platform::Transform* point = action ? action->movePoint : nullptr;
    auto* walk = person.GetPersonController<people::PersonMovementController>();
    // Without a move point or a movement controller the person counts as arrived at once, so a
    // caller that waits for the arrival is not left waiting.
    if (!point || !walk) {
        if (arrived) arrived();
        return;
    }
    walk->Move(false, point->position(), point->rotation(), arrived);
}

}  // namespace hw::life
