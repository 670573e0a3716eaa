/*
 * Checks how the locks tie skin ids to road indexes, using a small road held in memory. The
 * fixture gives the locks two callbacks that read its own reward list and collected flags, so a
 * test changes the road by editing those two members. Edits take effect by steps: ReleaseCollected
 * drops the locks of rewards collected since, and Build takes the locks anew from the whole list.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/progression/TrophyRoadRewardLocks.h"
#include "core/progression/TrophyRoadRewardPayloads.h"

namespace hw::core {
namespace {

TrophyRoadRewardItem SkinsReward(bool premium, std::vector<std::string> skins) {
    TrophyRoadRewardItem reward;
    auto payload = std::make_shared<FurnitureSkinRewardPayload>();
    payload->skinIds = std::move(skins);
    (premium ? reward.premiumTier : reward.freeTier).payload = TrophyRoadRewardPayloadRef(payload);
    return reward;
}

// A road over two houses: a plain point, free-track skins, premium-track skins, and skins of a reward
// collected before the store started.
class TrophyRoadRewardLocksTest : public ::testing::Test {
  protected:
    TrophyRoadRewardLocksTest() {
        rewards_ = {TrophyRoadRewardItem{}, SkinsReward(false, {"oak", "pine"}), SkinsReward(true, {"gold"}),
                    SkinsReward(false, {"old"})};
        collected_ = {false, false, false, true};
        locks_.SetSource(
            {[this] { return rewards_; },
             [this](std::int32_t index) { return collected_[static_cast<std::size_t>(index)]; }});
        // Comes after the lists are filled and the source is set, because the locks are built from
        // what the callbacks return.
        locks_.Build();
    }

    std::vector<TrophyRoadRewardItem> rewards_;
    // Runs parallel to rewards_. The callback indexes it without a bounds check, so a new reward
    // needs its flag before the next Build.
    std::vector<bool> collected_;
    TrophyRoadRewardLocks locks_{TrophyRoadUnlockFeatureType::NewFurniture, &TrophyRoadRewardItem::SkinIds};
};

TEST_F(TrophyRoadRewardLocksTest, AnUncollectedRewardLocksItsSkinsOnEitherTrackByItsRoadIndex) {
    EXPECT_EQ(locks_.IndexOf("pine"), 1);
    EXPECT_EQ(locks_.IndexOf("gold"), 2);
    EXPECT_EQ(locks_.IndexOf("old"), -1) << "collected before the store started";
    EXPECT_EQ(locks_.IndexOf("none"), -1);
}

TEST_F(TrophyRoadRewardLocksTest, ACollectedRewardLetsGoWhenAskedAndACatalogueChangeLocksAnew) {
    collected_[1] = true;
    EXPECT_EQ(locks_.IndexOf("oak"), 1) << "until the road's popup closes";
    EXPECT_TRUE(locks_.ReleaseCollected());
    EXPECT_EQ(locks_.IndexOf("oak"), -1);
    EXPECT_FALSE(locks_.ReleaseCollected()) << "nothing else was collected";

    rewards_.push_back(SkinsReward(false, {"oak"}));
    collected_.push_back(false);
    locks_.Build();
    // The new reward is the fifth, so index 4; the collected one at index 1 also lists oak but no
    // longer counts.
    EXPECT_EQ(locks_.IndexOf("oak"), 4);
}

}  // namespace
}  // namespace hw::core
