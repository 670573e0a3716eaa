/*
 * Turns a table of furniture kinds into live-action components on a piece's first interactive
 * object. For the matching entry it creates the points where the person stands and, for furniture
 * used from on top or inside, where the action happens. It then adds at most one preparation step
 * in use and one action per listed use, all sharing those points and that step. Kinds without an
 * entry get nothing.
 */
#include "people/person/FurnitureLiveActions.h"

#include <string>
#include <vector>

#include "house/rooms/InteractiveObject.h"
#include "house/rooms/RoomObject.h"
#include "people/person/ActionAgeCondition.h"
#include "people/person/ActionType.h"
#include "people/person/BasePreparePersonToAction.h"
#include "people/person/PersonAnimationAction.h"
#include "people/person/PersonAnimationType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace hw::people {

using house::RoomObjectType;
using platform::GameObject;

namespace {

// One action at a piece, with the clip played for it and the youngest age allowed.
struct Use {
    ActionType action;
    PersonAnimationType animation;
    int minAge = 0;  // 0: anybody
};

struct PieceUses {
    RoomObjectType type;
    // The person stands in front of the piece: on its +z side, or on its -z side for pieces that stand
    // against a wall on +z.
    bool frontIsBack;
    // Done on the piece itself (lying, sitting), not where the person stands.
    bool onThePiece;
    std::vector<Use> uses;
};

// Built on the first call and kept for the rest of the program, so references to its entries stay
// valid. Each kind should have a single entry, because BuildUses stops at the first match; further
// uses belong in that entry's list.
const std::vector<PieceUses>& Catalogue() {
    using A = ActionType;
    using P = PersonAnimationType;
    static const std::vector<PieceUses> pieces = {
        {RoomObjectType::Bed, false, true, {{A::BedSleep, P::SwingLegs}}},
        {RoomObjectType::Closet_Big_Adult, true, false, {{A::ClosetChangeClothes, P::DressUndress}}},
        {RoomObjectType::Computer,
         false,
         false,
         {{A::ComputerWork, P::Typing, 13}, {A::ComputerPlayGames, P::Excited}}},
        {RoomObjectType::Bookshelf, true, false, {{A::BookshelfRead, P::OpenReadCloseBook}}},
        {RoomObjectType::Fridge, true, false, {{A::FridgeEatFast, P::FridgeOpenCloseDoor}}},
        {RoomObjectType::Stove, true, false, {{A::KitchenMakeFood, P::KitchenMakeFood}}},
        {RoomObjectType::KitchenFurniture, true, false, {{A::KitchenClean, P::KitchenDishWash}}},
        {RoomObjectType::Toilet, true, true, {{A::ToiletUse, P::Thinking}}},
        {RoomObjectType::Sink,
         true,
         false,
         {{A::WashstandWashHands, P::WashstandWashHands},
          {A::WashstandCleanTeeth, P::WashstandBrushYourTeeth}}},
        {RoomObjectType::Shower, false, true, {{A::ShowerUse, P::TakeShower}}},
        {RoomObjectType::Table, false, false, {{A::KitchenTableClean, P::GatheringObjects}}},
        {RoomObjectType::Sofa, false, true, {{A::SofaSit, P::SittingYell}}},
        {RoomObjectType::TV, true, false, {{A::SofaWatchTV, P::Laughing}}},
        {RoomObjectType::Treadmill, false, true, {{A::TreadmillRun, P::GymTraining, 8}}},
        {RoomObjectType::YogaMat, false, true, {{A::YogaAction, P::WarmUp_01}}},
        {RoomObjectType::Guitar, false, false, {{A::GuitarPlay, P::GuitarPlaying_01, 8}}},
        {RoomObjectType::Grill, true, false, {{A::GrillMakeFood, P::GrillMakeFood, 13}}},
    };
    return pieces;
}

// The position is relative to the parent, so points under the spot include the spot's own offset
// from the piece.
GameObject& Child(GameObject& parent, std::string name, platform::Vector3 localPosition) {
    GameObject& child = GameObject::Create(std::move(name), &parent.transform());
    child.transform().SetLocalPosition(localPosition);
    return child;
}

}  // namespace

// Meant to run once per piece: it doesn't look for points or actions from an earlier call, so a
// second one would add them all again. A piece whose first interactive object is missing is left
// alone.
void FurnitureLiveActions::BuildUses(house::RoomObject& piece, RoomObjectType type) {
    if (piece.InteractiveObjects.empty() || !piece.InteractiveObjects.front()) return;
    house::InteractiveObject& spot = *piece.InteractiveObjects.front();
    for (const PieceUses& entry : Catalogue()) {
        if (entry.type != type) continue;
        // The spot stands 0.6 in front of the piece's root on +z; the points are relative to it.
        const platform::Vector3 front =
            entry.frontIsBack ? platform::Vector3{0, 0, -1.2f} : platform::Vector3{};
        // Measured from the piece's root, -1.2 gives 0.6 - 1.2 = -0.6, the same distance on the
        // other side, and zero leaves the point at +0.6.
        GameObject& move = Child(spot.gameObject(), "MovePoint", front);
        // Turns the point's +z towards the piece: on the +z side that takes half a turn, on the -z
        // side none.
        move.transform().SetLocalRotation(
            platform::Quaternion::Euler(0, entry.frontIsBack ? 0.0f : 180.0f, 0));
        GameObject* assign = nullptr;
        // The -0.6 cancels the spot's own 0.6, which puts this point at the piece's root.
        if (entry.onThePiece) assign = &Child(spot.gameObject(), "AssignPoint", {0, 0, -0.6f});
        BasePreparePersonToAction* step = nullptr;
        // Only a piece with an assign point needs the person moved onto it; for the others step
        // stays null unless the fridge sets it below.
        if (assign) step = &spot.gameObject().AddComponent<TeleportPreparePersonToAction>();
        if (type == RoomObjectType::Fridge) {
            // The door swings open for the snack and shut after it.
            auto& door = spot.gameObject().AddComponent<FridgePreparePersonToAction>();
            // The door hangs on the piece and not on the spot, so its offset counts from the
            // piece's root. The fridge has no assign point, which suits this step, as it moves no
            // person.
            door.targetObject = &Child(piece.gameObject(), "Door", {0.3f, 0, 0.3f}).transform();
            door.startRotation = {0, -100, 0};
            step = &door;
        }
        // A computer gets two actions here: ComputerWork with an age condition from 13, and
        // ComputerPlayGames with none. Both use the same MovePoint.
        for (const Use& use : entry.uses) {
            auto& action = spot.gameObject().AddComponent<PersonAnimationAction>();
            action.SetActionType(use.action);
            action.animationType = use.animation;
            action.movePoint = &move.transform();
            action.assignPoint = assign ? &assign->transform() : nullptr;
            action.preparePersonToAction = step;
            action.SetupInteractiveObject(&spot);
            // The condition is added for this action alone, so other uses of the same piece stay
            // open to younger people.
            if (use.minAge > 0) {
                auto& age = spot.gameObject().AddComponent<ActionAgeCondition>();
                age.minMaxAge = {use.minAge, 0};
                action.conditions.push_back(&age);
            }
        }
        return;
    }
}

}  // namespace hw::people
