#pragma once

#include "core/IdleController.h"

namespace hw::people {

// The clothes notification state ("ClothCheckNotificationData").
class ClothNotificationController : public core::IdleController {};

}  // namespace hw::people
