#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/effects/EffectType.h"
#include "people/person/HumanBodyBones.h"
#include "people/person/PersonEffectType.h"
#include "people/person/PersonTalkType.h"
#include "platform/engine/Math.h"
#include "platform/engine/ScriptableSingleton.h"
#include "platform/engine/SettingsLoader.h"
#include "platform/runtime/Json.h"

namespace hw::people {

// Where and what an effect over a person is.
struct EffectData {
    core::EffectType effectType = core::EffectType::None;
    HumanBodyBones attachBone = HumanBodyBones::Head;
    bool attachToRootParent = false;
    platform::Vector3 attachOffset;
    bool worldAttachOffset = false;  // the offset is in world axes
};

struct PersonEmojiData : EffectData {
    PersonEffectType personEffectType = PersonEffectType::None;
};
HW_JSON_RECORD(PersonEmojiData, effectType, attachBone, attachToRootParent, attachOffset, worldAttachOffset,
               personEffectType)

struct PersonTalkData : EffectData {
    PersonTalkType personTalkType = PersonTalkType::None;
    std::vector<std::string> talkIcons;  // sprite keys
};
HW_JSON_RECORD(PersonTalkData, effectType, attachBone, attachToRootParent, attachOffset, worldAttachOffset,
               personTalkType, talkIcons)

// Emotion effects and talk bubbles by kind.
struct PersonEffectsContainer : platform::ScriptableSingleton<PersonEffectsContainer> {
    static constexpr const char* kAssetPath = "PersonEffectsContainer";

    std::vector<PersonEmojiData> personEmojiData;
    std::vector<PersonTalkData> personTalkData;

    // nullptr for a kind the table lacks.
    const PersonEmojiData* GetEffectData(PersonEffectType type) const;
    const PersonTalkData* GetEffectData(PersonTalkType type) const;

    // Builds the maps; runs after loading. A kind listed twice keeps its first entry.
    void Initialize();

  private:
    std::map<PersonEffectType, std::size_t> emojiByType_;
    std::map<PersonTalkType, std::size_t> talkByType_;
    bool built_ = false;
};
HW_JSON_RECORD(PersonEffectsContainer, personEmojiData, personTalkData)

}  // namespace hw::people
