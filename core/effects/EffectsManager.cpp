#include "core/effects/EffectsManager.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TextFormat.h"

namespace hw::core {

EffectsManager::~EffectsManager() {
    if (instance_ == this) instance_ = nullptr;
}

void EffectsManager::Awake() {
    instance_ = this;
}

platform::GameObject* EffectsManager::PlayEffect(EffectType effectType, platform::Vector3 position,
                                                 platform::Transform* parent, bool /*playSound*/,
                                                 float scale) {
    const Entry* entry = nullptr;
    for (const Entry& candidate : effects) {
        if (candidate.effectType == effectType) {
            entry = &candidate;
            break;
        }
    }
    platform::GameObject* instance =
        entry ? platform::TemplateRegistry::Global().Instantiate(entry->templateKey) : nullptr;
    if (!instance) {
        platform::Log::Warning(
            platform::Format("Effect '{0}' not found!", std::string(EnumName(effectType))));
        return nullptr;
    }
    platform::Transform& t = instance->transform();
    t.SetParent(parent ? parent : &transform(), false);
    t.SetPosition(position);
    t.SetLocalRotation(platform::Quaternion::Identity());
    t.SetLocalScale({scale, scale, scale});
    instance->SetActive(true);
    return instance;
}

}  // namespace hw::core
