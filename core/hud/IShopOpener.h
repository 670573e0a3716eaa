#pragma once

#include "core/model/ShopSectionType.h"

namespace hw::core {

// Opens the shop at a section, for the folders below the shop (the upgrade-room offer's shop button). The
// shop answers it.
class IShopOpener {
  public:
    virtual ~IShopOpener() = default;
    // The shop popup over whatever is open, scrolled to the section.
    virtual void OpenShopAtSection(ShopSectionType section) = 0;
};

}  // namespace hw::core
