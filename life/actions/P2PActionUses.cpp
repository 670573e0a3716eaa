/*
 * Equips beds, sofas and tables with places for two-person actions, on top of what the wrapped
 * builder makes. Each place is a child of its piece, carrying a setup that lists the piece's
 * objects as those to keep free. Below the setup sits an inactive holder that only describes the
 * two spots; real spot objects appear when an action copies it. The spots' order and walkThere
 * flags matter to the controllers that use them.
 */
#include "life/actions/P2PActionUses.h"

#include "house/rooms/InteractiveObject.h"
#include "house/rooms/RoomObject.h"
#include "life/actions/ChaseFullyAnimatedInteractiveObjectSetup.h"
#include "life/actions/ChaseInteractiveObjectSetup.h"
#include "life/actions/SexInteractiveObjectSetup.h"
#include "life/actions/SexRelatedInteractiveObjectsHolder.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace hw::life {

using people::PersonAnimationType;
using platform::GameObject;
using platform::Vector3;
using Spot = InteractiveObjectsHolder::Spot;

namespace {

// The holder stays inactive: only its copies are built and used.
template <class THolder>
THolder& Holder(GameObject& setup, std::vector<Spot> spots) {
    GameObject& object = GameObject::Create("Holder", &setup.transform());
    object.SetActive(false);
    auto& holder = object.AddComponent<THolder>();
    holder.spots = std::move(spots);
    return holder;
}

template <class TSetup>
TSetup& Setup(house::RoomObject& piece, const char* name) {
    GameObject& object = GameObject::Create(name, &piece.transform());
    auto& setup = object.AddComponent<TSetup>();
    // This is a copy of the list as it stands now. Later model changes reach it through
    // ReplaceInteractiveObject.
    setup.InteractiveObjectsToCheckAvailability = piece.InteractiveObjects;
    return setup;
}

void BedForTwo(house::RoomObject& piece) {
    auto& setup = Setup<SexInteractiveObjectSetup>(piece, "PlaceForTwo");
    piece.SexInteractiveObjectSetup = &setup;
    setup.Priority = 1;
    setup.MaleInteractionSide = InteractionSide::Right;
    // The spots lie 0.9 apart across the piece and are turned 180 degrees from each other.
    // walkThere keeps its default of true, so each spot is also a move point.
    setup.interactiveObjectsHolder = &Holder<SexRelatedInteractiveObjectsHolder>(
        setup.gameObject(),
        {{SexRelatedInteractiveObjectsHolder::kLeft, {-0.45f, 0, 0.7f}, 90, PersonAnimationType::FrenchKiss},
         {SexRelatedInteractiveObjectsHolder::kRight,
          {0.45f, 0, 0.7f},
          -90,
          PersonAnimationType::FrenchKiss}});
}

// A loop around the sofa's room (the sofa stands a metre in from the room's near wall), the elder waiting
// in the middle.
void ChaseAroundSofa(house::RoomObject& piece) {
    auto& setup = Setup<ChaseInteractiveObjectSetup>(piece, "ChaseLoop");
    // The first four points go round a rectangle 4 wide and 2.8 deep (from -0.4 to 2.4); the fifth
    // is the waiting point in the middle. They are stored in this order, so the middle one must
    // stay last.
    for (Vector3 at : {Vector3{-2, 0, -0.4f}, Vector3{2, 0, -0.4f}, Vector3{2, 0, 2.4f}, Vector3{-2, 0, 2.4f},
                       Vector3{0, 0, 1.2f}}) {
        GameObject& point = GameObject::Create("PathPoint", &setup.transform());
        point.transform().SetLocalPosition(at);
        setup.PathPoints.push_back(&point.transform());
    }
    // Both spots sit at the setup's origin with walkThere false, so they supply the running
    // animation but no move point.
    setup.interactiveObjectsHolder = &Holder<InteractiveObjectsHolder>(
        setup.gameObject(), {{"Runner", {}, 0, PersonAnimationType::Run, false},
                             {"Chaser", {}, 0, PersonAnimationType::Run, false}});
}

void ChaseAroundTable(house::RoomObject& piece) {
    auto& setup = Setup<ChaseFullyAnimatedInteractiveObjectSetup>(piece, "AnimatedChase");
    // The order decides the roles: the animated chase gives spot 0, the runner, to the younger
    // person and spot 1 to the other. Swapping the entries would swap the parts. The two stand 2.4
    // apart on either side of the piece's centre, and both walk there first.
    setup.interactiveObjectsHolder = &Holder<InteractiveObjectsHolder>(
        setup.gameObject(), {{"Runner", {1.2f, 0, 0}, -90, PersonAnimationType::Excited},
                             {"Chaser", {-1.2f, 0, 0}, 90, PersonAnimationType::Pointing}});
}

}  // namespace

void P2PActionUses::BuildUses(house::RoomObject& piece, house::RoomObjectType type) {
    // The wrapped builder runs first, so any interactive objects it adds to the piece are already
    // in the list that Setup copies.
    if (uses_) uses_->BuildUses(piece, type);
    switch (type) {
        case house::RoomObjectType::Bed:
            BedForTwo(piece);
            break;
        case house::RoomObjectType::Sofa:
            ChaseAroundSofa(piece);
            break;
        case house::RoomObjectType::Table:
            ChaseAroundTable(piece);
            break;
        default:
            break;
    }
}

}  // namespace hw::life
