#pragma once

#include <cstdint>

namespace hw::platform {

// A small, fast, seeded generator (xoshiro256**); the same seed gives the same sequence everywhere.
class SeededRandom {
  public:
    explicit SeededRandom(std::uint64_t seed = 0);
    void Reseed(std::uint64_t seed);

    std::uint64_t NextU64();
    int Next();                                    // [0, INT32_MAX)
    int Next(int maxExclusive);                    // [0, max); 0 when max <= 0
    int Next(int minInclusive, int maxExclusive);  // [min, max); min when max <= min
    double NextDouble();                           // [0, 1)

  private:
    std::uint64_t s_[4];
};

// The engine-style global random source the game draws from. Seed it once (--seed) for reproducible runs.
class Random {
  public:
    // The state a process starts in when nothing seeds it.
    static constexpr std::uint64_t kStartSeed = 0x48656172746877ULL;

    static void InitState(std::uint64_t seed);
    static int Range(int minInclusive, int maxExclusive);  // [min, max); min when max <= min
    static float Range(float minInclusive, float maxInclusive);
    static float Value();                              // [0, 1]
    static void InsideUnitCircle(float& x, float& y);  // a uniform point in the unit disc
    static SeededRandom& Generator();
};

}  // namespace hw::platform
