#pragma once

#include "house/ui/FurniturePreviewViewController.h"
#include "house/ui/IFurniturePreviewViewControllerFactory.h"

namespace hw::house {

// Builds the card's nodes (a card 280 wide, 380 high) and hands the controller its services.
class FurniturePreviewViewControllerFactory final : public IFurniturePreviewViewControllerFactory {
  public:
    static constexpr float kCardWidth = 280;
    static constexpr float kCardHeight = 380;

    explicit FurniturePreviewViewControllerFactory(FurnitureCardServices services)
        : services_(std::move(services)) {}

    FurniturePreviewViewController* Create(platform::Transform& parent) override;

  private:
    FurnitureCardServices services_;
};

}  // namespace hw::house
