/*
 * Registers the steps of a house entry under one shared interface, then the runner that goes
 * through them. All are singletons, so a step resolved again in the scope is the same object.
 */
#include "life/flow/HouseEntryFlowModule.h"
#include "events/GraphsActionSystemController.h"
#include "life/flow/HouseFlowData.h"
#include "life/lose/LoseConditionService.h"
#include "life/lose/LoseExecutionService.h"
#include "people/household/ResetGameplayController.h"
#include "people/records/AllPeopleDataContainer.h"
#include "ui/screens/ScreenManager.h"

#include "life/hudflow/HouseEntryFlowRunner.h"
#include "life/hudflow/IHouseEntryStep.h"
#include "life/hudflow/LoseEntryStep.h"
#include "life/hudflow/LoseRestartEntryStep.h"
#include "life/hudflow/NewHouseCutSceneEntryStep.h"
#include "platform/runtime/ContainerBuilder.h"

namespace hw::life {

using platform::Lifetime;

void HouseEntryFlowModule::Configure(platform::ContainerBuilder& builder) {
    // Registration order is run order: a restart first, so the lose check sees the new family.
    builder.Register<LoseRestartEntryStep>(Lifetime::Singleton).As<IHouseEntryStep>();
    builder.Register<LoseEntryStep>(Lifetime::Singleton).As<IHouseEntryStep>();
    // Comes last, so the restart and the lose check have had their turn before the new-house cut
    // scene.
    builder.Register<NewHouseCutSceneEntryStep>(Lifetime::Singleton).As<IHouseEntryStep>();
    // Registered under its own type only, which keeps it out of the set of steps.
    builder.Register<HouseEntryFlowRunner>(Lifetime::Singleton).AsSelf();
}

}  // namespace hw::life
