/*
 * Fills a node registry with the node classes that event graphs may contain, each under a string
 * key. CategoryGroupsLoader calls it once for the registry its graph files share, and
 * EventGraphPlayer::LoadGraph calls it for a new registry on each load. Both then build a
 * GraphLoader from the result, so a line added here serves both ways of loading. The function
 * keeps no state of its own, and the registry belongs to the caller.
 */
#include "events/EventNodeRegistry.h"

#include "events/graph/ActivePersonNode.h"
#include "events/graph/CompleteNode.h"
#include "events/graph/GeneratePersonNode.h"
#include "events/graph/InitializeNode.h"
#include "events/nodes/AnswerNodes.h"
#include "events/nodes/CameraNodes.h"
#include "events/nodes/ChoiceNodes.h"
#include "events/nodes/ConditionNodes.h"
#include "events/nodes/EffectNodes.h"
#include "events/nodes/EventStateNodes.h"
#include "events/nodes/FamilyNodes.h"
#include "events/nodes/FlowNodes.h"
#include "events/nodes/PersonAnimationNodes.h"
#include "events/nodes/PersonRecordNodes.h"
#include "events/nodes/PersonStagingNodes.h"
#include "events/nodes/PopupNodes.h"
#include "events/nodes/QuizQuestionNode.h"
#include "events/nodes/SetPieceNodes.h"

namespace hw::events {

// One line per node type; the type name is the class name.
void RegisterEventNodes(platform::NodeRegistry& registry) {
    // Runtime and roles.
    registry.Register<InitializeNode>("InitializeNode");
    // The key is plain text that the compiler does not compare with the class:
    // Register<ChanceNode>("RandomNode") would still compile and put the wrong class under that
    // name. When copying a line, change both parts.
    registry.Register<CompleteNode>("CompleteNode");
    registry.Register<ActivePersonNode>("ActivePersonNode");
    // The headers for this first group are in events/graph; those for the groups below are in
    // events/nodes. A class from a new header also needs its include above, because the template
    // argument must be a known type.
    registry.Register<GeneratePersonNode>("GeneratePersonNode");

    // Node library.
    // Flow.
    registry.Register<ChanceNode>("ChanceNode");
    registry.Register<RandomNode>("RandomNode");
    registry.Register<WhenAllNode>("WhenAllNode");
    registry.Register<TeleportNode>("TeleportNode");
    registry.Register<LoseNode>("LoseNode");
    // Popups and answers.
    registry.Register<DialoguePopupNode>("DialoguePopupNode");
    registry.Register<EventPopupNode>("EventPopupNode");
    registry.Register<MonologuePopupNode>("MonologuePopupNode");
    registry.Register<StartSceneTransitionNode>("StartSceneTransitionNode");
    // Start and finish are two separate types with separate keys, so both lines are needed for a
    // graph that uses the pair.
    registry.Register<FinishSceneTransitionNode>("FinishSceneTransitionNode");
    registry.Register<RequestNotificationPermissionNode>("RequestNotificationPermissionNode");
    registry.Register<GraphResultPopupNode>("GraphResultPopupNode");
    registry.Register<HotOfferPopupNode>("HotOfferPopupNode");
    registry.Register<RateUsNode>("RateUsNode");
    registry.Register<WorkTypesNode>("WorkTypesNode");
    registry.Register<SelectWorkEventPopupNode>("SelectWorkEventPopupNode");
    registry.Register<SelectPartnerEventPopupNode>("SelectPartnerEventPopupNode");
    registry.Register<AnswerDataNode>("AnswerDataNode");
    registry.Register<ViewAnswerMoneyNode>("ViewAnswerMoneyNode");
    registry.Register<ViewAnswerChanceNode>("ViewAnswerChanceNode");
    registry.Register<ViewAnswerHardCurrencyNode>("ViewAnswerHardCurrencyNode");
    registry.Register<ViewAnswerRvNode>("ViewAnswerRvNode");
    // Person data and state.
    registry.Register<PersonChangeAgeNode>("PersonChangeAgeNode");
    registry.Register<PersonChangeStatsNode>("PersonChangeStatsNode");
    registry.Register<PersonEducationNode>("PersonEducationNode");
    registry.Register<PersonWorkNode>("PersonWorkNode");
    // A type of its own beside PersonWorkNode. Keys that differ only by a suffix are easily
    // swapped, so check the class and the string together.
    registry.Register<PersonWorkStatusNode>("PersonWorkStatusNode");
    registry.Register<PersonRelationshipDataNode>("PersonRelationshipDataNode");
    registry.Register<PersonIncomeNode>("PersonIncomeNode");
    registry.Register<PersonSetGenderNode>("PersonSetGenderNode");
    registry.Register<PersonSetNameNode>("PersonSetNameNode");
    registry.Register<PersonSetReviveNode>("PersonSetReviveNode");
    registry.Register<PersonSetRandomNameNode>("PersonSetRandomNameNode");
    registry.Register<PersonSelectNameNode>("PersonSelectNameNode");
    registry.Register<PersonSetupPopupNode>("PersonSetupPopupNode");
    registry.Register<PersonRandomClothesNode>("PersonRandomClothesNode");
    registry.Register<ChangePersonModelActivityNode>("ChangePersonModelActivityNode");
    registry.Register<PersonAddToHouseNode>("PersonAddToHouseNode");
    registry.Register<PersonRemoveConnectionNode>("PersonRemoveConnectionNode");
    registry.Register<PersonSetConnectionNode>("PersonSetConnectionNode");
    registry.Register<PersonSetModelIndexNode>("PersonSetModelIndexNode");
    registry.Register<IncrementModelIndexNode>("IncrementModelIndexNode");
    registry.Register<CustomIndexNode>("CustomIndexNode");
    // The increment types are registered apart from the types that share their ending:
    // CustomIndexNode and IncrementCustomIndexNode each have a line, as do PersonSetModelIndexNode
    // and IncrementModelIndexNode.
    registry.Register<IncrementCustomIndexNode>("IncrementCustomIndexNode");
    registry.Register<AddMoneyNode>("AddMoneyNode");
    registry.Register<AddPetNode>("AddPetNode");
    registry.Register<UnlockHotCategoryNode>("UnlockHotCategoryNode");
    registry.Register<DebugNode>("DebugNode");
    // Conditions.
    registry.Register<ConditionChildrenCountNode>("ConditionChildrenCountNode");
    registry.Register<ConditionLoseIndexNode>("ConditionLoseIndexNode");
    registry.Register<ConditionMoneyNode>("ConditionMoneyNode");
    registry.Register<ConditionPeopleCountNode>("ConditionPeopleCountNode");
    registry.Register<ConditionHasPetNode>("ConditionHasPetNode");
    registry.Register<ConditionPersonAgeNode>("ConditionPersonAgeNode");
    registry.Register<ConditionPersonEducationNode>("ConditionPersonEducationNode");
    registry.Register<ConditionPersonGenderNode>("ConditionPersonGenderNode");
    registry.Register<ConditionPersonIncomeNode>("ConditionPersonIncomeNode");
    registry.Register<ConditionPersonInHouseNode>("ConditionPersonInHouseNode");
    registry.Register<ConditionPersonReviveNode>("ConditionPersonReviveNode");
    registry.Register<ConditionPersonStatsNode>("ConditionPersonStatsNode");
    registry.Register<ConditionPersonWorkNode>("ConditionPersonWorkNode");
    registry.Register<ConditionRelationshipNode>("ConditionRelationshipNode");
    // Listed with the conditions although its class name lacks their prefix and it has a header of
    // its own. The groups only order this list; the group is not passed to Register.
    registry.Register<QuizQuestionNode>("QuizQuestionNode");
    // Staging in the house.
    registry.Register<FollowCameraNode>("FollowCameraNode");
    registry.Register<FreeCameraNode>("FreeCameraNode");
    registry.Register<MovePersonNode>("MovePersonNode");
    registry.Register<PersonAnimationNode>("PersonAnimationNode");
    registry.Register<PersonCurrentActionActivityNode>("PersonCurrentActionActivityNode");
    registry.Register<PersonHandObjectNode>("PersonHandObjectNode");
    registry.Register<WaitDelayNode>("WaitDelayNode");
    registry.Register<SpawnNPCNode>("SpawnNPCNode");
    registry.Register<RemoveNPCNode>("RemoveNPCNode");
    registry.Register<SpawnEffectNode>("SpawnEffectNode");
    registry.Register<PlaySoundNode>("PlaySoundNode");
    registry.Register<StopSoundNode>("StopSoundNode");
    registry.Register<PersonActionAnimationNode>("PersonActionAnimationNode");
    registry.Register<PeopleGroupActionNode>("PeopleGroupActionNode");
    registry.Register<RemoveEffectNode>("RemoveEffectNode");
    registry.Register<SetDoorColliderNode>("SetDoorColliderNode");
    registry.Register<CustomActionNode>("CustomActionNode");
    // CustomActionNode and CarCustomActionNode are also separate keys; registering one does not
    // cover the other.
    registry.Register<CarCustomActionNode>("CarCustomActionNode");
}

}  // namespace hw::events
