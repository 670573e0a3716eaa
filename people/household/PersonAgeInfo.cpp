/*
 * Resolves an age group's animations and model keys, with the shared animation table as second
 * choice.
 */
#include "people/household/PersonAgeInfo.h"

#include "people/person/CommonPeopleAnimationsContainer.h"

namespace hw::people {

const AnimationInfo* PersonAgeInfo::GetAnimationInfo(PersonAnimationType type) const {
    if (const AnimationInfo* own = FindAnimationInfo(animationsInfo, type)) return own;
    return CommonPeopleAnimationsContainer::Instance().GetAnimationInfo(type);
}

const std::string& PersonAgeInfo::GetModelPrefab(int index) const {
    // The result is a reference, so the empty key has to outlive the call.
    static const std::string kNone;
    if (modelPrefabs.empty()) return kNone;
    const int count = static_cast<int>(modelPrefabs.size());
    // C++ keeps the sign of the dividend in %, hence the added count: with 3 prefabs, index -1
    // gives -1, then 2, and index 4 gives 1, then 4, then 1.
    const int wrapped = ((index % count) + count) % count;
    return modelPrefabs[static_cast<std::size_t>(wrapped)];
}

}  // namespace hw::people
