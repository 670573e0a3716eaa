#pragma once

namespace hw::progression {

// The string table of the goals' names and the goal popups' texts.
inline constexpr const char* kGoalsTable = "GoalsTable";

}  // namespace hw::progression
