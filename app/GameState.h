#pragma once

#include <string>

namespace hw::app {

// The front end's `state` line: money, hard currency, energy, house, day and the people in the house.
std::string DescribeGameState();

}  // namespace hw::app
