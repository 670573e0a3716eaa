#pragma once

#include <cstdint>

namespace hw::life {

// Who may take the house screen first; higher runs first.
enum class HudFlowPriority : std::int32_t {
    None = 0,
    TutorialUnlockNewHouse = 1,
    HouseActions = 10,
    Popups = 30,
    Inters = 40,
    FeatureTutorial = 50,
    Lose = 1000,
};

}  // namespace hw::life
