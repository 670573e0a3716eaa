/*
 * Puts an effect from the pool on a person's model and remembers it, so the next one can replace
 * it. Both PlayEffect overloads switch the earlier effect off, look the kind up in
 * PersonEffectsContainer and pass the entry to Play, which finds the bone and the position.
 * Initialize has to run first, since Play gives up without modelController_.
 */
#include "people/person/PersonEffectController.h"

#include "core/effects/EffectsManager.h"
#include "core/effects/PersonTalkEffect.h"
#include "core/utils/IEnumerableExtensions.h"
#include "people/person/Person.h"
#include "people/person/PersonEffectsContainer.h"
#include "people/person/PersonModel.h"
#include "people/person/PersonModelController.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace hw::people {

void PersonEffectController::Initialize(Person& person, int id) {
    BasePersonController::Initialize(person, id);
    modelController_ = person.GetPersonController<PersonModelController>();
}

platform::GameObject* PersonEffectController::Play(const EffectData& data, bool worldOffset) {
    core::EffectsManager* effects = core::EffectsManager::Instance();
    if (!effects || !modelController_ || !modelController_->Model()) return nullptr;
    platform::Transform* bone = modelController_->GetBoneTransform(data.attachBone);
    if (!bone) return nullptr;

    platform::Vector3 position;
    if (worldOffset) {
        const platform::Vector3 root = modelController_->Model()->transform().position();
        // World offset: x and z come from the model's root, the height from the bone. Root (2, 0,
        // 3), bone height 1.6 and offset (0, 0.3, 0) give (2, 1.9, 3), however the bone is turned.
        position = platform::Vector3{root.x, bone->position().y, root.z} + data.attachOffset;
    } else {
        position = bone->TransformPoint(data.attachOffset);
    }
    // The position comes from the bone either way; the parent decides what the effect moves with
    // afterwards.
    platform::Transform* parent = data.attachToRootParent ? &transform() : bone;
    core::PoolObject* effect = effects->PlayEffect(data.effectType, position, parent, true, 1.0f);
    return effect ? &effect->gameObject() : nullptr;
}

void PersonEffectController::PlayEffect(PersonEffectType type) {
    // Runs before the checks, so None or a kind without an entry leaves nothing shown.
    RemoveEffect();
    if (type == PersonEffectType::None) return;
    const PersonEmojiData* data = PersonEffectsContainer::Instance().GetEffectData(type);
    if (!data) return;
    if (platform::GameObject* effect = Play(*data, data->worldAttachOffset)) activeEffect_ = effect;
}

void PersonEffectController::PlayEffect(PersonTalkType type) {
    RemoveEffect();
    if (type == PersonTalkType::None) return;
    const PersonTalkData* data = PersonEffectsContainer::Instance().GetEffectData(type);
    if (!data) return;
    // Talk bubbles always take the offset in world axes.
    platform::GameObject* effect = Play(*data, true);
    if (!effect) return;
    if (data->attachToRootParent) {
        // Play returned an effect, so modelController_ and its model were found to be there.
        if (platform::Animator* animator = modelController_->Model()->Animator()) {
            effect->transform().SetRotation(animator->transform().rotation());
        }
    }
    // One of the kind's icons, in the bubble on the side the person faces; a kind with one icon draws no
    // number, so the game's seeded runs stay as they were.
    if (auto* talk = effect->GetComponent<core::PersonTalkEffect>())
        talk->Init(data->talkIcons.size() == 1 ? data->talkIcons.front()
                                               : core::IEnumerableExtensions::RandomObject(data->talkIcons));
    // Kept even without a PersonTalkEffect component, so RemoveEffect can still switch it off.
    activeEffect_ = effect;
}

void PersonEffectController::RemoveEffect() {
    if (platform::GameObject* effect = activeEffect_.Get()) effect->SetActive(false);
    activeEffect_ = {};
}

}  // namespace hw::people
