#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace hw::core {

// Switches objects on or off, reporting a missing object as false instead of failing.
class SafeGameObjectActivation {
  public:
    static bool TrySetActive(platform::GameObject* obj, bool isActive) {
        if (!obj || obj->IsDestroyed()) return false;
        if (obj->activeSelf() == isActive) return true;
        try {
            obj->SetActive(isActive);
        } catch (...) {
            return false;
        }
        return true;
    }
    static bool TrySetActive(platform::Component* component, bool isActive) {
        if (!component || component->IsDestroyed()) return false;
        return TrySetActive(&component->gameObject(), isActive);
    }
};

}  // namespace hw::core
