/*
 * Fits the shared place-taking logic of the base class to the animated chase. It names the streams
 * that places of this kind arrive and leave on, tries the places in shuffled order, and splits the
 * two spots by age. The base drives these overrides, so the age comparison made during preparation
 * is ready when the spots are asked for.
 */
#pragma once

#include "life/actions/ChaseFullyAnimatedInteractiveObjectSetup.h"
#include "life/actions/PlacedP2PActionController.h"

namespace hw::life {

// A chase played as two authored animations at fixed spots: both walk there and play their parts for the
// longer of the two clips.
class ChaseP2PFullyAnimatedActionController
    : public PlacedP2PActionController<ChaseFullyAnimatedInteractiveObjectSetup> {
  public:
    using PlacedP2PActionController::PlacedP2PActionController;

  protected:
    platform::Subject<ChaseFullyAnimatedInteractiveObjectSetup*>& Spawned(
        P2PActionsController& owner) override {
        return owner.SpawnedChaseFullyAnimatedInteractiveObjectSetupSubject();
    }
    platform::Subject<ChaseFullyAnimatedInteractiveObjectSetup*>& Despawned(
        P2PActionsController& owner) override {
        return owner.DespawnedChaseFullyAnimatedInteractiveObjectSetupSubject();
    }
    std::vector<ChaseFullyAnimatedInteractiveObjectSetup*> Order() const override;
    bool TryPreparingAction(people::Person& objectPerson, people::Person& subjectPerson) override;
    void GetInteractiveObjectsToPerformAction(const people::Person& subjectPerson,
                                              house::InteractiveObject*& forSubject,
                                              house::InteractiveObject*& forObject) override;
    void MoveToActionPoint(people::Person& objectPerson, people::Person& subjectPerson,
                           platform::Transform* subjectMovePoint, Callback ready) override;
    void DoActionWhenAllReady(const std::shared_ptr<Activation>& activation) override;

  private:
    // Keyed by the subject, like the base's placements, and overwritten by each successful
    // preparation. A lookup without an entry adds false, which gives the subject the first spot.
    std::map<const people::Person*, bool> objectIsYounger_;
};

}  // namespace hw::life
