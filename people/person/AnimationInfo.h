#pragma once

#include <string>
#include <vector>

#include "people/person/HandObjectType.h"
#include "people/person/PersonAnimationType.h"
#include "people/person/PersonEffectType.h"
#include "platform/engine/ClipPlayer.h"
#include "platform/runtime/Json.h"

namespace hw::platform {
HW_JSON_RECORD(AnimationClip, name, length, loop)
}

namespace hw::people {

// One animation of an age group: the clip and what goes with it. Sounds are clip resource names
// ("Sounds/Laugh"); empty means none.
struct AnimationInfo {
    PersonAnimationType animationType = PersonAnimationType::None;
    bool applyRootMotion = false;
    platform::AnimationClip clip;
    std::vector<HandObjectType> handObjectTypes;
    PersonEffectType personEffectType = PersonEffectType::None;
    std::string manAudioClip;
    std::string womanAudioClip;
    float chanceToSkipAudioClip = 0.55f;
    float volumeAudioClip = 0.1f;
    float speed = 1;
};
HW_JSON_RECORD(AnimationInfo, animationType, applyRootMotion, clip, handObjectTypes, personEffectType,
               manAudioClip, womanAudioClip, chanceToSkipAudioClip, volumeAudioClip, speed)

// The first entry of that type in the list, or nullptr.
inline const AnimationInfo* FindAnimationInfo(const std::vector<AnimationInfo>& list,
                                              PersonAnimationType type) {
    for (const AnimationInfo& info : list) {
        if (info.animationType == type) return &info;
    }
    return nullptr;
}

}  // namespace hw::people
