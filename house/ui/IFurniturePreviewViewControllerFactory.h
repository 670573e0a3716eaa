#pragma once

namespace hw::platform {
class Transform;
}

namespace hw::house {

class FurniturePreviewViewController;

// Makes skin cards with their services, for the furniture screens and the upgrade-room offer.
class IFurniturePreviewViewControllerFactory {
  public:
    virtual ~IFurniturePreviewViewControllerFactory() = default;
    virtual FurniturePreviewViewController* Create(platform::Transform& parent) = 0;
};

}  // namespace hw::house
