#include "app/GameState.h"

#include <sstream>

#include "core/composition/GlobalLifetimeScope.h"
#include "core/economy/MoneyController.h"
#include "house/HouseIndexContainer.h"
#include "life/DaySystemController.h"
#include "life/DayTimeType.h"
#include "people/HousePeopleContainer.h"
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
    if (auto day = root->TryResolve<hw::life::DaySystemController>()) {
        const auto& data = day->DayData();
        line << "  day " << data.DayNumber + 1 << " " << hw::life::DayTimeTypeName(data.DayTimeType);
    }
    auto* household = hw::people::HousePeopleContainer::Instance();
    line << "  people " << (household ? household->GetAllHousePeopleIds().size() : 0);
    return line.str();
}

}  // namespace hw::app
