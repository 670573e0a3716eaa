#pragma once

#include <cstdint>

namespace hw::life {

// Why the family has lost.
enum class LoseReasonType : std::int32_t {
    None = 0,
    NoAdultPeople = 1,
    NoMoney = 2,
};

}  // namespace hw::life
