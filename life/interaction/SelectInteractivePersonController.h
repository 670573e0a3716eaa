#pragma once

#include <functional>
#include <map>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/EngineEvent.h"
#include "platform/engine/Math.h"
#include "platform/engine/Physics.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/Subject.h"
#include "platform/runtime/Subscription.h"
#include "platform/runtime/Task.h"

namespace hw::platform {
class Camera;
}
namespace hw::people {
class HousePeopleContainer;
class Person;
}  // namespace hw::people
namespace hw::house {
class InteractiveObject;
}
namespace hw::ui {
class TouchController;
class WorldToUIFollower;
}  // namespace hw::ui

namespace hw::life {

class InteractivePersonController;
class P2PActionsController;

// The person the player controls, and where a tap on the house goes: to another person, a ground
// button of the room purchase, or the controlled person (furniture, walk orders). An idle controlled
// person goes back to living alone after a while; so does a formerly controlled one once its action ends.
class SelectInteractivePersonController : public platform::Component {
  public:
    using Inject = platform::Deps<P2PActionsController, ui::WorldToUIFollower>;

    // A tap reaches at least this far from the camera, and beyond it as far as the far side of the box the
    // player's camera stands in, from wherever the camera is: a player zoomed out as far as the camera
    // lets them still reaches the house.
    static constexpr float kLeastTapReach = 50.0f;
    // How far a tap reaches from the camera as it stands now.
    static float TapReach(const platform::Camera& camera);
    // How long the controlled person may stand idle before living alone again.
    static constexpr double kAutoResumeSeconds = 7.0;

    ~SelectInteractivePersonController() override;

    static SelectInteractivePersonController* Instance() { return instance_; }

    // The house scene's person-to-person actions and its layer over the world.
    void Construct(std::shared_ptr<P2PActionsController> p2pActionsController,
                   std::shared_ptr<ui::WorldToUIFollower> worldToUIFollower);
    void SetP2PActionsController(std::shared_ptr<P2PActionsController> controller) {
        p2pActionsController_ = std::move(controller);
    }
    void SetInteractivePersonController(InteractivePersonController* controller) {
        interactivePersonController_ = controller;
    }
    InteractivePersonController* GetInteractivePersonController() const {
        return interactivePersonController_;
    }
    // Authored: the layers a tap ray may hit.
    void SetLayerMask(int layerMask) { layerMask_ = layerMask; }
    int LayerMask() const { return layerMask_; }

    // Listens to the scene camera's taps and to people leaving the house, and switches tap handling on;
    // called by the house scene's entry point once the house is built.
    void Setup();
    void Dispose();
    // A uniformly random person of the house, then the idle wait; nothing when the house is empty.
    void SetRandomPersonActive();
    void SetPersonActive(people::Person* person);

    people::Person* ActivePerson() const { return activePerson_.Get(); }
    platform::EngineEvent<>& OnSelectPerson() { return onSelectPerson_; }
    platform::Observable<people::Person*> OnInteractivePersonActivityChange() const {
        return onInteractivePersonActivityChange_.AsObservable();
    }

    // While off, taps on the house are ignored (scripted events, rent visits, tutorials).
    void SetActivity(bool isActive) { isActive_ = isActive; }
    bool IsActivity() const { return isActive_; }
    // While off, the controlled person is never handed back to living alone. On starts a new wait.
    void SetActivePersonWaitActivity(bool isActive);
    bool IsActivePersonWaitActivity() const { return isWaitActive_; }

    bool IsPersonBusy(const people::Person* person) const;
    bool IsInteractiveObjectBusy(const house::InteractiveObject* interactiveObject) const;

    // Forgets the pending hand-back of a formerly controlled person another system takes over.
    void DisposeOldPerson(const people::Person* person);
    bool HasOldPersonWatch(const people::Person* person) const { return oldPersonWatches_.count(person) > 0; }

    // A tap on a ground button of the room purchase: the current house's purchase, then the idle wait.
    void HandleBuyAreaClick();
    // Routes a tap at a screen point (the touch controller's clicks come here).
    void HandleTap(platform::Vector2 screenPoint);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    bool IsTapIgnored(platform::Vector2 screenPoint) const;
    void StartActivePersonWait();
    void CancelActivePersonWait();
    void HandOldPersonBack(people::Person& former);
    void OnRemovePersonFromHouse(people::Person* person);
    bool TryListenTaps();
    platform::Task<> ListenTapsWhenReady(platform::CancellationToken token);

    static inline SelectInteractivePersonController* instance_ = nullptr;

    platform::WeakRef<people::Person> activePerson_;
    platform::EngineEvent<> onSelectPerson_;
    platform::Subject<people::Person*> onInteractivePersonActivityChange_;
    bool isActive_ = false;
    bool isWaitActive_ = true;
    int layerMask_ = platform::Physics::kDefaultRaycastLayers;

    std::shared_ptr<P2PActionsController> p2pActionsController_;
    // Its pointer marks the selected person; a scene object like this one.
    platform::WeakRef<ui::WorldToUIFollower> worldToUIFollower_;
    InteractivePersonController* interactivePersonController_ = nullptr;

    std::map<const people::Person*, platform::Subscription> oldPersonWatches_;
    platform::CompositeDisposable disposables_;
    // The current wait: its scripted-event watch, its action watch and its timer, which an event
    // cancels on their own.
    platform::CompositeDisposable waitDisposables_;
    platform::Subscription waitActionWatch_;
    platform::Subscription waitTimer_;
    platform::CancellationTokenSource tapListening_;
};

}  // namespace hw::life
