/*
 * Holds the tuning values of the furniture screens and finds the icon for a kind of furniture
 * object by walking a list of kind and icon pairs. The HW_JSON_RECORD lines name the members of
 * both structs, so a renamed or removed field has to change there too. Apart from that lookup the
 * code is plain data with zero or empty defaults.
 */
#pragma once

#include <string>
#include <vector>

#include "house/customize/RoomObjectType.h"
#include "platform/engine/Math.h"
#include "platform/engine/ScriptableSingleton.h"
#include "platform/engine/SettingsLoader.h"
#include "platform/runtime/Json.h"

namespace hw::house {

// An entry whose kind was not set stays None, so a lookup for None would match it.
struct RoomObjectInfo {
    house::RoomObjectType roomObjectType = house::RoomObjectType::None;
    std::string icon;  // sprite key
};
HW_JSON_RECORD(RoomObjectInfo, roomObjectType, icon)

// Tuning of the furniture screens (content/settings/RoomFurnitureSettings.json). Templates and images are
// keys.
struct RoomFurnitureSettings : platform::ScriptableSingleton<RoomFurnitureSettings> {
    static constexpr const char* kAssetPath = "RoomFurnitureSettings";

    std::string SelectFurnitureRoomViewPrefab;
    std::string SelectFurnitureViewPrefab;
    std::string FurniturePreviewViewControllerPrefab;
    std::string FurnitureCustomizationModelViewPrefab;
    float UnActivityDuration = 0;  // seconds, unscaled
    float FurnitureViewLerpMoveSpeed = 0;
    platform::Vector2 CameraOffsetOnCustomization{0, 0};
    std::string EnoughMoneyButtonSprite;
    std::string NotEnoughMoneyButtonSprite;
    std::string PreviewDefaultSprite;
    std::string PreviewDefaultRvSprite;
    std::string PreviewDefaultPurchaseSprite;
    std::vector<RoomObjectInfo> roomObjectInfos;

    // The icon of the first entry of that kind; nullptr when none.
    const std::string* GetRoomObjectIcon(house::RoomObjectType roomObjectType) const {
        // Iterates by reference because the address of the icon is returned; it points into
        // roomObjectInfos and is valid only while that vector is unchanged. A matching entry with
        // an empty icon still gives a non-null pointer.
        for (const RoomObjectInfo& info : roomObjectInfos)
            if (info.roomObjectType == roomObjectType) return &info.icon;
        return nullptr;
    }
};
HW_JSON_RECORD(RoomFurnitureSettings, SelectFurnitureRoomViewPrefab, SelectFurnitureViewPrefab,
               FurniturePreviewViewControllerPrefab, FurnitureCustomizationModelViewPrefab,
               UnActivityDuration, FurnitureViewLerpMoveSpeed, CameraOffsetOnCustomization,
               EnoughMoneyButtonSprite, NotEnoughMoneyButtonSprite, PreviewDefaultSprite,
               PreviewDefaultRvSprite, PreviewDefaultPurchaseSprite, roomObjectInfos)

}  // namespace hw::house
