#pragma once

#include <vector>

#include "core/model/AreaType.h"
#include "platform/engine/Component.h"
#include "platform/engine/EngineEvent.h"
#include "platform/engine/Math.h"
#include "platform/engine/WeakRef.h"

namespace hw::platform {
class Renderer;
}

namespace hw::core {

class AdditionalLight;

// Gives the materials of its renderers the fill light of its room, now and on every change of that light.
// On areas and room objects.
class AdditionalLightController : public platform::Component {
  public:
    static constexpr const char* kPositionProperty = "_AdditionalLightPos";
    static constexpr const char* kColorProperty = "_AdditionalLightColor";

    // Authored; renderers empty means every renderer below the component, taken when it is initialised.
    std::vector<platform::Renderer*> renderers;
    AreaType layer = AreaType::None;
    bool initializeOnEnable = true;

    void Initialize(AreaType areaType);
    // Writes the bound light into the materials; nothing without one.
    void UpdateLighting();
    // Writes the given values into the materials.
    void SetLight(platform::Vector4 position, platform::Color color);
    AdditionalLight* BoundLight() const { return additionalLight_.Get(); }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { Unbind(); }

  private:
    void Unbind();

    platform::WeakRef<AdditionalLight> additionalLight_;
    platform::EngineEvent<>::Id listener_ = 0;
};

}  // namespace hw::core
