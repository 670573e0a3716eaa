#pragma once

#include "core/economy/ShopSectionType.h"

namespace hw::shop {

// The sections of the shop popup (declared low, so the folders below the shop can name them).
using ShopSectionType = core::ShopSectionType;

}  // namespace hw::shop
