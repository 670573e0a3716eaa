#pragma once

#include "core/IdleController.h"

namespace hw::house {

// The owned furniture skins ("AllCustomizeData").
class ObjectsCustomizeDataController : public core::IdleController {};

}  // namespace hw::house
