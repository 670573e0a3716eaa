/*
 * Looks crops up and prunes the authored list in place. Initialize drops unusable entries and
 * keeps the rest in order, and Get then searches what is left from the front.
 */
#include "farm/fields/GrowObjectConfigsRegistry.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "platform/runtime/Log.h"
#include "platform/runtime/TextFormat.h"

namespace hw::farm {

// The pointer leads into configs, so it is good only until the vector changes, as Initialize does.
const GrowObjectConfig* GrowObjectConfigsRegistry::Get(core::GrowObjectType type) const {
    auto it = std::find_if(configs.begin(), configs.end(),
                           [type](const GrowObjectConfig& config) { return config.growObjectType == type; });
    return it == configs.end() ? nullptr : &*it;
}

void GrowObjectConfigsRegistry::Initialize() {
    std::set<core::GrowObjectType> seen;
    std::erase_if(configs, [&seen](const GrowObjectConfig& config) {
        const std::int32_t number = static_cast<std::int32_t>(config.growObjectType);
        const char* why = nullptr;
        // The first failing test gives the reason. A type counts as seen before its numbers are
        // checked, so a second entry is refused even when the first was refused for its price.
        if (!core::IsCrop(config.growObjectType))
            why = "is no crop";
        else if (!seen.insert(config.growObjectType).second)
            why = "is listed twice";
        else if (!std::isfinite(config.growSeconds) || config.growSeconds <= 0)
            why = "grows in no time";
        else if (config.seedPrice < 0 || config.sellPrice <= config.seedPrice)
            why = "must sell for more than its seed costs";
        if (why == nullptr) return false;
        platform::Log::Warning(platform::Format("[GrowObjectConfigs] crop {0} refused: it {1}", number, why));
        return true;
    });
}

}  // namespace hw::farm
