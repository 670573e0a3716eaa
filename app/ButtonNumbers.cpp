#include "app/ButtonNumbers.h"

#include <algorithm>

namespace hw::app {

std::vector<int> ButtonNumbers::Number(const std::vector<UiLine>& lines, const std::vector<bool>& numbered) {
    std::vector<int> numbers(lines.size(), 0);
    std::vector<bool> listed(held_.size(), false);
    std::vector<int> found(lines.size(), -1);
    // A node that is listed again finds what it held, numbered now or only covered.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const platform::GameObject* node = lines[i].node.Get();
        for (std::size_t h = 0; h < held_.size(); ++h) {
            if (listed[h] || held_[h].path != lines[i].path || held_[h].node.Get() != node) continue;
            listed[h] = true;
            found[i] = static_cast<int>(h);
            break;
        }
    }
    // One that left the screen keeps its number for its return while it exists; a line without a node
    // lets its number go.
    std::vector<Held> kept;
    std::vector<int> keptIndex(held_.size(), -1);
    for (std::size_t h = 0; h < held_.size(); ++h) {
        if (!listed[h] && !held_[h].node.Get()) continue;
        keptIndex[h] = static_cast<int>(kept.size());
        kept.push_back(held_[h]);
    }
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (numbered[i] && found[i] >= 0)
            numbers[i] = kept[static_cast<std::size_t>(keptIndex[found[i]])].number;
    auto inUse = [&kept](int n) {
        return std::any_of(kept.begin(), kept.end(), [n](const Held& h) { return h.number == n; });
    };
    int next = 1;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!numbered[i] || found[i] >= 0) continue;
        while (inUse(next)) ++next;
        numbers[i] = next;
        kept.push_back({lines[i].node, lines[i].path, next});
    }
    held_ = std::move(kept);
    return numbers;
}

}  // namespace hw::app
