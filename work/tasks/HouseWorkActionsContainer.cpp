/*
 * Finds a free work spot for a job and builds the spots of a house made from a template. Build
 * gives each job an entry with no spots of its own and puts the desks in the common list, so
 * GetWorkAction passes over the empty list and hands out a common desk. Whether a spot is free is
 * read from its own action state, and no separate booking is kept here.
 */
#include "work/tasks/HouseWorkActionsContainer.h"

#include <string>

#include "house/House.h"
#include "house/HouseTemplates.h"
#include "people/person/PersonWorkTaskAction.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"

namespace hw::work {

namespace {

constexpr int kSpotCount = 4;
constexpr float kWallGap = 0.8f;

// Null entries in the lists are allowed and count as taken.
bool IsFree(const people::PersonWorkTaskAction* action) {
    return action != nullptr && action->ActionState().Value() == people::ActionState::Available;
}

}  // namespace

people::PersonWorkTaskAction* HouseWorkActionsContainer::GetWorkAction(const people::Person*,
                                                                       core::WorkType workType) const {
    const WorkActionData* job = nullptr;
    for (const WorkActionData& data : workTasksActions)
        if (data.workType == workType) {
            job = &data;
            break;
        }
    // A job without an entry gets no common spot either, which is why Build adds even empty
    // entries.
    if (job == nullptr) {
        platform::Log::Warning("setup work data for " + std::string(core::EnumName(workType)));
        return nullptr;
    }
    for (people::PersonWorkTaskAction* action : job->workTasksActions)
        if (IsFree(action)) return action;
    for (people::PersonWorkTaskAction* action : commonTasksActions)
        if (IsFree(action)) return action;
    return nullptr;
}

HouseWorkActionsContainer& HouseWorkActionsContainer::Build(house::House& house,
                                                            const house::HouseLayout& layout) {
    platform::GameObject& root = platform::GameObject::Create("WorkSpots", &house.transform());
    auto& container = root.AddComponent<HouseWorkActionsContainer>();
    house.houseWorkActionsContainer = &container;
    // Every job works at the common desks.
    for (int type = static_cast<int>(core::WorkType::Chef); type <= static_cast<int>(core::WorkType::Painter);
         ++type)
        container.workTasksActions.push_back({static_cast<core::WorkType>(type), {}});
    // With no rooms the container has its job entries but no desks, and GetWorkAction returns
    // nullptr for them.
    if (layout.rooms.empty()) return container;
    const house::HouseLayoutRoom& room = layout.rooms.front();
    for (int i = 0; i < kSpotCount; ++i) {
        platform::GameObject& spot =
            platform::GameObject::Create("WorkSpot_" + std::to_string(i), &root.transform());
        // The desks stand one unit apart along x. For a room at x 0, z 0 with a depth of 5 they
        // are at x 0.8, 1.8, 2.8 and 3.8, all at z 4.2.
        spot.transform().SetLocalPosition({room.position.x + kWallGap + static_cast<float>(i),
                                           room.position.y, room.position.z + room.size.z - kWallGap});
        auto& action = spot.AddComponent<people::PersonWorkTaskAction>();
        action.movePoint = &spot.transform();
        action.assignPoint = &spot.transform();
        container.commonTasksActions.push_back(&action);
    }
    return container;
}

}  // namespace hw::work
