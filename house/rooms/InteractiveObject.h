#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Tween.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/ReactiveProperty.h"

namespace hw::platform {
class Transform;
}
namespace hw::people {
class Person;
}

namespace hw::house {

class InteractiveHelper;

// An interactive part of a room object (what people use and the player taps). Its live actions are the
// people's components on the same object, in the order they were added.
class InteractiveObject : public platform::Component {
  public:
    // Authored. False keeps the object out of the rooms' search for a piece that offers an action.
    bool CanInteract = true;
    // Where its menu, progress bubbles and tooltips are anchored; none: the object itself.
    platform::Transform* viewsPoint = nullptr;

    platform::Transform& ViewsPoint() const { return viewsPoint ? *viewsPoint : gameObject().transform(); }

    // Its highlight marker (none: nothing to highlight); the marker learns its object here.
    InteractiveHelper* Helper() const { return helper_; }
    void SetHelper(InteractiveHelper* helper);
    // Tap feedback: the marker's bounce target (else its view mesh) punches and the marker blinks.
    void OnClick();
    // No live action of the object is in use or on someone's way.
    bool AllActionsIdle() const;

    // True while a situation has broken the object; the menu does not open on a broken one.
    platform::ReadOnlyReactiveProperty<bool> IsBroken() const { return isBroken_.AsReadOnly(); }
    void SetBrokenFlag(bool isBroken) { isBroken_.SetValue(isBroken); }

    // People who hold the object for a person-to-person action without doing one of its own actions. A
    // list, one mark per person and action, so two actions never clear each other's marks.
    void AddPersonOccupyingObjectWithoutAction(const people::Person* person) { occupiers_.push_back(person); }
    void RemovePersonOccupyingObjectWithoutAction(const people::Person* person) {
        if (auto it = std::find(occupiers_.begin(), occupiers_.end(), person); it != occupiers_.end())
            occupiers_.erase(it);
    }
    const std::vector<const people::Person*>& PeopleOccupyingWithoutAction() const { return occupiers_; }

  protected:
    void OnDestroy() override;

  private:
    platform::ReactiveProperty<bool> isBroken_{false};
    InteractiveHelper* helper_ = nullptr;
    // The running tap bounce, and the scale its target goes back to.
    std::shared_ptr<platform::Tween> bounce_;
    platform::WeakRef<platform::Transform> bounced_;
    platform::Vector3 bouncedScale_;

    void StopBounce();
    std::vector<const people::Person*> occupiers_;
};

}  // namespace hw::house
