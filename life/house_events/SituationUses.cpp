/*
 * Decorates another uses builder: that builder runs first, then a table lookup by furniture type
 * decides whether the piece can also break. On a match it hangs a small object tree under the
 * piece's first interactive spot, holding the person's fix, its age condition, a hidden look and
 * the video variant. A SituationInteractiveObject ties these together and is registered with the
 * piece. Types without a row in the table keep just what the wrapped builder gave them.
 */
#include "life/house_events/SituationUses.h"

#include "core/effects/EffectType.h"
#include "house/rooms/InteractiveObject.h"
#include "house/rooms/RoomObject.h"
#include "life/house_events/SituationInteractiveObject.h"
#include "people/person/ActionAgeCondition.h"
#include "people/person/PersonAnimationAction.h"
#include "people/person/PersonAnimationType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/LocalizedString.h"

namespace hw::life {

namespace {

// One row of the table: the furniture type is the key, the rest is copied into the situation and
// its fix.
struct PieceSituation {
    house::RoomObjectType piece;
    SituationType situation;
    people::PersonAnimationType fix;
    core::EffectType effect;
};

// The first row whose piece matches wins, so a second row for the same type would never be used. A
// Stove, for example, gets KitchenStoveOnFire, a Yelling fix and the Fire effect. TakeMail has no
// row, as no furniture type leads to it here.
constexpr PieceSituation kSituations[] = {
    {house::RoomObjectType::Toilet, SituationType::ToiletBroken, people::PersonAnimationType::Kneel,
     core::EffectType::DirtyFountain},
    {house::RoomObjectType::Shower, SituationType::ShowerBroken, people::PersonAnimationType::Kneel,
     core::EffectType::WaterFountain},
    {house::RoomObjectType::TV, SituationType::TVBroken, people::PersonAnimationType::GatheringObjects,
     core::EffectType::ElectricShock},
    {house::RoomObjectType::Computer, SituationType::ComputerGotViruses, people::PersonAnimationType::Typing,
     core::EffectType::ElectricShock},
    {house::RoomObjectType::Fridge, SituationType::FridgeBroken,
     people::PersonAnimationType::GatheringObjects, core::EffectType::Smoke},
    {house::RoomObjectType::Stove, SituationType::KitchenStoveOnFire, people::PersonAnimationType::Yelling,
     core::EffectType::Fire},
    {house::RoomObjectType::Grill, SituationType::GrillOnFire, people::PersonAnimationType::Yelling,
     core::EffectType::Fire},
};

constexpr int kMinFixAge = 12;

}  // namespace

void SituationUses::BuildUses(house::RoomObject& piece, house::RoomObjectType type) {
    // Must come before the check below, since the wrapped builder may be the one that adds the
    // interactive objects.
    if (uses_) uses_->BuildUses(piece, type);
    // The situation needs a spot to hang on and to break; a piece with no spot, or a null first
    // one, gets no situation.
    if (piece.InteractiveObjects.empty() || !piece.InteractiveObjects.front()) return;
    house::InteractiveObject& spot = *piece.InteractiveObjects.front();
    for (const PieceSituation& entry : kSituations) {
        if (entry.piece != type) continue;
        // A child of the spot, so it moves along with the furniture.
        platform::GameObject& holder =
            platform::GameObject::Create("Situation", &spot.gameObject().transform());
        auto& fix = holder.AddComponent<people::PersonAnimationAction>();
        fix.animationType = entry.fix;
        fix.ActionSprite = "situation_fix";
        fix.ActionLabel = "situation_fix";
        fix.actionName = platform::LocalizedString("UITable", "situation_fix");
        // A young child cannot mend the piece; the tap on it says so.
        auto& age = holder.AddComponent<people::ActionAgeCondition>();
        age.minMaxAge = {kMinFixAge, 0};
        // The condition takes effect through this list; it sits on the same holder as the fix it
        // limits.
        fix.conditions.push_back(&age);
        // Where the piece's own uses are done from; the piece itself without one.
        fix.movePoint = spot.gameObject().transform().Find("MovePoint");
        if (!fix.movePoint) fix.movePoint = &spot.gameObject().transform();
        platform::GameObject& look = platform::GameObject::Create("Broken", &holder.transform());
        // Starts hidden; the situation receives it as the object to show.
        look.SetActive(false);
        // Names the sure fix by video; nobody plays it.
        platform::GameObject& videoHolder =
            platform::GameObject::Create("SituationVideo", &holder.transform());
        auto& video = videoHolder.AddComponent<people::PersonAnimationAction>();
        video.ActionLabel = "situation_fix_video";
        video.actionName = platform::LocalizedString("UITable", "situation_fix_video");
        // Added last, once everything it points to exists.
        auto& situation = holder.AddComponent<SituationInteractiveObject>();
        situation.statLiveAction = &fix;
        situation.rvLiveAction = &video;
        situation.interactiveObjectToBreak = &spot;
        situation.objectToShow = &look;
        situation.situationType = entry.situation;
        situation.effectToShow = entry.effect;
        piece.SituationsInteractiveObjects.push_back(&situation);
        // Ends the search, so one call adds at most one situation.
        return;
    }
}

}  // namespace hw::life
