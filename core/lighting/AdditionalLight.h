#pragma once

#include <cstdint>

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
    // The transform chain taken as one map from world to light space, in double precision, with a bound
    // of how far the float path can stray from it: a point farther from every edge than that bound is
    // inside or outside without walking the chain; the rest take the float test itself.
    struct Reach {
        std::uint64_t stamp = 0;
        bool usable = false;
        double x[4] = {}, z[4] = {};      // local x and z: three weights and an offset
        double slope = 0, base = 0;       // the bound for a point whose largest coordinate is P: slope·P + base
    };
    const Reach& CurrentReach() const;
    bool IsLocalPointInside(platform::Vector3 local) const;

    platform::EngineEvent<> onLightingChanged_;
    mutable Reach reach_;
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
