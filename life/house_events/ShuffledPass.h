#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/runtime/Random.h"

namespace hw::life {

// The kinds of a house event in one random order, each used once per pass: a draw takes the first kind
// still in the pass that one of the candidates offers.
template <class Kind>
class ShuffledPass {
  public:
    // A new pass over the kinds of the items, ordered by one random number each.
    template <class Item, class KindOf>
    void Refill(const std::vector<Item>& items, KindOf kindOf) {
        std::vector<std::pair<float, Kind>> keyed;
        for (const Item& item : items) keyed.emplace_back(platform::Random::Range(0.0f, 1.0f), kindOf(item));
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        kinds_.clear();
        for (const auto& [key, kind] : keyed) kinds_.push_back(kind);
    }

    // The first candidate of the first kind in the pass that any candidate offers, its kind taken out of
    // the pass; nullptr when none matches.
    template <class T, class KindOf>
    T* Take(const std::vector<T*>& candidates, KindOf kindOf) {
        for (auto kind = kinds_.begin(); kind != kinds_.end(); ++kind) {
            auto match = std::find_if(candidates.begin(), candidates.end(),
                                      [&](const T* candidate) { return kindOf(*candidate) == *kind; });
            if (match == candidates.end()) continue;
            kinds_.erase(kind);
            return *match;
        }
        return nullptr;
    }

    bool Empty() const { return kinds_.empty(); }

  private:
    std::vector<Kind> kinds_;
};

}  // namespace hw::life
