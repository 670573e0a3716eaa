#pragma once

#include <map>

#include "life/actions/BaseCustomP2PActionController.h"
#include "platform/engine/WeakRef.h"

namespace hw::platform {
class GameObject;
}

namespace hw::life {

// Two people face each other where the object person stands (talk, argue, laugh together): the object
// person turns towards the subject, who walks up to stand in front of them. The pair of spots hangs under
// the object person for the action's length, so nothing of the house is reserved.
class SimpleCustomP2PActionController : public BaseCustomP2PActionController {
  public:
    // The subject stands this far in front of the object person.
    static constexpr float kFacingDistance = 1.0f;

    using BaseCustomP2PActionController::BaseCustomP2PActionController;
    ~SimpleCustomP2PActionController() override;

  protected:
    bool TryPreparingAction(people::Person& objectPerson, people::Person& subjectPerson) override;
    void TearDownAction(people::Person& objectPerson, people::Person& subjectPerson) override;
    void GetInteractiveObjectsToPerformAction(const people::Person& subjectPerson,
                                              house::InteractiveObject*& forSubject,
                                              house::InteractiveObject*& forObject) override;
    void MoveToActionPoint(people::Person& objectPerson, people::Person& subjectPerson,
                           platform::Transform* subjectMovePoint, Callback ready) override;

  private:
    std::map<const people::Person*, platform::WeakRef<platform::GameObject>> holders_;
};

}  // namespace hw::life
