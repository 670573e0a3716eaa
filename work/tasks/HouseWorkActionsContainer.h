#pragma once

#include <vector>

#include "core/model/WorkType.h"
#include "platform/engine/Component.h"

namespace hw::house {
class House;
struct HouseLayout;
}  // namespace hw::house
namespace hw::people {
class Person;
class PersonWorkTaskAction;
}  // namespace hw::people

namespace hw::work {

// The work spots of one job.
struct WorkActionData {
    core::WorkType workType = core::WorkType::None;
    std::vector<people::PersonWorkTaskAction*> workTasksActions;
};

// The places of a house where people do their work tasks: the spots of each job, then the common ones
// any job may use.
class HouseWorkActionsContainer : public platform::Component {
  public:
    // Authored.
    std::vector<WorkActionData> workTasksActions;
    std::vector<people::PersonWorkTaskAction*> commonTasksActions;

    // A free spot for the job: its own first, else a common one; nullptr when every spot is taken. A job
    // the house has no entry for is logged.
    people::PersonWorkTaskAction* GetWorkAction(const people::Person* person, core::WorkType workType) const;

    // The house template's spots: a row of desks along the back wall of the first room, which every
    // household owns, one per person a house holds.
    static HouseWorkActionsContainer& Build(house::House& house, const house::HouseLayout& layout);
};

}  // namespace hw::work
