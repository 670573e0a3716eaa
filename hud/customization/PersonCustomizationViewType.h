#pragma once

#include <cstdint>

namespace hw::hud {

// The tabs of the customisation popup.
enum class PersonCustomizationViewType : std::int32_t {
    DNA = 0,
    Customization = 1,
    Shop = 2,
};

}  // namespace hw::hud
