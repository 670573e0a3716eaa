#pragma once

#include "core/model/AreaType.h"
#include "platform/engine/Math.h"

namespace hw::core {

class AdditionalLight;

// The rooms' fill lights by room, kept by the light manager of the daily life; the lights of a house scene
// register here as they are built and leave as they are destroyed.
class IAdditionalLightRegistry {
  public:
    virtual ~IAdditionalLightRegistry() = default;
    // Stores the light under the room and gives it the current on/off state.
    virtual void SetAdditionLight(AdditionalLight* light, AreaType layer) = 0;
    virtual void RemoveAdditionLight(AreaType layer) = 0;
    virtual AdditionalLight* GetAdditionLight(AreaType layer) const = 0;
    // The first light whose box holds the point; none while room lighting is off.
    virtual AdditionalLight* GetAdditionLight(platform::Vector3 position) const = 0;

    // The published one; absent before the manager exists (callers check).
    static IAdditionalLightRegistry* Current() { return current_; }

  protected:
    static void Publish(IAdditionalLightRegistry* registry) { current_ = registry; }
    static void Withdraw(IAdditionalLightRegistry* registry) {
        if (current_ == registry) current_ = nullptr;
    }

  private:
    static inline IAdditionalLightRegistry* current_ = nullptr;
};

}  // namespace hw::core
