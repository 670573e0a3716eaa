/*
 * Looks up a reward kind's sprite keys by a linear search of the rows, falling back to a shared
 * empty string.
 */
#include "progression/trophy_road/TrophyRoadPopupSettings.h"

#include <algorithm>

namespace hw::progression {

namespace {

// Has static lifetime, so the getters can return a reference to it.
const std::string kNone;

}  // namespace

const TrophyRoadRewardLook* TrophyRoadPopupSettings::Find(core::TrophyRoadUnlockFeatureType type) const {
    // The first row wins when a kind appears twice. The returned pointer is valid only while the
    // rewards vector is unchanged.
    auto it = std::find_if(rewards.begin(), rewards.end(),
                           [type](const TrophyRoadRewardLook& look) { return look.featureType == type; });
    return it == rewards.end() ? nullptr : &*it;
}

const std::string& TrophyRoadPopupSettings::GetIconByType(core::TrophyRoadUnlockFeatureType type) const {
    const TrophyRoadRewardLook* look = Find(type);
    return look ? look->icon : kNone;
}

const std::string& TrophyRoadPopupSettings::GetLabelRewardByType(
    core::TrophyRoadUnlockFeatureType type) const {
    const TrophyRoadRewardLook* look = Find(type);
    return look ? look->label : kNone;
}

const std::string& TrophyRoadPopupSettings::GetInfoPopupTitleByType(
    core::TrophyRoadUnlockFeatureType type) const {
    const TrophyRoadRewardLook* look = Find(type);
    return look ? look->infoPopupTitle : kNone;
}

}  // namespace hw::progression
