#pragma once

#include "core/model/RelationshipType.h"
#include "core/progression/BaseGoal.h"

namespace hw::progression {

// Whether a person's relationship stage reaches a relationship goal: a listed stage does; any of the
// partner searches counts as texting; a person with no stage reaches nothing.
class RelationshipGoalMatcher {
  public:
    static bool IsPersonTypeMatchingGoal(const core::BaseGoal& goal, core::RelationshipType personType);
    static bool IsPartnerSearchSubState(core::RelationshipType type);
};

}  // namespace hw::progression
