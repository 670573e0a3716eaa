#include "app/GameState.h"

#include <sstream>

#include "core/composition/GlobalLifetimeScope.h"
#include "core/economy/MoneyController.h"
#include "house/HouseIndexContainer.h"
#include "life/DaySystemController.h"
#include "progression/EnergyController.h"

namespace hw::app {

std::string DescribeGameState() {
    auto root = hw::core::GlobalLifetimeScope::Root();
    if (!root) return "the game is not running";
    std::ostringstream line;
    if (auto money = root->TryResolve<hw::core::MoneyController>())
        line << "money " << money->Money().Value();
    line << "  hard currency 0";  // the hard currency arrives with the shop
    if (auto energy = root->TryResolve<hw::progression::EnergyController>())
        line << "  energy " << energy->Energy().Value() << "/" << energy->MaxEnergy();
    line << "  house " << hw::house::HouseIndexContainer::Instance().HouseIndex();
    if (auto day = root->TryResolve<hw::life::DaySystemController>())
        line << "  day " << day->DayData().DayNumber;
    line << "  people 0";
    return line.str();
}

}  // namespace hw::app
