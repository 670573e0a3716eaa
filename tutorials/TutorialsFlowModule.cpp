/*
 * Puts the tutorials into the container as singletons, grouped by the contract they are asked for
 * through. Tour steps and feature tutorials go in through one helper that takes a list of types,
 * while the new-house hint is registered by itself because it answers to two HUD flow contracts
 * and to its own type. Nothing is played from here.
 */
#include "tutorials/TutorialsFlowModule.h"

#include "core/events/IGraphActivity.h"
#include "life/house_events/HouseActionsLoopService.h"
#include "life/house_events/PersonNeedsHouseAction.h"
#include "life/house_events/SituationHouseAction.h"
#include "life/hudflow/IHouseFlowTutorial.h"
#include "life/hudflow/IHudFlowService.h"
#include "life/hudflow/INewCharacterTutorialStep.h"
#include "life/hudflow/IPauseHudFlowService.h"
#include "platform/runtime/ContainerBuilder.h"
#include "progression/TrophyRoadController.h"
#include "services/ads/RewardVideoController.h"
#include "tutorials/feature/FeatureTutorials.h"
#include "tutorials/feature/HouseEventTutorial.h"
#include "tutorials/feature/TutorialLocations.h"
#include "tutorials/house/TutorialUnlockNewHouse.h"
#include "tutorials/newcharacter/NewCharacterTutorial.h"
#include "work/locations/LocationsPopupController.h"
#include "work/rent/RentIncomeContainer.h"

namespace hw::tutorials {

using platform::Lifetime;

namespace {

// The comma fold runs left to right, so the types are registered in the order they are written:
// with Types A, B it registers A, then B. Each gets Contract alone, without AsSelf.
template <class Contract, class... Types>
void RegisterAll(platform::ContainerBuilder& builder) {
    (builder.Register<Types>(Lifetime::Singleton).template As<Contract>(), ...);
}

}  // namespace

void TutorialsFlowModule::Configure(platform::ContainerBuilder& builder) {
    // Registration order is the order the steps play and the tutorials are looked at.
    RegisterAll<life::INewCharacterTutorialStep, NewCharacterTutorialHighlightPersonDataButtonViewStep,
                NewCharacterTutorialHighlightFamilyMembersSectionStep,
                NewCharacterTutorialHighlightCharacterInfoSectionStep,
                NewCharacterTutorialLiveBalanceTapOnOtherCharacterStep,
                NewCharacterTutorialSelectOtherCharacterStep>(builder);
    // TutorialChangeClothes and TutorialCustomize point at the same button, as do
    // TutorialDailyGoals and TutorialGoals, so their places here decide which of a pair is looked
    // at first.
    RegisterAll<life::IHouseFlowTutorial, TutorialNewPerson, TutorialChangeClothes, TutorialCustomize,
                TutorialCutScenes, TutorialDailyGoals, TutorialDailyLogin, TutorialGoals, TutorialLocations,
                TutorialNeeds, TutorialShop, TutorialUnlockFarm, TutorialSituations>(builder);
    // The only service of its priority, so its place among the HUD flow services does not matter.
    builder.Register<TutorialUnlockNewHouse>(Lifetime::Singleton)
        .As<life::IHudFlowService>()
        .As<life::IPauseHudFlowService>()
        .AsSelf();
}

}  // namespace hw::tutorials
