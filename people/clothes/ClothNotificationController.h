#pragma once

#include <memory>

#include "people/clothes/ClothNameList.h"
#include "platform/runtime/Inject.h"

namespace hw::people {

class AvailableClothContainer;
struct SlotData;

// The clothes the player has seen in the shop ("ClothCheckNotificationData"): an item unseen, unowned and
// not held back by the trophy road counts for the new-clothes badges.
class ClothNotificationController {
  public:
    static constexpr const char* kCheckedClothesKey = "ClothCheckNotificationData";

    using Inject = platform::Deps<AvailableClothContainer>;
    explicit ClothNotificationController(std::shared_ptr<AvailableClothContainer> available);
    ~ClothNotificationController();
    ClothNotificationController(const ClothNotificationController&) = delete;
    ClothNotificationController& operator=(const ClothNotificationController&) = delete;

    static ClothNotificationController* Instance() { return instance_; }

    void Setup() { checked_.Load(); }
    void Dispose() {}
    // Marks the item seen, written at once; nothing for an item seen already.
    void AddCheckedCloth(const SlotData& slotData);
    bool HasClothNotification(const SlotData& slotData) const;

  private:
    static inline ClothNotificationController* instance_ = nullptr;
    std::shared_ptr<AvailableClothContainer> available_;
    ClothNameList checked_{kCheckedClothesKey};
};

}  // namespace hw::people
