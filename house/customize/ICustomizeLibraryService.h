#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/assets/AssetReference.h"
#include "house/customize/FurnitureSkinData.h"

namespace hw::platform {
class Template;
}

namespace hw::house {

using SkinList = std::vector<std::shared_ptr<FurnitureSkinData>>;

// The furniture catalogue of every house, by house index and exact GUIDs.
class ICustomizeLibraryService {
  public:
    virtual ~ICustomizeLibraryService() = default;

    // The model's template (the loaded one when its reference is loaded), or nullptr.
    virtual std::shared_ptr<const platform::Template> GetPrefab(int houseIndex, std::string_view objectGuid,
                                                                std::string_view modelGuid) = 0;
    // The model's skins in skin order, or nothing for a missing house, object or skin group.
    virtual std::optional<SkinList> GetSkins(int houseIndex, std::string_view objectGuid,
                                             std::string_view modelGuid) = 0;
    // The room's wall skins (empty when the room is missing); read-only.
    virtual const SkinList& GetWallSkins(int houseIndex, std::string_view roomGuid,
                                         std::string_view fallbackRoomKey) = 0;
    // The object that owns the model, or nothing.
    virtual std::optional<std::string> GetObjectGuidByModel(int houseIndex, std::string_view modelGuid) = 0;
    // The object's model GUIDs in catalogue order.
    virtual std::vector<std::string> GetAvailableModels(int houseIndex, std::string_view objectGuid) = 0;
    // Whether any skin of the object must be obtained (a kind other than None and Default).
    virtual bool HasLockedObjects(int houseIndex, std::string_view objectGuid) = 0;
    // The distinct template references of every model of the house.
    virtual std::vector<core::AssetReference> CollectAllModelPrefabRefs(int houseIndex) = 0;
};

}  // namespace hw::house
