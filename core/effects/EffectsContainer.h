#pragma once

#include <string>
#include <vector>

#include "core/audio/SoundData.h"
#include "core/effects/EffectType.h"
#include "platform/engine/ScriptableSingleton.h"
#include "platform/runtime/Json.h"

namespace hw::core {

// One playable effect: its kind, the template its instances are made from and the sound it carries.
struct EffectData {
    EffectType effectType = EffectType::None;
    std::string prefab;  // template key
    SoundData sound;
};
HW_JSON_RECORD(EffectData, effectType, prefab, sound)

// The effects the game can play, by kind.
struct EffectsContainer : platform::ScriptableSingleton<EffectsContainer> {
    static constexpr const char* kAssetPath = "EffectsContainer";

    std::vector<EffectData> effectsData;

    // The first row of the kind, or nullptr.
    const EffectData* GetEffectPrefab(EffectType effectType) const {
        for (const EffectData& row : effectsData) {
            if (row.effectType == effectType) return &row;
        }
        return nullptr;
    }
};
HW_JSON_RECORD(EffectsContainer, effectsData)

}  // namespace hw::core
