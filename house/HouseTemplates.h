#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/model/AreaType.h"
#include "house/customize/RoomObjectType.h"
#include "platform/engine/Math.h"
#include "platform/engine/SettingsLoader.h"
#include "platform/runtime/Json.h"

namespace hw::platform {
class AssetService;
class TemplateRegistry;
}  // namespace hw::platform

namespace hw::house {

struct AreasContainer;
struct CustomizeHousesRegistrySO;
class House;
class IRoomObjectUsesBuilder;

// The authored layout of the houses (content/settings/HouseLayout_HouseN.json): every house's rooms in
// unlock order, each room's stages and the furniture each stage unpacks. The house, room and furniture
// templates and the furniture catalogue are built from it.
struct HouseLayoutFurniture {
    std::string objectGuid;
    std::string modelGuid;  // also the key of the model's room-object template
    house::RoomObjectType type = house::RoomObjectType::None;
    platform::Vector3 position;  // in the room
    // Further models the furniture screens offer in place of the one the room starts with.
    std::vector<std::string> alternativeModels{};
};
HW_JSON_RECORD(HouseLayoutFurniture, objectGuid, modelGuid, type, position, alternativeModels)

struct HouseLayoutRoom {
    core::AreaType areaType = core::AreaType::None;
    std::string roomGuid;
    platform::Vector3 position;  // of the room's root in the house
    platform::Vector3 size;
    // stages[0] is the packed room; stage s > 0 unpacks its furniture and removes one box.
    std::vector<std::vector<HouseLayoutFurniture>> stages;
    // The scripted event (content/graphs/NAME.json) played when the room's last stage is bought; "" for
    // none.
    std::string playGraphOnComplete{};
};
HW_JSON_RECORD(HouseLayoutRoom, areaType, roomGuid, position, size, stages, playGraphOnComplete)

struct HouseLayout {
    static constexpr const char* kAssetFormat = "HouseLayout_House{0}";

    int houseIndex = 0;
    std::vector<HouseLayoutRoom> rooms;
};
HW_JSON_RECORD(HouseLayout, rooms)

// Every house's layout, position = house index, read once; a house whose file is missing or malformed
// (logged) has no rooms.
const std::vector<HouseLayout>& HouseLayouts();

// The pooled ground views of the purchase flow.
inline constexpr const char* kBuyAreaGroundButtonTemplate = "BuyAreaGroundButton";
inline constexpr const char* kLockedAreaGroundButtonTemplate = "LockedAreaGroundButton";

// "House_0" ... "House_5".
std::string HouseTemplateKey(int houseIndex);
// "Area_H01BedRoom" and so on.
std::string AreaTemplateKey(core::AreaType areaType);
// The area catalogue of a house, built from its layout (kept for the process).
std::shared_ptr<AreasContainer> HouseAreasContainer(int houseIndex);

// Registers the house, room and ground-view templates, and the room-object templates and skin materials as
// assets.
void RegisterHouseTemplates(platform::TemplateRegistry& templates, platform::AssetService& assets);
// The furniture catalogues of the houses.
std::shared_ptr<CustomizeHousesRegistrySO> CreateCustomizeRegistry();
// What people do at the furniture, added to every room object built from then on (nullptr: nothing).
void SetRoomObjectUsesBuilder(std::shared_ptr<IRoomObjectUsesBuilder> builder);
// What the subsystems above the house add to every house built from then on (the work spots); empty:
// nothing.
using HouseTemplateExtension = std::function<void(House& house, const HouseLayout& layout)>;
void SetHouseTemplateExtension(HouseTemplateExtension extension);

}  // namespace hw::house
