#include <gtest/gtest.h>

#include <vector>

#include "shop/popup/ShopSectionsOrderRemoteApplier.h"

namespace hw::shop {
namespace {

using core::ShopSectionType;
using enum core::ShopSectionType;

// The remote order only moves the four movable sections, each once; what it leaves out follows in the
// default order and anything else it names is dropped.
TEST(ShopSectionsOrderTest, ARemoteOrderIsMadeWholeFromTheMovableSectionsOnly) {
    struct Case {
        const char* what;
        std::vector<ShopSectionType> remote;
        std::vector<ShopSectionType> whole;
    };
    const std::vector<Case> cases = {
        {"all four, reordered",
         {HardCurrency, Money, VideoRewards, Offers},
         {HardCurrency, Money, VideoRewards, Offers}},
        {"missing ones appended", {Money}, {Money, Offers, VideoRewards, HardCurrency}},
        {"repeats kept once",
         {VideoRewards, VideoRewards, Offers, VideoRewards},
         {VideoRewards, Offers, Money, HardCurrency}},
        {"tickets and energy dropped",
         {Energy, HardCurrency, AdsSkipTickets},
         {HardCurrency, Offers, VideoRewards, Money}},
        {"unknown numbers dropped",
         {static_cast<ShopSectionType>(0), static_cast<ShopSectionType>(99), Money},
         {Money, Offers, VideoRewards, HardCurrency}},
        {"empty", {}, {Offers, VideoRewards, Money, HardCurrency}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ShopSectionsOrderConfig::Normalize({c.remote}).order, c.whole);
    }
}

}  // namespace
}  // namespace hw::shop
