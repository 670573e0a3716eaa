#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/model/StatItemType.h"
#include "core/time/BetterTimeSpan.h"
#include "platform/engine/Math.h"
#include "platform/runtime/Json.h"

namespace hw::core {
class StatItemsApplier;
class Timer;
}  // namespace hw::core

namespace hw::life {

// A range (x, y) a whole number is drawn from: x inclusive, y exclusive; equal bounds give x.
struct IntRange {
    std::int32_t x = 1;
    std::int32_t y = 1;
};
HW_JSON_RECORD(IntRange, x, y)

// The rewards of a person-to-person action, with an optional limit on the rewarded uses and a cooldown
// that restores them. Its state lives under the action's analytics id + "_usages" and + "_timer", so it
// holds across restarts and houses.
class ActionStatsHandler {
  public:
    struct StatDataToApply {
        core::StatItemType itemType = core::StatItemType::Money;
        IntRange itemRandomRange;
    };

    // Settings.
    std::vector<StatDataToApply> statsToApply;
    bool hasUsagesRestrictions = false;
    IntRange maxUsages;
    bool hasStatsCooldown = false;
    core::BetterTimeSpan cooldown;

    static constexpr const char* kPlacement = "p2p_action";

    void Initialize(const std::string& actionAnalyticsId, std::shared_ptr<core::StatItemsApplier> applier);
    bool CanApplyStats();
    void ApplyStatsAndStartCooldown(const platform::Vector3* applyPoint, bool isScenePos);

    std::int32_t UsagesLeft() const { return usagesLeft_; }
    const std::string& TimerKey() const { return timerKey_; }
    const std::string& UsagesKey() const { return usagesKey_; }

  private:
    void ApplyStats(const platform::Vector3* applyPoint, bool isScenePos);
    void LoadTimer();
    void SaveTimer();
    void LoadUsages();
    void SaveUsages();
    std::int32_t GetRandomMaxUsages() const;

    std::shared_ptr<core::StatItemsApplier> applier_;
    std::shared_ptr<core::Timer> timer_;
    std::string timerKey_;
    std::string usagesKey_;
    std::int32_t usagesLeft_ = 0;
};
HW_JSON_RECORD(ActionStatsHandler::StatDataToApply, itemType, itemRandomRange)

}  // namespace hw::life
