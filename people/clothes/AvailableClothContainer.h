#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/progression/TrophyRoadRewardLocks.h"
#include "people/clothes/ClothNameList.h"
#include "platform/engine/EngineEvent.h"

namespace hw::people {

struct SlotData;

// The clothes the player owns beyond the free ones ("BoughtClothes": bought in the shop, and every item of
// the Purchase kind from the start), and the clothes trophy-road rewards hold back until collected.
class AvailableClothContainer {
  public:
    static constexpr const char* kBoughtClothesKey = "BoughtClothes";

    AvailableClothContainer();
    ~AvailableClothContainer();
    AvailableClothContainer(const AvailableClothContainer&) = delete;
    AvailableClothContainer& operator=(const AvailableClothContainer&) = delete;

    static AvailableClothContainer* Instance() { return instance_; }

    // Where the trophy-road rewards and their collected state come from (the trophy road is a later layer).
    using TrophyRoad = core::TrophyRoadRewardLocks::Source;
    void SetTrophyRoad(TrophyRoad trophyRoad) { locks_.SetSource(std::move(trophyRoad)); }

    void Setup();
    void Dispose() {}

    bool IsClothInInventory(const SlotData& slotData) const;
    bool IsClothBought(std::string_view clothName) const { return bought_.Contains(clothName); }
    // Appends the name and writes "BoughtClothes" at once.
    void AddBoughtCloth(std::string_view clothName);
    // The global index of the first uncollected clothes reward listing the name, or -1.
    std::int32_t IndexOfClothBlockedByTrophyRoad(std::string_view clothName) const;

    // The reward catalogue changed: the locked rewards are built again.
    void OnTrophyRoadRewardsCatalogChanged() { locks_.Build(); }
    // The trophy-road popup closed: rewards collected meanwhile stop blocking their clothes.
    void TrophyRoadPopup_OnClose();
    platform::EngineEvent<>& OnUnblockClothes() { return onUnblockClothes_; }

    const std::vector<std::string>& BoughtClothes() const { return bought_.Names(); }

  private:
    static inline AvailableClothContainer* instance_ = nullptr;
    ClothNameList bought_{kBoughtClothesKey};
    core::TrophyRoadRewardLocks locks_;
    platform::EngineEvent<> onUnblockClothes_;
};

}  // namespace hw::people
