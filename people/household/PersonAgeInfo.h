#pragma once

#include <string>
#include <vector>

#include "people/person/AnimationInfo.h"
#include "platform/runtime/Json.h"

namespace hw::people {

// What one age group of one gender looks and moves like. Model templates are template keys.
struct PersonAgeInfo {
    std::vector<AnimationInfo> animationsInfo;
    std::vector<std::string> modelPrefabs;  // never empty in authored data
    float TeleportDistance = 10;
    float WalkSpeed = 0;

    // Its own entry, else the common table's, else nullptr.
    const AnimationInfo* GetAnimationInfo(PersonAnimationType type) const;
    // modelPrefabs[index mod count]; "" when there are none. Negative indices count from the end.
    const std::string& GetModelPrefab(int index) const;
};
HW_JSON_RECORD(PersonAgeInfo, animationsInfo, modelPrefabs, TeleportDistance, WalkSpeed)

}  // namespace hw::people
