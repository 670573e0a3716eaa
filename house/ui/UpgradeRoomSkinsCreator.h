#pragma once

#include <memory>
#include <string>
#include <vector>

#include "house/customize/ICustomizeLibraryService.h"
#include "platform/engine/EngineEvent.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Inject.h"

namespace hw::core {
class UIButtonManager;
}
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
    // Card i of an effect starts i times this late.
    static constexpr float kCardStagger = 0.07f;
    // The offer shows the cards a little smaller than the furniture screen, so four fit its width.
    static constexpr float kCardScale = 0.8f;

    using Inject = platform::Deps<IFurniturePreviewViewControllerFactory, FurnitureSkinsVisibilityService,
                                  ISkinMaterialsService, core::UIButtonManager>;
    UpgradeRoomSkinsCreator(std::shared_ptr<IFurniturePreviewViewControllerFactory> factory,
                            std::shared_ptr<FurnitureSkinsVisibilityService> visibility,
                            std::shared_ptr<ISkinMaterialsService> skinMaterials,
                            std::shared_ptr<core::UIButtonManager> buttons);

    void Initialize(platform::RectTransform& previewsRoot, const std::string& objectGuid,
                    const std::string& modelGuid, int uniqueIndex, RoomFurnitureContainer& container,
                    int baseSkinIndex, bool baseSkinIsLocked);
    // The cards grow in from nothing one after another, each with the click feedback as it arrives.
    void PlaySpawnEffect();
    // The cards pulse one after another (the idle hint).
    void PlayBlickEffect();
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
    std::shared_ptr<core::UIButtonManager> buttons_;
    platform::EngineEvent<> notEnoughCurrency_;
    std::vector<platform::WeakRef<FurniturePreviewViewController>> controllers_;
    SkinList currentSkins_;
    platform::WeakRef<RoomFurnitureContainer> container_;
    std::string objectGuid_, modelGuid_;
    int uniqueIndex_ = 0;
};

}  // namespace hw::house
