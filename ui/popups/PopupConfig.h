#pragma once

#include <string>

#include "core/assets/AssetReference.h"
#include "ui/popups/PopupId.h"

namespace hw::ui {

// How one numbered popup is made: its stored template, whether a closed instance is kept for reuse,
// and whether it gets a controller.
struct PopupConfig {
    PopupId Id = PopupId::None;
    core::AssetReference AssetReference;
    // Never gets a controller, even when one is bound to its id. New configs start legacy.
    bool IsLegacy = true;
    bool Cache = false;
    std::string SpriteAtlas;  // carried in the data; nothing reads it
};

}  // namespace hw::ui
