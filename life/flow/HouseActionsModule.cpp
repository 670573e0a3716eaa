/*
 * Registers four house events as singletons, each under the shared IHouseAction interface and
 * under its own class. A consumer can take the whole set through the interface or ask for one
 * event by its type.
 */
#include "life/flow/HouseActionsModule.h"

#include "core/economy/MoneyController.h"
#include "events/GraphsActionSystemController.h"
#include "events/selection/CategoryGroupRegistry.h"
#include "life/DaySystemController.h"
#include "life/house_events/CutScenesHouseAction.h"
#include "life/house_events/GhostHouseAction.h"
#include "life/house_events/PersonNeedsHouseAction.h"
#include "life/house_events/SituationHouseAction.h"
#include "life/lose/LoseConditionService.h"
#include "people/person/NotForHouseSimulationActionsContainer.h"
#include "platform/runtime/ContainerBuilder.h"
#include "progression/TrophyRoadController.h"
#include "services/analytics/AnalyticsController.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/ScreenManager.h"

namespace hw::life {

using platform::Lifetime;

// The needs, cut-scene, situation and ghost events register here, in that order; the house events loop
// receives them so.
void HouseActionsModule::Configure(platform::ContainerBuilder& builder) {
    // The chained As and AsSelf belong to one registration, so both ways of resolving lead to the
    // same object. Split into two registrations, the interface and the class would each get an
    // instance with its own state.
    builder.Register<PersonNeedsHouseAction>(Lifetime::Singleton).As<IHouseAction>().AsSelf();
    builder.Register<CutScenesHouseAction>(Lifetime::Singleton).As<IHouseAction>().AsSelf();
    builder.Register<SituationHouseAction>(Lifetime::Singleton).As<IHouseAction>().AsSelf();
    builder.Register<GhostHouseAction>(Lifetime::Singleton).As<IHouseAction>().AsSelf();
}

}  // namespace hw::life
