#include "life/flow/TutorialsFlowModule.h"

namespace hw::life {

// The new-character steps and the twelve feature tutorials register here (as INewCharacterTutorialStep
// and IHouseFlowTutorial) once the tutorials exist; none does yet.
void TutorialsFlowModule::Configure(platform::ContainerBuilder& /*builder*/) {}

}  // namespace hw::life
