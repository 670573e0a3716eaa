/*
 * Swings the leaves of a door and plays its sounds according to who stands in the sensor. Update
 * polls the scene's colliders and feeds the differences to OnSensorExit and OnSensorEnter, which
 * keep the list inside_ and call Turn on the last exit and the first entry. A person removed from
 * the household goes out through the same OnSensorExit, by a listener that Start adds and
 * OnDestroy takes off.
 */
#include "life/Door.h"

#include <algorithm>
#include <string>

#include "core/audio/SoundsManager.h"
#include "people/household/HousePeopleContainer.h"
#include "people/person/Person.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TransformTweens.h"
#include "platform/engine/TweenManager.h"
#include "platform/runtime/Log.h"

namespace hw::life {

void Door::Error(const char* what) const {
    platform::Log::Error("[Door] '" + gameObject().name() + "': " + what);
}

void Door::Awake() {
    if (!sensorCollider) sensorCollider = GetComponent<platform::Collider>();
    if (!sensorCollider) {
        Error("Sensor Collider is not assigned and not found.");
        return;
    }
    // Only a warning: Update compares bounds itself, so the sensor works without the trigger flag.
    if (!sensorCollider->isTrigger())
        platform::Log::Warning("[Door] '" + gameObject().name() +
                               "': Sensor Collider is not set as Trigger.");
}

void Door::Start() {
    people::HousePeopleContainer* household = people::HousePeopleContainer::Instance();
    if (!household) return;
    // The listener holds a weak reference, so a removal event that comes after the door is gone
    // does nothing.
    platform::WeakRef<Door> self(this);
    removedListener_ = household->OnRemovePersonFromHouse().Add([self](people::Person* person) {
        Door* door = self.Get();
        auto* collider = person ? person->GetComponent<platform::Collider>() : nullptr;
        if (door && collider) door->OnSensorExit(*collider);
    });
    listening_ = true;
}

void Door::OnDestroy() {
    // Without a household in Start nothing was added, and removedListener_ holds no id to remove.
    if (!listening_) return;
    if (people::HousePeopleContainer* household = people::HousePeopleContainer::Instance())
        household->OnRemovePersonFromHouse().Remove(removedListener_);
    listening_ = false;
}

bool Door::IsSensorEnabled() const {
    return sensorCollider && sensorCollider->enabled();
}

bool Door::IsInside(const platform::Collider* collider) const {
    return std::any_of(inside_.begin(), inside_.end(),
                       [collider](const auto& ref) { return ref.Get() == collider; });
}

void Door::OnSensorEnter(platform::Collider& collider) {
    if (!IsSensorEnabled() || IsInside(&collider)) return;
    // Checked on entry only: a collider ignored while already inside stays counted until it goes
    // out.
    if (std::find(ignored_.begin(), ignored_.end(), &collider) != ignored_.end()) return;
    if (inside_.empty()) Turn(true);
    inside_.emplace_back(&collider);
}

void Door::OnSensorExit(platform::Collider& collider) {
    const auto before = inside_.size();
    std::erase_if(inside_, [&collider](const auto& ref) { return ref.Get() == &collider; });
    // The size check keeps the exit of a collider that was not counted, such as an ignored one,
    // from closing the door again.
    if (inside_.size() != before && inside_.empty()) Turn(false);
}

void Door::Update() {
    if (!IsSensorEnabled() || !sensorCollider->gameObject().activeInHierarchy()) return;
    const platform::Bounds sensor = sensorCollider->bounds();
    // Whoever stands in the sensor now; the people who left it go out first.
    std::vector<platform::Collider*> now;
    for (platform::Collider* collider : platform::Physics::allColliders())
        if (collider && collider != sensorCollider && collider->enabled() &&
            collider->gameObject().activeInHierarchy() && collider->GetComponent<people::Person>() &&
            collider->bounds().Intersects(sensor))
            now.push_back(collider);
    // A copy, because OnSensorExit erases from inside_ during the loop. If A leaves as B arrives,
    // inside_ goes from 1 to 0 and Turn(false) runs, then from 0 to 1 and Turn(true) replaces that
    // turn.
    const std::vector<platform::WeakRef<platform::Collider>> inside = inside_;
    for (const auto& ref : inside)
        if (platform::Collider* collider = ref.Get();
            collider && std::find(now.begin(), now.end(), collider) == now.end())
            OnSensorExit(*collider);
    std::erase_if(inside_, [](const auto& ref) { return !ref.IsAlive(); });
    for (platform::Collider* collider : now) OnSensorEnter(*collider);
}

void Door::SetSensorEnabled(bool enable, bool forceCloseOnDisable) {
    if (!sensorCollider) {
        Error("Cannot change sensor state — no Collider assigned.");
        return;
    }
    // Forced closing belongs to the switch from on to off; a sensor that is already off returns
    // here.
    if (sensorCollider->enabled() == enable) return;
    sensorCollider->SetEnabled(enable);
    if (!enable && forceCloseOnDisable) {
        // Emptied so that anyone still in the doorway counts as a new entry, and opens the door,
        // once the sensor is back on. Without the forced close the list is kept and Update catches
        // up then.
        inside_.clear();
        Turn(false);
    }
}

void Door::AddIgnoreTriggerCollider(platform::Collider* collider) {
    if (collider && std::find(ignored_.begin(), ignored_.end(), collider) == ignored_.end())
        ignored_.push_back(collider);
}

void Door::RemoveIgnoreTriggerCollider(platform::Collider* collider) {
    // If the collider's person is standing in the sensor, the next Update lets it in and the door
    // may open.
    std::erase(ignored_, collider);
}

void Door::Turn(bool open) {
    auto leaf = [this](platform::Transform* model, platform::Vector3 to) {
        if (!model) return;
        // Ends a turn still running, so that two tweens do not pull the same leaf in opposite
        // directions.
        platform::TweenManager::KillAll(model);
        platform::TransformTweens::LocalRotate(*model, to, duration);
    };
    leaf(leftDoorModel, open ? leftDoorOpenRotation : leftDoorClosedRotation);
    leaf(rightDoorModel, open ? rightDoorOpenRotation : rightDoorClosedRotation);
    const platform::AudioClipPtr& clip = open ? openAudioClip : closeAudioClip;
    if (core::SoundsManager* sounds = core::SoundsManager::Instance(); sounds && clip)
        (void)sounds->PlaySound(clip, sndVolume, &gameObject());
}

}  // namespace hw::life
