#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/time/BetterTimeSpan.h"
#include "farm/orders/crops/pool/OrderData.h"
#include "platform/engine/ScriptableSingleton.h"
#include "platform/runtime/Json.h"

namespace hw::farm {

struct OrdersRemoteConfig;

// The sizes, cooldowns and difficulty weights of the two order pools (content/settings/OrdersConfig.json).
// One instance lives in the global container for the whole process; the remote key changes it in memory.
struct OrdersConfig : platform::ScriptableSingleton<OrdersConfig> {
    static constexpr const char* kAssetPath = "OrdersConfig";

    struct OrderDifficultyData {
        OrderDifficulty orderDifficulty = OrderDifficulty::None;
        std::int32_t weight = 0;
    };

    std::vector<OrderDifficultyData> OrderDifficultyDatas;  // the standard pool's weights, in roll order
    std::int32_t OrdersPoolCount = 6;                       // standard orders one cycle hands out in all
    std::int32_t MaxAvailableOrdersCount = 3;               // standard orders on offer at once
    core::BetterTimeSpan OrdersPoolDelayTimeSpan{4, core::TimeUnit::Hours};
    std::int32_t SpecialOrdersPoolCount = 5;
    std::int32_t MaxAvailableSpecialOrdersCount = 2;
    core::BetterTimeSpan SpecialOrdersPoolDelayTimeSpan{6, core::TimeUnit::Hours};
    core::BetterTimeSpan GlobalOrdersResetTimeSpan{24, core::TimeUnit::Hours};

    // Overwrites the values from a remote record; nothing without one.
    void ApplyRemote(const OrdersRemoteConfig* remote);
};
HW_JSON_RECORD(OrdersConfig::OrderDifficultyData, orderDifficulty, weight)
HW_JSON_RECORD(OrdersConfig, OrderDifficultyDatas, OrdersPoolCount, MaxAvailableOrdersCount,
               OrdersPoolDelayTimeSpan, SpecialOrdersPoolCount, MaxAvailableSpecialOrdersCount,
               SpecialOrdersPoolDelayTimeSpan, GlobalOrdersResetTimeSpan)

// The record of the remote key "farm_orders_config". Its enumerations are written by name and read by
// name or number.
struct OrdersRemoteConfig {
    static constexpr const char* kKey = "farm_orders_config";

    struct TimeSpanData {
        double value = 0;
        core::TimeUnit unit = core::TimeUnit::Seconds;

        static TimeSpanData From(const core::BetterTimeSpan& span);
        core::BetterTimeSpan ToBetterTimeSpan() const { return {value, unit}; }
    };
    struct DifficultyWeight {
        OrderDifficulty difficulty = OrderDifficulty::None;
        std::int32_t weight = 0;
    };

    std::int32_t ordersPoolCount = 0;
    std::int32_t maxAvailableOrdersCount = 0;
    std::optional<TimeSpanData> ordersPoolDelay;
    std::int32_t specialOrdersPoolCount = 0;
    std::int32_t maxAvailableSpecialOrdersCount = 0;
    std::optional<TimeSpanData> specialOrdersPoolDelay;
    std::optional<TimeSpanData> globalOrdersReset;
    std::optional<std::vector<DifficultyWeight>> difficulties;

    static OrdersRemoteConfig From(const OrdersConfig& config);
    static OrdersRemoteConfig CreateDefault();

    // The record in a remote text; false when the text is not one (bad JSON, a member of the wrong type or
    // an unknown enumeration name).
    static bool TryParse(const std::string& text, OrdersRemoteConfig& out);
    std::string ToJsonText() const;

    // Why applying the record would hang or empty the farm ("" when it would not): a duration that is
    // missing, 0 or below, or no weight of a standard difficulty.
    std::string Refusal() const;
};

}  // namespace hw::farm
