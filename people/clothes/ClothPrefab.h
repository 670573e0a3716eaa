#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "people/clothes/ClothEnums.h"
#include "platform/engine/Math.h"
#include "platform/engine/SettingsLoader.h"
#include "platform/runtime/Json.h"

namespace hw::people {

// A wearable template: what a worn piece is built from. Its name is its cloth name.
struct ClothPrefab {
    enum class Kind : std::int32_t {
        Bone = 0,  // rigid, parented to one bone
        Smr = 1,   // skinned to the model's bones
    };

    std::string name;
    Kind kind = Kind::Smr;
    people::ClothSlotType ClothSlotType = people::ClothSlotType::None;
    std::vector<ClothBodySliceType> BodyTypesToDisable;
    std::string mesh;
    std::string material = "Cloth";  // the shared material's name
    // Bone pieces.
    std::string parentBoneName;
    platform::Vector3 offsetPosition;
    platform::Vector3 offsetRotation;
    // Skinned pieces.
    bool setSkinMaterial = false;
    std::int32_t skinMaterialIndex = 0;
    std::vector<std::string> bonesNames;
    std::string rootBoneName;
};
HW_JSON_RECORD(ClothPrefab, name, kind, ClothSlotType, BodyTypesToDisable, mesh, material, parentBoneName,
               offsetPosition, offsetRotation, setSkinMaterial, skinMaterialIndex, bonesNames, rootBoneName)

}  // namespace hw::people
