#pragma once

#include <vector>

#include "people/person/AnimationInfo.h"
#include "platform/engine/ScriptableSingleton.h"

namespace hw::people {

// Animations shared by every age group; an age group's own entries come first.
struct CommonPeopleAnimationsContainer : platform::ScriptableSingleton<CommonPeopleAnimationsContainer> {
    static constexpr const char* kAssetPath = "CommonPeopleAnimationsContainer";

    std::vector<AnimationInfo> animationsInfo;

    const AnimationInfo* GetAnimationInfo(PersonAnimationType type) const {
        return FindAnimationInfo(animationsInfo, type);
    }
};
HW_JSON_RECORD(CommonPeopleAnimationsContainer, animationsInfo)

}  // namespace hw::people
