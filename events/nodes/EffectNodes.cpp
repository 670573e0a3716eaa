/*
 * Starts and ends the pooled effects and the sound of a running event graph. Load declares the
 * ports and reads the settings; Activate does the work and passes control on with Complete. What
 * has to outlive a node goes to the run's GraphActivePeopleContainer: SpawnEffectNode leaves an
 * UntilStop effect there under its effectType for RemoveEffectNode, and PlaySoundNode leaves the
 * event sound for StopSoundNode. Only PlaySoundNode can put off its completion, with a tween that
 * it kills on Reset and Dispose.
 */
#include "events/nodes/EffectNodes.h"

#include "core/audio/SoundsManager.h"
#include "core/effects/EffectsManager.h"
#include "core/effects/PoolObject.h"
#include "events/nodes/NodeFields.h"
#include "events/nodes/StagingSupport.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TweenManager.h"
#include "platform/runtime/Log.h"

namespace hw::events {

using node_fields::Read;
using namespace staging;

bool SpawnEffectNode::Load(const nlohmann::json& fields, std::string& error) {
    AddInputPort(kInputPort);
    AddOutputPort(kOutputPort);
    return ReadTarget(fields, nodeTargetSelector, error) &&
           Read(fields, "effectPlayType", effectPlayType, error) &&
           Read(fields, "effectPlayDuration", effectPlayDuration, error) &&
           Read(fields, "effectPlayCount", effectPlayCount, error) &&
           Read(fields, "effectType", effectType, error) &&
           ReadVector3(fields, "offsetFromTarget", offsetFromTarget, error) &&
           Read(fields, "spawnAsChild", spawnAsChild, error);
}

void SpawnEffectNode::Activate() {
    platform::Transform* target = nodeTargetSelector.GetTargetTransform(*this);
    core::EffectsManager* effects = core::EffectsManager::Instance();
    if (target == nullptr) {
        platform::Log::Error("No target");
    } else if (effects != nullptr) {
        // The offset is added along world axes and does not turn with the target: a target at (2,
        // 0, 1) with offset (0, 1, 0) gives (2, 1, 1) whatever its rotation.
        core::PoolObject* played = effects->PlayEffect(effectType, target->position() + offsetFromTarget,
                                                       spawnAsChild ? target : nullptr, true, 1);
        platform::GameObject* effect = played ? &played->gameObject() : nullptr;
        if (effect != nullptr) {
            effect->transform().SetRotation(target->rotation());
            // One that plays until stopped is the run's to end (RemoveEffectNode, or the run's end).
            if (GraphActivePeopleContainer* container = ActivePeopleContainer();
                container != nullptr && effectPlayType == EffectPlayType::UntilStop)
                container->HoldEffect(effectType, played);
            if (effectPlayType == EffectPlayType::Duration) {
                // Switching the instance off hands it back to the manager.
                platform::WeakRef<platform::GameObject> alive(effect);
                // The node completes without waiting for this call, so the call captures no node
                // and only a weak reference; an instance destroyed within the delay is skipped.
                platform::TweenManager::DelayedCall(effectPlayDuration, [alive] {
                    if (platform::GameObject* e = alive.Get()) e->SetActive(false);
                });
            }
        }
    }
    Complete(kOutputPort);
}

bool PlaySoundNode::Load(const nlohmann::json& fields, std::string& error) {
    AddInputPort(kInputPort);
    AddOutputPort(kOutputPort);
    return ReadTarget(fields, nodeTargetSelector, error) && Read(fields, "soundData", soundData, error) &&
           Read(fields, "duration", duration, error) &&
           Read(fields, "waitForCompletion", waitForCompletion, error);
}

void PlaySoundNode::Activate() {
    GraphActivePeopleContainer* container = ActivePeopleContainer();
    platform::Transform* target = nodeTargetSelector.GetTargetTransform(*this);
    // The sound is started only when there is a container to hold it, since StopEventSound works
    // through that container.
    if (core::SoundsManager* sounds = core::SoundsManager::Instance();
        sounds != nullptr && container != nullptr)
        container->HoldEventSound(
            sounds->PlaySound(soundData, target != nullptr ? &target->gameObject() : nullptr));
    if (!waitForCompletion) {
        Complete(kOutputPort);
        return;
    }
    // A second activation drops the wait of the first, which would otherwise complete the output
    // once more.
    KillTween(wait_);
    wait_ = platform::TweenManager::DelayedCall(duration, [this] {
        wait_.reset();
        GraphActivePeopleContainer* run = ActivePeopleContainer();
        if (run == nullptr) return;
        // Stopping comes before Complete, because a node that follows may start the next event
        // sound at once and would have it cut off.
        run->StopEventSound();
        Complete(kOutputPort);
    });
}

// The pending wait captures this node, so it is killed here and in Dispose; otherwise it could
// fire on a node already reset or destroyed.
void PlaySoundNode::Reset() {
    KillTween(wait_);
    BaseNode::Reset();
}

void PlaySoundNode::Dispose() {
    KillTween(wait_);
    BaseNode::Dispose();
}

bool StopSoundNode::Load(const nlohmann::json&, std::string&) {
    AddInputPort(kInputPort);
    AddOutputPort(kOutputPort);
    return true;
}

void StopSoundNode::Activate() {
    if (GraphActivePeopleContainer* container = ActivePeopleContainer()) container->StopEventSound();
    Complete(kOutputPort);
}

bool RemoveEffectNode::Load(const nlohmann::json& fields, std::string& error) {
    AddInputPort(kInputPort);
    AddOutputPort(kOutputPort);
    return Read(fields, "effectType", effectType, error);
}

void RemoveEffectNode::Activate() {
    if (GraphActivePeopleContainer* container = ActivePeopleContainer()) container->RemoveEffect(effectType);
    Complete(kOutputPort);
}

}  // namespace hw::events
