#pragma once

#include "core/IdleController.h"

namespace hw::work {

// The double-rent purchase; it waits for the locations feature.
class DoubleRentController : public core::IdleController {};

}  // namespace hw::work
