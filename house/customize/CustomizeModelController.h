#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/effects/EffectType.h"
#include "core/model/AreaType.h"
#include "house/customize/CustomizeTarget.h"
#include "house/customize/ICustomizeLibraryService.h"
#include "platform/engine/Component.h"
#include "platform/runtime/Task.h"

namespace hw::core {
class AdditionalLightController;
}
namespace hw::platform {
class Renderer;
class Transform;
}  // namespace hw::platform

namespace hw::house {

class HouseSetFurnitureController;
class RoomFurnitureContainer;

// Puts a skin on a furniture model (material group i on renderer i) or hands it to the room's walls look.
// Which skin to show is the room's choice; this only shows it.
class CustomizeModelController : public platform::Component {
  public:
    // Authored.
    std::string modelGuid;  // the model of this template; the room GUID once bound as walls
    CustomizeTarget target = CustomizeTarget::FurnitureObject;
    platform::Transform* furnitureViewPoint = nullptr;
    core::EffectType equipmentEffect = core::EffectType::None;
    std::vector<platform::Renderer*> meshRenderers;
    // On a piece: applying a skin also switches this room's look to the same skin position.
    core::AreaType setHouseAreaType = core::AreaType::None;
    RoomFurnitureContainer* roomContainerForWalls = nullptr;
    HouseSetFurnitureController* wallsVisualController = nullptr;

    const std::string& ModelGuid() const { return modelGuid; }
    void SetModelGuid(std::string guid) { modelGuid = std::move(guid); }
    platform::Transform& FurnitureViewPoint();
    // The skins of this component from the catalogue of the current house.
    SkinList FurnitureSkinData() const;
    // False when the skin is already shown or not found.
    bool SetFurnitureSkin(const std::string& skinGuid, bool useEffect);
    void BindRoomWalls(RoomFurnitureContainer* room, HouseSetFurnitureController* wallsController);
    void SetAdditionalLightController(core::AdditionalLightController* light) { additionalLight_ = light; }

    const std::string& CurrentSkinGuid() const { return currentSkinGuid_; }

  protected:
    void Awake() override;

  private:
    void ApplySkin(const std::shared_ptr<house::FurnitureSkinData>& skin, int variant);
    void ApplyFurnitureSkin(const std::shared_ptr<house::FurnitureSkinData>& skin);
    platform::Task<> LoadOnDemandAsync(std::shared_ptr<const house::FurnitureSkinData> skin);

    core::AdditionalLightController* additionalLight_ = nullptr;
    std::string currentSkinGuid_;
    int loadRequestId_ = 0;
};

}  // namespace hw::house
