#pragma once

#include "life/actions/PlacedP2PActionController.h"
#include "life/actions/SexInteractiveObjectSetup.h"

namespace hw::life {

// The intimate action: the two go to a place prepared for two (the free one of lowest priority), each
// to a side, and perform there.
class SexP2PActionController : public PlacedP2PActionController<SexInteractiveObjectSetup> {
  public:
    using PlacedP2PActionController::PlacedP2PActionController;

  protected:
    platform::Subject<SexInteractiveObjectSetup*>& Spawned(P2PActionsController& owner) override {
        return owner.SpawnedSexInteractiveObjectSetupSubject();
    }
    platform::Subject<SexInteractiveObjectSetup*>& Despawned(P2PActionsController& owner) override {
        return owner.DespawnedSexInteractiveObjectSetupSubject();
    }
    void SetupsChanged() override;
    void GetInteractiveObjectsToPerformAction(const people::Person& subjectPerson,
                                              house::InteractiveObject*& forSubject,
                                              house::InteractiveObject*& forObject) override;
    void MoveToActionPoint(people::Person& objectPerson, people::Person& subjectPerson,
                           platform::Transform* subjectMovePoint, Callback ready) override;
};

}  // namespace hw::life
