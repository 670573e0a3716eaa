#pragma once

#include <cstdint>
#include <string>

#include "core/audio/SoundData.h"
#include "core/effects/EffectType.h"
#include "events/nodes/HouseStage.h"
#include "platform/engine/Math.h"
#include "platform/engine/Tween.h"

// The nodes of an event's effects and its sound.
namespace hw::events {

// Plays a pooled effect (effectType) at the target (nodeTargetSelector), offsetFromTarget world units
// away, turned as the target is (spawnAsChild: moving with it). effectPlayType 0 and 1: plays its own
// length (effectPlayCount is kept but not used); 2 Duration: handed back after effectPlayDuration
// seconds; 3 UntilStop: the run holds it until a RemoveEffectNode, or the run's end, ends it. Ends at
// once. Ports: "input" -> "output".
class SpawnEffectNode : public BaseNode {
  public:
    enum class EffectPlayType : std::int32_t { Default = 0, CustomCount = 1, Duration = 2, UntilStop = 3 };
    EffectPlayType effectPlayType = EffectPlayType::Default;
    float effectPlayDuration = 0;
    int effectPlayCount = 0;
    core::EffectType effectType = core::EffectType::None;
    NodeTargetSelector nodeTargetSelector;
    platform::Vector3 offsetFromTarget;
    bool spawnAsChild = false;

    bool Load(const nlohmann::json& fields, std::string& error) override;
    void Activate() override;
};

// Ends the effect of the kind (effectType) that the run holds (one spawned to play until stopped); ends at
// once. Ports: "input" -> "output".
class RemoveEffectNode : public BaseNode {
  public:
    core::EffectType effectType = core::EffectType::None;
    bool Load(const nlohmann::json& fields, std::string& error) override;
    void Activate() override;
};

// The event's sound (soundData: clip, volume 0..1, loop), at the target (nodeTargetSelector) or without an
// owner; it replaces the run's last event sound. waitForCompletion: the node ends after duration seconds,
// stopping whatever event sound plays then; otherwise at once. Ports: "input" -> "output".
class PlaySoundNode : public BaseNode {
  public:
    NodeTargetSelector nodeTargetSelector;
    core::SoundData soundData;
    float duration = 0;
    bool waitForCompletion = false;

    bool Load(const nlohmann::json& fields, std::string& error) override;
    void Activate() override;
    void Reset() override;
    void Dispose() override;

  private:
    platform::TweenPtr wait_;
};

// Stops the run's event sound; ends at once. Ports: "input" -> "output".
class StopSoundNode : public BaseNode {
  public:
    bool Load(const nlohmann::json& fields, std::string& error) override;
    void Activate() override;
};

}  // namespace hw::events
