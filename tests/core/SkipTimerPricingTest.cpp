/*
 * Prices are checked against a service built without a config, which falls back to its defaults,
 * and then against one whose ConfigService receives a new record. The table cases each build their
 * own service, so no price depends on another case.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/economy/SkipTimerPricingService.h"
#include "services/config/ConfigService.h"

using namespace hw::core;

namespace {

struct PriceCase {
    const char* name;
    float seconds;
    int price;
};

class SkipTimerPriceTest : public ::testing::TestWithParam<PriceCase> {};

// With the defaults: 5 a started minute, at least 5 and at most 999.
TEST_P(SkipTimerPriceTest, PricesTheStartedMinutesWithinTheBounds) {
    // A minute counts once it has started: 60.5 s is two minutes, 2 * 5 = 10, and 12000 s is 200
    // minutes, whose 1000 is cut to 999.
    SkipTimerPricingService pricing(nullptr);
    EXPECT_EQ(pricing.CalculatePrice(GetParam().seconds), GetParam().price);
}

INSTANTIATE_TEST_SUITE_P(Defaults, SkipTimerPriceTest,
                         ::testing::Values(PriceCase{"Nothing", 0, 5}, PriceCase{"HalfASecond", 0.5f, 5},
                                           PriceCase{"AMinute", 60, 5},
                                           PriceCase{"JustOverAMinute", 60.5f, 10},
                                           PriceCase{"ThreeHours", 10800, 900},
                                           PriceCase{"TwoHundredMinutes", 12000, 999},
                                           PriceCase{"Negative", -30, 5}, PriceCase{"NotANumber", NAN, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SkipTimerPricingTest, ARemoteRecordReplacesTheDefaultsForLaterPricesAndSubscribers) {
    auto config = std::make_shared<hw::services::ConfigService>();
    SkipTimerPricingService pricing(config);
    std::vector<int> perMinute;
    // Subscribing calls back at once with the current config, which is why the expected list
    // starts with the default 5.
    auto sub = pricing.Config().Subscribe(
        [&perMinute](const HardCurrencySkipConfig& c) { perMinute.push_back(c.skipPricePerMinute); });
    HardCurrencySkipConfig remote;
    remote.skipPricePerMinute = 7;
    remote.skipMinPrice = 20;
    remote.skipMaxPrice = 10;  // the minimum wins over a smaller maximum
    config->ApplyConfig(HardCurrencySkipConfig::kRemoteKey, remote);
    EXPECT_EQ(perMinute, (std::vector<int>{5, 7}));
    // 600 s at 7 a minute is 70, over the maximum of 10, yet the result is the minimum of 20. For
    // 60 s the 7 is simply raised to 20.
    EXPECT_EQ(pricing.CalculatePrice(600), 20);
    EXPECT_EQ(pricing.CalculatePrice(60), 20);
}

}  // namespace
