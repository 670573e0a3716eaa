#pragma once

#include "core/model/AreaType.h"
#include "platform/engine/Component.h"
#include "platform/engine/EngineEvent.h"
#include "platform/engine/Math.h"

namespace hw::core {

// A room's soft fill light: not an engine light but a box with a position, a range and a colour that the
// room's materials receive as two shader values.
class AdditionalLight : public platform::Component {
  public:
    // Authored.
    bool enableLight = false;
    AreaType layer = AreaType::None;  // the room it lights
    float range = 5;
    float intensity = 1;
    platform::Color color{1, 0.85f, 0.6f, 1};
    platform::Vector3 center;  // the box in the light's own space; only x and z are tested
    platform::Vector3 size{1, 1, 1};

    // Called whenever enableLight changes.
    platform::EngineEvent<>& OnLightingChanged() { return onLightingChanged_; }
    void SetLight(bool enable);
    // (0, 0, 0, 1) while unlit, else color × intensity.
    platform::Color EffectiveColor() const;
    bool IsPointInside(platform::Vector3 point) const;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    platform::EngineEvent<> onLightingChanged_;
};

// Registers an existing light under a second room.
class AdditionalLightReference : public platform::Component {
  public:
    // Authored.
    AdditionalLight* reference = nullptr;
    AreaType layer = AreaType::None;

  protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace hw::core
