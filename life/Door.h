#pragma once

#include <vector>

#include "events/nodes/HouseStage.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Component.h"
#include "platform/engine/EngineEvent.h"
#include "platform/engine/Math.h"
#include "platform/engine/WeakRef.h"

namespace hw::platform {
class Collider;
class Transform;
}  // namespace hw::platform
namespace hw::people {
class Person;
}

namespace hw::life {

// A double door of the house: it opens when a person walks into its sensor and closes when the last one has
// left (or left the house). A scene can switch the sensor off, closing the door with it. The people's own
// colliders are what the sensor sees.
class Door : public platform::Component, public events::IStageDoor {
  public:
    // Authored; either leaf may be absent.
    platform::Transform* leftDoorModel = nullptr;
    platform::Transform* rightDoorModel = nullptr;
    platform::Vector3 leftDoorOpenRotation{0, -90, 0};
    platform::Vector3 rightDoorOpenRotation{0, 90, 0};
    platform::Vector3 leftDoorClosedRotation{};
    platform::Vector3 rightDoorClosedRotation{};
    platform::AudioClipPtr openAudioClip;
    platform::AudioClipPtr closeAudioClip;
    float duration = 0.25f;  // seconds of a leaf's turn
    float sndVolume = 1;
    platform::Collider* sensorCollider = nullptr;  // the door's own collider when left empty
    events::DoorId doorId = events::DoorId::None;

    events::DoorId Id() const override { return doorId; }
    bool IsSensorEnabled() const override;
    void SetSensorEnabled(bool enable, bool forceCloseOnDisable) override;
    // A collider that never opens the door (a scene's own walkers).
    void AddIgnoreTriggerCollider(platform::Collider* collider);
    void RemoveIgnoreTriggerCollider(platform::Collider* collider);

    // What the sensor reports: a collider coming in and going out.
    void OnSensorEnter(platform::Collider& collider);
    void OnSensorExit(platform::Collider& collider);
    bool IsOpen() const { return !inside_.empty(); }

  protected:
    void Awake() override;
    void Start() override;
    // The sensor: the people whose colliders overlap it come in, those who stopped overlapping go out.
    void Update() override;
    void OnDestroy() override;

  private:
    void Turn(bool open);
    bool IsInside(const platform::Collider* collider) const;
    void Error(const char* what) const;

    std::vector<platform::WeakRef<platform::Collider>> inside_;
    std::vector<const platform::Collider*> ignored_;
    platform::EngineEvent<people::Person*>::Id removedListener_{};
    bool listening_ = false;
};

}  // namespace hw::life
