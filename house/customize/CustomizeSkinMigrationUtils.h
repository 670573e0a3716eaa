#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hw::house {

class ICustomizeLibraryService;

// Turns a skin position of the older save format into the skin's GUID.
struct CustomizeSkinMigrationUtils {
    // The GUID of the skin at skinIndex of the model's skins (of the room's wall skins when the object is
    // the model); nothing for a missing service, catalogue entry or position.
    static std::optional<std::string> TryGetSkinGuidFromIndex(ICustomizeLibraryService* customizeService,
                                                              int houseIndex, std::string_view objectGuid,
                                                              std::string_view modelGuid, int skinIndex);
    // The same over the catalogues of every house, the given one first: a record saved in another house
    // converts with that house's catalogue instead of being dropped.
    static std::optional<std::string> TryGetSkinGuidFromIndexInAnyHouse(
        ICustomizeLibraryService* customizeService, int houseIndex, std::string_view objectGuid,
        std::string_view modelGuid, int skinIndex);
    // Whether some house's catalogue has the model (the room's walls when the object is the model).
    static bool IsKnownInAnyHouse(ICustomizeLibraryService* customizeService, std::string_view objectGuid,
                                  std::string_view modelGuid);
};

}  // namespace hw::house
