#pragma once

#include "core/model/StatType.h"
#include "platform/engine/Math.h"

namespace hw::core {

// The HUD's person button as a target of stat rewards: the icons of a stat gain fly into it from a point
// of the interface. The HUD implements it; absent without a HUD.
class IPersonStatsVisual {
  public:
    virtual ~IPersonStatsVisual() = default;

    virtual void AddStatVisual(StatType statType, int addStats, platform::Vector3 fromUiPoint) = 0;

    static IPersonStatsVisual* Instance() { return instance_; }

  protected:
    static void Publish(IPersonStatsVisual* visual) { instance_ = visual; }
    static void Withdraw(IPersonStatsVisual* visual) {
        if (instance_ == visual) instance_ = nullptr;
    }

  private:
    static inline IPersonStatsVisual* instance_ = nullptr;
};

}  // namespace hw::core
