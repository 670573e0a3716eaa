/*
 * Registers the steps of the first-time sequence and their runner in a container. Each step is a
 * singleton exposed as IFtueStep, so the steps can be resolved through that one interface, while
 * the runner is registered under its own type.
 */
#include "tutorials/ftue/FtueFlowLifeTimeModule.h"
#include "core/events/IGraphActivity.h"
#include "core/hud/IGameScreenHudOrchestrator.h"
#include "people/records/AllPeopleDataContainer.h"
#include "progression/EnergyController.h"
#include "progression/TrophyRoadController.h"
#include "ui/popups/ScenePopups.h"
#include "ui/screens/ScreenManager.h"
#include "work/popup/WorkPopupController.h"
#include "work/tasks/WorkTasksController.h"

#include "life/FtueFlowRunner.h"
#include "life/hudflow/IFtueStep.h"
#include "life/hudflow/IRoomsBuildingUnlocker.h"
#include "platform/runtime/ContainerBuilder.h"
#include "tutorials/ftue/TutorialComeInHouse.h"
#include "tutorials/ftue/TutorialCreatePerson.h"
#include "tutorials/ftue/TutorialGoButton.h"
#include "tutorials/ftue/TutorialGoButton2.h"
#include "tutorials/ftue/TutorialGoUntilJobFound.h"
#include "tutorials/ftue/TutorialRoomUnlock.h"
#include "tutorials/ftue/TutorialSequenceGoals.h"
#include "tutorials/ftue/TutorialSequenceGoals2.h"
#include "tutorials/ftue/TutorialSequenceGoals3.h"
#include "tutorials/ftue/TutorialTrophyRoad.h"
#include "tutorials/ftue/TutorialTrophyRoadClose.h"
#include "tutorials/ftue/TutorialTrophyRoadOpenAndClaimJobCenter.h"
#include "tutorials/ftue/TutorialWorkCareer.h"

namespace hw::tutorials {

using platform::Lifetime;

namespace {

// The fold over the comma operator works from left to right, so the order of the template
// arguments becomes the order of registration: RegisterSteps<A, B> registers A, then B.
template <class... Steps>
void RegisterSteps(platform::ContainerBuilder& builder) {
    (builder.Register<Steps>(Lifetime::Singleton).template As<life::IFtueStep>(), ...);
}

}  // namespace

// A step inserted or removed in the middle shifts the ones after it by one place, so an index
// saved before would name a different step. Adding at the end leaves earlier indexes valid.
void FtueFlowLifeTimeModule::Configure(platform::ContainerBuilder& builder) {
    // Registration order is play order; the saved step index points into it.
    RegisterSteps<TutorialCreatePerson, TutorialComeInHouse, TutorialGoButton, TutorialSequenceGoals,
                  TutorialTrophyRoad, TutorialTrophyRoadClose, TutorialGoButton2, TutorialRoomUnlock,
                  TutorialSequenceGoals2, TutorialGoUntilJobFound, TutorialSequenceGoals3,
                  TutorialTrophyRoadOpenAndClaimJobCenter, TutorialWorkCareer>(builder);
    builder.Register<life::FtueFlowRunner>(Lifetime::Singleton).AsSelf();
}

}  // namespace hw::tutorials
