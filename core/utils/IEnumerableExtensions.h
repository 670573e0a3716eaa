#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/runtime/Random.h"

namespace hw::core {

// Random picks over sequences, drawn from the game's seeded generator.
class IEnumerableExtensions {
  public:
    // A uniformly chosen element, or T's default for an empty sequence.
    template <class T>
    static T RandomObject(const std::vector<T>& sequence) {
        if (sequence.empty()) return T{};
        return sequence[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(sequence.size())))];
    }

    // The elements ordered by a fresh random key in 0..1 each (a stable sort, so ties keep their order).
    template <class T>
    static std::vector<T> Shuffle(const std::vector<T>& sequence) {
        std::vector<std::pair<float, size_t>> keys;
        keys.reserve(sequence.size());
        for (size_t i = 0; i < sequence.size(); ++i) keys.emplace_back(platform::Random::Value(), i);
        std::stable_sort(keys.begin(), keys.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<T> out;
        out.reserve(sequence.size());
        for (const auto& key : keys) out.push_back(sequence[key.second]);
        return out;
    }
};

}  // namespace hw::core
