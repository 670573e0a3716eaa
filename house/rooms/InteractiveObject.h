#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/ReactiveProperty.h"

namespace hw::platform {
class Transform;
}

namespace hw::house {

// An interactive part of a room object (what people use and the player taps). Its live actions are the
// people's components on the same object, in the order they were added.
class InteractiveObject : public platform::Component {
  public:
    // Authored. False keeps the object out of the rooms' search for a piece that offers an action.
    bool CanInteract = true;
    // Where its menu, progress bubbles and tooltips are anchored; none: the object itself.
    platform::Transform* viewsPoint = nullptr;

    platform::Transform& ViewsPoint() const { return viewsPoint ? *viewsPoint : gameObject().transform(); }

    // True while a situation has broken the object; the menu does not open on a broken one.
    platform::ReadOnlyReactiveProperty<bool> IsBroken() const { return isBroken_.AsReadOnly(); }
    void SetBrokenFlag(bool isBroken) { isBroken_.SetValue(isBroken); }

  private:
    platform::ReactiveProperty<bool> isBroken_{false};
};

}  // namespace hw::house
