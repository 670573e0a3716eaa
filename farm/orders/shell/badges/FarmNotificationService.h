#pragma once

#include "core/progression/INewCultureBadge.h"
#include "platform/runtime/EntryPoints.h"
#include "platform/runtime/ReactiveProperty.h"

namespace hw::farm {

// The house's farm button's two badges, kept for the whole process and in the store (each write saved at
// once): the number of orders the barn could fill ("Farm_OrderReadyCount") and a new crop to see
// ("Farm_NewCultureBadge", cleared on every arrival on the farm).
class FarmNotificationService final : public core::INewCultureBadge, public platform::IInitializable {
  public:
    static constexpr const char* OrderReadyCountKey = "Farm_OrderReadyCount";
    static constexpr const char* NewCultureBadgeKey = "Farm_NewCultureBadge";

    void Initialize() override;
    // A negative count is stored as 0.
    void SetOrderReadyCount(int count);
    void MarkNewCultureUnlocked() override;
    void ClearNewCultureBadge();

    platform::ReadOnlyReactiveProperty<int> NotificationCount() const {
        return notificationCount_.AsReadOnly();
    }
    platform::ReadOnlyReactiveProperty<bool> NewCultureBadge() const { return newCultureBadge_.AsReadOnly(); }

  private:
    platform::ReactiveProperty<int> notificationCount_{0};
    platform::ReactiveProperty<bool> newCultureBadge_{false};
};

}  // namespace hw::farm
