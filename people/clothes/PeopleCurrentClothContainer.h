#pragma once

#include "core/IdleController.h"

namespace hw::people {

// The clothes each person wears ("PersonClothData").
class PeopleCurrentClothContainer : public core::IdleController {};

}  // namespace hw::people
