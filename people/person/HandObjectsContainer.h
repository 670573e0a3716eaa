#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "people/person/HandObjectType.h"
#include "people/person/HumanBodyBones.h"
#include "platform/engine/ScriptableSingleton.h"
#include "platform/runtime/Json.h"

namespace hw::people {

// An object held in a hand: its template key and the bone it hangs on.
struct HandObjectData {
    HandObjectType handObjectType = HandObjectType::None;
    HumanBodyBones humanBodyBones = HumanBodyBones::RightHand;
    std::string prefab;
};
HW_JSON_RECORD(HandObjectData, handObjectType, humanBodyBones, prefab)

struct HandObjectsContainer : platform::ScriptableSingleton<HandObjectsContainer> {
    static constexpr const char* kAssetPath = "HandObjectsContainer";

    std::vector<HandObjectData> handObjectsData;

    // nullptr for a kind the table lacks.
    const HandObjectData* GetHandObjectData(HandObjectType type) const {
        if (!built_) const_cast<HandObjectsContainer*>(this)->Initialize();
        auto it = byType_.find(type);
        return it == byType_.end() || it->second >= handObjectsData.size() ? nullptr
                                                                           : &handObjectsData[it->second];
    }

    // Builds the map; runs after loading. A kind listed twice keeps its first entry.
    void Initialize() {
        byType_.clear();
        for (std::size_t i = 0; i < handObjectsData.size(); ++i)
            byType_.emplace(handObjectsData[i].handObjectType, i);
        built_ = true;
    }

  private:
    std::map<HandObjectType, std::size_t> byType_;
    bool built_ = false;
};
HW_JSON_RECORD(HandObjectsContainer, handObjectsData)

}  // namespace hw::people
