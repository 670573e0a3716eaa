#pragma once

#include <memory>
#include <string>
#include <vector>

#include "house/customize/ICustomizeLibraryService.h"
#include "platform/engine/EngineEvent.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Inject.h"

namespace hw::platform {
class RectTransform;
}

namespace hw::house {

class FurniturePreviewViewController;
class FurnitureSkinsVisibilityService;
class IFurniturePreviewViewControllerFactory;
class ISkinMaterialsService;
class RoomFurnitureContainer;

// The cards of the upgrade-room offer: one per skin of the piece the player may see, the equipped one
// marked as free. One per offer.
class UpgradeRoomSkinsCreator {
  public:
    using Inject = platform::Deps<IFurniturePreviewViewControllerFactory, FurnitureSkinsVisibilityService,
                                  ISkinMaterialsService>;
    UpgradeRoomSkinsCreator(std::shared_ptr<IFurniturePreviewViewControllerFactory> factory,
                            std::shared_ptr<FurnitureSkinsVisibilityService> visibility,
                            std::shared_ptr<ISkinMaterialsService> skinMaterials);

    void Initialize(platform::RectTransform& previewsRoot, const std::string& objectGuid,
                    const std::string& modelGuid, int uniqueIndex, RoomFurnitureContainer& container,
                    int baseSkinIndex, bool baseSkinIsLocked);
    // Removes the cards and lets go of the materials of the skins that were only offered.
    void DeleteAndUnload();

    platform::EngineEvent<>& OnNotEnoughCurrency() { return notEnoughCurrency_; }
    const std::vector<platform::WeakRef<FurniturePreviewViewController>>& Cards() const {
        return controllers_;
    }

  private:
    std::shared_ptr<IFurniturePreviewViewControllerFactory> factory_;
    std::shared_ptr<FurnitureSkinsVisibilityService> visibility_;
    std::shared_ptr<ISkinMaterialsService> skinMaterials_;
    platform::EngineEvent<> notEnoughCurrency_;
    std::vector<platform::WeakRef<FurniturePreviewViewController>> controllers_;
    SkinList currentSkins_;
    platform::WeakRef<RoomFurnitureContainer> container_;
    std::string objectGuid_, modelGuid_;
    int uniqueIndex_ = 0;
};

}  // namespace hw::house
