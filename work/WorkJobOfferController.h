#pragma once

#include "core/IdleController.h"

namespace hw::work {

// The premium job offer; its saved state comes with work.
class WorkJobOfferController : public core::IdleController {};

}  // namespace hw::work
