/*
 * Produces a repeatable number sequence from a seed by subtracting entries of a 55-value table
 * from each other. The constructor fills and mixes the table, Sample replaces one entry per call
 * and returns it, and Next scales that to the asked range. Every call advances the state, so the
 * order and number of calls matter as much as the seed.
 */
#include "events/selection/SubtractiveRandom.h"

#include <cstdlib>
#include <limits>

namespace hw::events {
namespace {
constexpr std::int32_t kMBig = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMSeed = 161803398;

// 32-bit wrapping subtraction: the minimum seed drives the table through values the sequence relies on.
std::int32_t Sub(std::int32_t a, std::int32_t b) {
    // Unsigned arithmetic wraps by definition, whereas signed overflow would be undefined.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
}  // namespace

SubtractiveRandom::SubtractiveRandom(std::int32_t seed) {
    // The minimum has no positive counterpart for abs to return. Seeds 5 and -5 give the same
    // sequence.
    const std::int32_t subtraction =
        seed == std::numeric_limits<std::int32_t>::min() ? kMBig : std::abs(seed);
    std::int32_t mj = Sub(kMSeed, subtraction);
    seedArray_[55] = mj;
    std::int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so the slots 21, 42, 8 and so on reach each of 1 to 54 once;
        // slot 0 stays unused.
        const int ii = (21 * i) % 55;
        seedArray_[static_cast<std::size_t>(ii)] = mk;
        mk = Sub(mj, mk);
        if (mk < 0) mk = static_cast<std::int32_t>(mk + kMBig);
        mj = seedArray_[static_cast<std::size_t>(ii)];
    }
    for (int k = 1; k < 5; ++k) {
        for (int i = 1; i < 56; ++i) {
            std::int32_t& value = seedArray_[static_cast<std::size_t>(i)];
            value = Sub(value, seedArray_[static_cast<std::size_t>(1 + (i + 30) % 55)]);
            if (value < 0) value += kMBig;
        }
    }
    inext_ = 0;
    inextp_ = 21;
}

std::int32_t SubtractiveRandom::Sample() {
    if (++inext_ >= 56) inext_ = 1;
    if (++inextp_ >= 56) inextp_ = 1;
    std::int32_t result =
        Sub(seedArray_[static_cast<std::size_t>(inext_)], seedArray_[static_cast<std::size_t>(inextp_)]);
    // A sample of kMBig would scale to exactly 1 and let Next return maxValue.
    if (result == kMBig) --result;
    if (result < 0) result += kMBig;
    seedArray_[static_cast<std::size_t>(inext_)] = result;
    return result;
}

int SubtractiveRandom::Next(int minValue, int maxValue) {
    // Subtracting as doubles keeps a wide range from overflowing int. For Next(2, 6), a sample at
    // 0.6 of kMBig gives 2.4, cut to 2, and returns 4.
    const double range = static_cast<double>(maxValue) - static_cast<double>(minValue);
    return static_cast<int>(Sample() * (1.0 / kMBig) * range) + minValue;
}

}  // namespace hw::events
