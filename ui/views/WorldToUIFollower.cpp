#include "ui/views/WorldToUIFollower.h"

namespace hw::ui {

WorldToUIFollower::~WorldToUIFollower() {
    if (instance_ == this) instance_ = nullptr;
}

void WorldToUIFollower::Construct() {
    instance_ = this;
}

}  // namespace hw::ui
