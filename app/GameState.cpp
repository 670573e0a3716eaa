/*
 * Sums up the running game in one status line, resolving the money, hard currency, energy and day
 * services from the root scope. A service the scope cannot resolve simply leaves its part out,
 * while the house index and the people count are written whenever a root scope exists.
 */
#include "app/GameState.h"

#include <sstream>

#include "core/economy/HardCurrencyController.h"
#include "core/economy/MoneyController.h"
#include "core/house/HouseIndexContainer.h"
#include "core/model/DayTimeType.h"
#include "game/GlobalLifetimeScope.h"
#include "life/DaySystemController.h"
#include "people/household/HousePeopleContainer.h"
#include "progression/EnergyController.h"

namespace hw::app {

std::string DescribeGameState() {
    auto root = hw::game::GlobalLifetimeScope::Root();
    if (!root) return "the game is not running";
    std::ostringstream line;
    if (auto money = root->TryResolve<hw::core::MoneyController>())
        line << "money " << money->Money().Value();
    if (auto hardCurrency = root->TryResolve<hw::core::HardCurrencyController>())
        line << "  hard currency " << hardCurrency->Amount().Value();
    if (auto energy = root->TryResolve<hw::progression::EnergyController>())
        line << "  energy " << energy->Energy().Value() << "/" << energy->MaxEnergy();
    line << "  house " << hw::core::HouseIndexContainer::Instance().HouseIndex();
    if (auto day = root->TryResolve<hw::life::DaySystemController>()) {
        const auto& data = day->DayData();
        // Days are stored from zero and shown from one, so DayNumber 0 reads "day 1".
        line << "  day " << data.DayNumber + 1 << " " << hw::core::DayTimeTypeName(data.DayTimeType);
    }
    auto* household = hw::people::HousePeopleContainer::Instance();
    // Without a household the count reads 0 instead of being left out.
    line << "  people " << (household ? household->GetAllHousePeopleIds().size() : 0);
    return line.str();
}

}  // namespace hw::app
