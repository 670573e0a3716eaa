#pragma once

#include <cstdint>

#include "platform/runtime/Json.h"

namespace hw::progression {

// One house's energy regeneration.
struct EnergyConfigData {
    float EnergyRechargeTime = 60;          // seconds of one regeneration cycle
    std::int32_t EnergyRechargeAmount = 1;  // energy added per completed cycle
    std::int32_t MaxEnergy = 32;            // regeneration stops here; rewards may go above it
};
HW_JSON_RECORD(EnergyConfigData, EnergyRechargeTime, EnergyRechargeAmount, MaxEnergy)

}  // namespace hw::progression
