#pragma once

#include "services/config/BoolRemoteApplier.h"

namespace hw::services {

// "is_upgrade_room_enabled": whether a bought room stage offers the other skins of its new furniture.
// Off until a remote value turns it on.
class UpgradeRoomRemoteApplier final : public BoolRemoteApplier {
  public:
    static constexpr const char* kKey = "is_upgrade_room_enabled";

    UpgradeRoomRemoteApplier() : BoolRemoteApplier(kKey, false) {}
    ~UpgradeRoomRemoteApplier() override { isEnabled_ = false; }

    static bool IsEnabled() { return isEnabled_; }

  protected:
    void OnValue(bool value) override { isEnabled_ = value; }

  private:
    static inline bool isEnabled_ = false;
};

}  // namespace hw::services
