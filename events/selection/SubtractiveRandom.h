#pragma once

#include <array>
#include <cstdint>

namespace hw::events {

// The seeded generator the category groups shuffle with. Saved progress indexes point into the shuffled
// order, so the sequence for a seed must never change (subtractive method, 55 lags).
class SubtractiveRandom {
  public:
    explicit SubtractiveRandom(std::int32_t seed);
    // min <= result < max.
    int Next(int minValue, int maxValue);

  private:
    std::int32_t Sample();

    std::array<std::int32_t, 56> seedArray_{};
    int inext_ = 0;
    int inextp_ = 21;
};

}  // namespace hw::events
