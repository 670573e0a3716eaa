#pragma once

#include "shop/ShopSectionType.h"
#include "ui/popups/BasePopup.h"

namespace hw::platform {
class Button;
}

namespace hw::shop {

// The shop: sections built once, refreshed on every opening and scrolled to the one asked for.
class ShopPopup : public ui::BasePopup {
  public:
    // Authored; may be absent.
    platform::Button* closeButton = nullptr;

    bool IsInitialized() const { return isInitialized_; }
    void Initialize() { isInitialized_ = true; }
    void RefreshPopup() { scrolledTo_ = {}; }
    // Only the known sections scroll.
    void ScrollTo(ShopSectionType section) {
        if (section >= ShopSectionType::Offers && section <= ShopSectionType::VideoRewards)
            scrolledTo_ = section;
    }
    // The section at the top of the list; empty after a refresh.
    ShopSectionType ScrolledTo() const { return scrolledTo_; }

  protected:
    // Wires the close button.
    void Awake() override;

  private:
    bool isInitialized_ = false;
    ShopSectionType scrolledTo_{};
};

}  // namespace hw::shop
