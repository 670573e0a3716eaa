#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/runtime/Random.h"

namespace hw::minigames {

// A shuffle the way the games draw one: each entry gets a uniformly random key in 0..1 and the list is
// sorted by key, ties kept in order.
template <class T>
void ShuffleByKeys(std::vector<T>& list) {
    std::vector<std::pair<float, T>> keyed;
    keyed.reserve(list.size());
    for (const T& v : list) keyed.emplace_back(platform::Random::Value(), v);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < list.size(); ++i) list[i] = std::move(keyed[i].second);
}

}  // namespace hw::minigames
