/*
 * Produces repeatable pseudo-random numbers from a 256-bit state. A seed is stretched into that
 * state, NextU64 steps it, and the other draws scale or cut down its output. The Random functions
 * share one process-wide generator, so each draw shifts what later callers get.
 */
#include "platform/runtime/Random.h"

#include <cmath>
#include <utility>

namespace hw::platform {
namespace {

std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::uint64_t Rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

}  // namespace

SeededRandom::SeededRandom(std::uint64_t seed) {
    Reseed(seed);
}

void SeededRandom::Reseed(std::uint64_t seed) {
    std::uint64_t x = seed;
    // SplitMix moves x on at each call and maps different x to different words, so at most one
    // word is 0. An all-zero state would yield 0 forever.
    for (auto& s : s_) s = SplitMix(x);
}

std::uint64_t SeededRandom::NextU64() {
    const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

int SeededRandom::Next() {
    return static_cast<int>(NextU64() % 2147483647ULL);
}

int SeededRandom::Next(int maxExclusive) {
    // Returns without a draw, so the sequence does not advance.
    if (maxExclusive <= 0) return 0;
    return static_cast<int>(NextDouble() * maxExclusive);
}

int SeededRandom::Next(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // 64-bit, since the span from -2147483648 to 2147483647 is 4294967295, too big for an int.
    auto range = static_cast<std::int64_t>(maxExclusive) - minInclusive;
    return static_cast<int>(minInclusive +
                            static_cast<std::int64_t>(NextDouble() * static_cast<double>(range)));
}

double SeededRandom::NextDouble() {
    return static_cast<double>(NextU64() >> 11) * (1.0 / 9007199254740992.0);
}

SeededRandom& Random::Generator() {
    static SeededRandom generator(kStartSeed);
    return generator;
}

void Random::InitState(std::uint64_t seed) {
    Generator().Reseed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    return Generator().Next(minInclusive, maxExclusive);
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive < minInclusive) std::swap(minInclusive, maxInclusive);
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

float Random::Value() {
    // 24 bits so that both ends are reachable.
    return static_cast<float>(Generator().NextU64() >> 40) / static_cast<float>((1 << 24) - 1);
}

void Random::InsideUnitCircle(float& x, float& y) {
    float angle = Value() * 6.28318530718f;
    // The square root evens out the area: a draw of 0.25 gives radius 0.5, and that inner disc
    // holds a quarter of the area.
    float radius = std::sqrt(Value());
    x = std::cos(angle) * radius;
    y = std::sin(angle) * radius;
}

}  // namespace hw::platform
