#include <gtest/gtest.h>

#include "core/house/HouseIndexContainer.h"
#include "platform/runtime/Preferences.h"
#include "shop/offers/WeddingProgressService.h"

namespace hw::shop {
namespace {

using platform::Preferences;

class WeddingProgressServiceTest : public ::testing::Test {
  protected:
    WeddingProgressServiceTest() {
        Preferences::SetCurrent(Preferences::CreateInMemory());
        core::HouseIndexContainer::ResetForTests();
    }
    ~WeddingProgressServiceTest() override {
        core::HouseIndexContainer::ResetForTests();
        Preferences::SetCurrent(nullptr);
    }
};

// The first house waits for a wedding; it is stored once and read back on the next start.
TEST_F(WeddingProgressServiceTest, AWeddingIsStoredAndKept) {
    {
        WeddingProgressService service;
        EXPECT_FALSE(service.IsWeddingDone().Value());
        EXPECT_FALSE(Preferences::Current().HasKey(WeddingProgressService::kSaveKey));
        service.SetWeddingDone(true);
        EXPECT_EQ(Preferences::Current().GetInt(WeddingProgressService::kSaveKey), 1);
    }
    WeddingProgressService next;
    EXPECT_TRUE(next.IsWeddingDone().Value());
}

// Any house after the first counts as the milestone reached.
TEST_F(WeddingProgressServiceTest, ALaterHouseCountsAsTheWedding) {
    Preferences::Current().SetInt("HouseId", 2);
    core::HouseIndexContainer::ResetForTests();
    WeddingProgressService service;
    EXPECT_TRUE(service.IsWeddingDone().Value());
    EXPECT_EQ(Preferences::Current().GetInt(WeddingProgressService::kSaveKey), 1);
}

}  // namespace
}  // namespace hw::shop
