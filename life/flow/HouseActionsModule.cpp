#include "life/flow/HouseActionsModule.h"

namespace hw::life {

// The needs, cut-scene, situation and ghost events register here, in that order, once they exist.
void HouseActionsModule::Configure(platform::ContainerBuilder& /*builder*/) {}

}  // namespace hw::life
