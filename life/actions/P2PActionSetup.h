#pragma once

#include <vector>

#include "house/rooms/IInteractiveObjectsUser.h"
#include "platform/engine/Component.h"

namespace hw::house {
class InteractiveObject;
}
namespace hw::people {
class Person;
}

namespace hw::life {

class InteractiveObjectsHolder;
class P2PActionsController;

// A place of the house where a person-to-person action of one kind can run: the objects that must be free
// for it and the holder of the spots the two people use. It announces itself to the house's person-to-person
// actions when it starts and withdraws when it is destroyed.
class P2PActionSetup : public platform::Component, public house::IInteractiveObjectsUser {
  public:
    // Authored; missing entries are ignored.
    std::vector<house::InteractiveObject*> InteractiveObjectsToCheckAvailability;
    InteractiveObjectsHolder* interactiveObjectsHolder = nullptr;

    // Every object to check is free, but for the two people.
    bool AreObjectsFree(const people::Person* a = nullptr, const people::Person* b = nullptr) const;
    // The piece changed model: the checks name the spot kept in its place (none when the place is gone).
    void ReplaceInteractiveObject(const house::InteractiveObject* replaced,
                                  house::InteractiveObject* replacement) override;

  protected:
    void Start() override;
    void OnDestroy() override;
    virtual void Announce(P2PActionsController& controller, bool spawned) = 0;

  private:
    bool announced_ = false;
};

}  // namespace hw::life
