#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/runtime/Json.h"

namespace hw::shop {

// One rewarded-video card as saved: the end of its rest (UTC ticks), the rewards of its cycle and its
// look (written, never read).
struct RvOfferSaveEntry {
    std::int64_t expiryUtcTicks = 0;
    std::int32_t videosWatched = 0;
    std::int32_t state = 0;
};
HW_JSON_RECORD(RvOfferSaveEntry, expiryUtcTicks, videosWatched, state)

struct RvOffersSaveData {
    std::vector<RvOfferSaveEntry> items;
};
HW_JSON_RECORD(RvOffersSaveData, items)

// The rewarded-video cards' progress under "ShopRvOffersKey", one entry per card in the settings' order.
class RvOffersSavesManager {
  public:
    static constexpr const char* kSaveKey = "ShopRvOffersKey";
    static constexpr const char* kLoadWarning = "Can't load offers save data!";

    void Save(const std::vector<RvOfferSaveEntry>& entries) const;
    // Nothing for a missing or empty key; nothing, with the warning, for text that is no such record.
    std::optional<std::vector<RvOfferSaveEntry>> Load() const;
};

}  // namespace hw::shop
