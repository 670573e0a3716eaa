/*
 * Answers questions about actions and areas by searching the current house's areas and the
 * components on their pieces. Every query starts from the areas controller of the house shown and
 * gives an empty answer when there is none. The searches differ in what they admit: finding an
 * action's area looks at locked rooms and inactive pieces too, finding its position needs an
 * unlocked area and an active piece, and finding an action to use needs a spot that can be
 * interacted with. Nothing is cached, so each call walks the house again.
 */
#include "life/goals/InteractiveGoalAreas.h"

#include <algorithm>
#include <vector>

#include "house/House.h"
#include "house/HousesContainer.h"
#include "house/areas/Area.h"
#include "house/areas/AreasController.h"
#include "house/rooms/InteractiveObject.h"
#include "house/rooms/RoomObject.h"
#include "house/rooms/RoomObjectHandler.h"
#include "life/interaction/InteractiveFocusController.h"
#include "people/person/ActionType.h"
#include "people/person/BaseLiveAction.h"
#include "platform/engine/GameObject.h"

namespace hw::life {

namespace {

// Position of the first catalogue group for the area, or -1 when the catalogue has none. Callers
// must test for -1 before doing arithmetic with it.
int GroupIndex(const house::AreasContainer& catalogue, core::AreaType area) {
    const auto& groups = catalogue.AreaGroups();
    for (std::size_t i = 0; i < groups.size(); ++i)
        if (groups[i].areaType == area) return static_cast<int>(i);
    return -1;
}

}  // namespace

house::AreasController* InteractiveGoalAreas::Areas() const {
    // Looked up on each call, so the answers follow whichever house the container names at that
    // moment.
    house::House* house = houses_ ? houses_->CurrentHouse() : nullptr;
    return house ? house->AreasController() : nullptr;
}

core::AreaType InteractiveGoalAreas::AreaOfAction(std::int32_t actionType) const {
    house::AreasController* areas = Areas();
    if (!areas) return core::AreaType::None;
    for (house::Area* area : areas->Areas()) {
        if (!area) continue;
        // The pieces of rooms not bought yet count too: a goal may lead the player to buy them.
        for (const people::BaseLiveAction* action :
             area->gameObject().GetComponentsInChildren<people::BaseLiveAction>(true))
            if (static_cast<std::int32_t>(action->ActionType()) == actionType) {
                const house::AreasContainer* catalogue = areas->AreasContainer();
                // The first area with a match settles the answer. If the catalogue has no group
                // for that area the result is None, and later areas are not tried.
                return catalogue && catalogue->GetAreaGroup(area->AreaType()) ? area->AreaType()
                                                                              : core::AreaType::None;
            }
    }
    return core::AreaType::None;
}

bool InteractiveGoalAreas::IsAreaFullUnlocked(core::AreaType area) const {
    house::AreasController* areas = Areas();
    return areas && areas->IsAreaFullUnlocked(area);
}

std::optional<platform::Vector3> InteractiveGoalAreas::PositionOfAction(std::int32_t actionType) const {
    house::AreasController* areas = Areas();
    if (!areas) return std::nullopt;
    for (house::Area* area : areas->Areas()) {
        // Areas not fully unlocked are passed over here but not in AreaOfAction, so the same
        // action type can have an area and still no position.
        if (!area || !areas->IsAreaFullUnlocked(area->AreaType())) continue;
        // Only the pieces shown: the skin in use, not the others kept beside it.
        for (const people::BaseLiveAction* action :
             area->gameObject().GetComponentsInChildren<people::BaseLiveAction>(false))
            if (static_cast<std::int32_t>(action->ActionType()) == actionType) {
                // The interactive object's place is preferred; an action without one falls back on
                // its own transform.
                const platform::Transform& piece = action->InteractiveObject()
                                                       ? action->InteractiveObject()->transform()
                                                       : action->transform();
                return piece.position();
            }
    }
    return std::nullopt;
}

// Signed distance in catalogue order from the next area to unlock. With the next area at index 2,
// an area at index 5 gives 3, the next area itself gives 0, and one at index 1 gives -1. No value
// means the distance can't be told, which is not the same as 0.
std::optional<int> InteractiveGoalAreas::PlacesAfterNextToUnlock(core::AreaType area) const {
    house::AreasController* areas = Areas();
    const house::AreasContainer* catalogue = areas ? areas->AreasContainer() : nullptr;
    if (!catalogue) return std::nullopt;
    const std::optional<house::AreaProgressData> next = areas->GetAreaProgressDataToUnlock();
    if (!next) return std::nullopt;
    const int nextIndex = GroupIndex(*catalogue, next->areaType);
    const int index = GroupIndex(*catalogue, area);
    // Without this test a missing group would pass for a real distance: index 3 against -1 would
    // give 4.
    if (nextIndex < 0 || index < 0) return std::nullopt;
    return index - nextIndex;
}

people::BaseLiveAction* InteractiveGoalAreas::GetRoomObjectAction(std::int32_t actionType) const {
    house::AreasController* areas = Areas();
    if (!areas) return nullptr;
    std::vector<people::BaseLiveAction*> actions;
    // Walks the areas backwards, so when two areas offer the same action the one later in the list
    // wins.
    for (auto area = areas->Areas().rbegin(); area != areas->Areas().rend(); ++area) {
        if (!*area) continue;
        for (const auto& handler : (*area)->RoomObjectsHandlers()) {
            house::RoomObject* piece = handler ? handler->RoomObject() : nullptr;
            if (!piece) continue;
            for (house::InteractiveObject* spot : piece->InteractiveObjects) {
                if (!spot || !spot->CanInteract) continue;
                // One buffer serves all the spots. Emptying it here keeps an earlier spot's
                // actions out of the loop below, whether GetComponents appends or overwrites.
                actions.clear();
                spot->gameObject().GetComponents(actions);
                for (people::BaseLiveAction* action : actions)
                    if (static_cast<std::int32_t>(action->ActionType()) == actionType) return action;
            }
        }
    }
    return nullptr;
}

bool InteractiveGoalAreas::FocusOnRoomObjectAction(std::int32_t actionType) {
    people::BaseLiveAction* action = GetRoomObjectAction(actionType);
    // Tested before the tooltip is touched, so a call that returns false has changed nothing on
    // screen.
    if (!action || !action->InteractiveObject()) return false;
    action->ToggleTooltip(true);
    // The camera's part is optional: with no focus controller the tooltip is still shown and the
    // result is still true.
    if (InteractiveFocusController* focus = InteractiveFocusController::Instance())
        focus->Focus(action->InteractiveObject());
    return true;
}

std::string InteractiveGoalAreas::ActionTypeName(std::int32_t actionType) const {
    return std::string(people::EnumName(static_cast<people::ActionType>(actionType)));
}

}  // namespace hw::life
