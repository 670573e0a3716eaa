/*
 * Holds the barn's crops as a map from crop to count, in which each stored count is above 0.
 * TryAdd and Remove follow one order: change the map, save the whole barn, then notify, so
 * subscribers read the new counts. The total is summed from the map when asked for, not stored.
 */
#include "farm/fields/barn/InventoryService.h"

#include <algorithm>
#include <limits>

#include "farm/fields/FarmConfig.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"

namespace hw::farm {

InventoryService::InventoryService() {
    platform::Preferences& prefs = platform::Preferences::Current();
    if (!prefs.HasKey(kKey)) return;
    InventorySaveData data;
    if (!platform::TryParse(prefs.GetString(kKey), data)) {
        platform::Log::Error(std::string("[InventoryService] '") + kKey +
                             "' is unreadable; the barn starts empty");
        return;
    }
    for (const InventoryItemData& item : data.items)
        if (core::IsCrop(item.growObjectType) && item.count > 0) {
            // Repeated entries of one crop add up, 3 and 4 giving 7. The sum is made in 64 bits
            // and capped, so a huge record cannot overflow the slot.
            std::int32_t& slot = counts_[item.growObjectType];
            slot = static_cast<std::int32_t>(std::min<std::int64_t>(
                std::int64_t{slot} + item.count, std::numeric_limits<std::int32_t>::max()));
        }
}

std::int32_t InventoryService::GetItemCount(core::GrowObjectType type) const {
    auto it = counts_.find(type);
    return it == counts_.end() ? 0 : it->second;
}

std::int32_t InventoryService::TotalCount() const {
    std::int64_t total = 0;
    for (const auto& [type, count] : counts_) total += count;
    return static_cast<std::int32_t>(std::min<std::int64_t>(total, std::numeric_limits<std::int32_t>::max()));
}

std::int32_t InventoryService::Capacity() const {
    return FarmConfig::Instance().barnCapacity;
}

bool InventoryService::TryAdd(core::GrowObjectType type, std::int32_t count) {
    // It is all or nothing: with 48 held and a capacity of 50, adding 3 is refused and adding 2
    // fills the barn.
    if (!core::IsCrop(type) || count <= 0 || !CanAdd(count)) return false;
    counts_[type] += count;
    Save();
    onInventoryChanged_.OnNext(platform::Unit{});
    return true;
}

void InventoryService::Remove(core::GrowObjectType type, std::int32_t count) {
    if (count <= 0) return;
    auto it = counts_.find(type);
    if (it != counts_.end()) {
        it->second -= count;
        // A crop that reaches 0 leaves the map, so Items and the saved record list no empty crops.
        if (it->second <= 0) counts_.erase(it);
    }
    // Saving and notifying happen even when the crop was not held.
    Save();
    onInventoryChanged_.OnNext(platform::Unit{});
}

std::vector<InventoryItemData> InventoryService::Items() const {
    std::vector<InventoryItemData> items;
    for (const auto& [type, count] : counts_) items.push_back({type, count});
    return items;
}

void InventoryService::Save() {
    InventorySaveData data;
    data.items = Items();
    platform::Preferences::Current().SetString(kKey, platform::Dump(data));
}

}  // namespace hw::farm
