#pragma once

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "life/actions/ChaseInteractiveObjectSetup.h"
#include "life/actions/PlacedP2PActionController.h"
#include "platform/engine/Math.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Disposable.h"

namespace hw::platform {
class GameObject;
}

namespace hw::life {

// One person chases the other through the house: the younger runs a loop of the place's path points, the
// elder follows where the younger was a moment before, never faster than the running speed.
class ChaseP2PActionController : public PlacedP2PActionController<ChaseInteractiveObjectSetup> {
  public:
    explicit ChaseP2PActionController(P2PActionSettings settings);
    ~ChaseP2PActionController() override;

    // Settings: units a second, and how far behind in time the elder follows.
    float runningSpeed = 1;
    float chaseDelay = 0.5f;

    // Of the pair: the younger runs (the object person when they are of an age).
    static people::Person& Younger(people::Person& objectPerson, people::Person& subjectPerson);

  protected:
    platform::Subject<ChaseInteractiveObjectSetup*>& Spawned(P2PActionsController& owner) override {
        return owner.SpawnedChaseInteractiveObjectSetupSubject();
    }
    platform::Subject<ChaseInteractiveObjectSetup*>& Despawned(P2PActionsController& owner) override {
        return owner.DespawnedChaseInteractiveObjectSetupSubject();
    }
    std::vector<ChaseInteractiveObjectSetup*> Order() const override;
    bool Usable(const ChaseInteractiveObjectSetup& setup) const override;
    bool TryPreparingAction(people::Person& objectPerson, people::Person& subjectPerson) override;
    void TearDownAction(people::Person& objectPerson, people::Person& subjectPerson) override;
    void GetInteractiveObjectsToPerformAction(const people::Person& subjectPerson,
                                              house::InteractiveObject*& forSubject,
                                              house::InteractiveObject*& forObject) override;
    void MoveToActionPoint(people::Person& objectPerson, people::Person& subjectPerson,
                           platform::Transform* subjectMovePoint, Callback ready) override;
    void DoActionWhenAllReady(const std::shared_ptr<Activation>& activation) override;
    void InterruptAction(Activation& activation) override;

  private:
    struct Run {
        std::vector<platform::Vector3> path;
        platform::WeakRef<people::Person> younger;
        platform::WeakRef<people::Person> elder;
        platform::CompositeDisposable elderFollow;
    };

    void RunToNextPointOnPath(people::Person& youngster, const std::vector<platform::Vector3>& points,
                              std::size_t currentPointIndex);
    void Follow(const std::shared_ptr<Activation>& activation, Run& run);

    std::map<const people::Person*, std::unique_ptr<Run>> runs_;
    std::set<const people::Person*> explicitlyMovingPeople_;
    // Walks and tweens that end after this action is gone do nothing.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace hw::life
