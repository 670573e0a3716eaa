/*
 * Checks that pets for sale are ordered by the score at which the trophy road first unlocks their
 * feature. Point() and Offer() build the road and the settings with just the fields the sort
 * needs, and each case compares the resulting order of kinds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/progression/TrophyRoadRewardItem.h"
#include "core/progression/TrophyRoadRewardPayloads.h"
#include "people/pets/BuyPetsSettings.h"

namespace hw::people {
namespace {

using core::PetType;
using F = core::TrophyRoadUnlockFeatureType;

// The payload sits on the free tier and is filled before it is stored, since the item holds it as
// a pointer to const.
core::TrophyRoadRewardItem Point(int score, F feature) {
    auto payload = std::make_shared<core::FeatureUnlockRewardPayload>();
    payload->featureType = feature;
    core::TrophyRoadRewardItem item;
    item.scoreCountToUnlock = score;
    item.freeTier.payload = std::shared_ptr<const core::ITrophyRoadRewardPayload>(payload);
    return item;
}

PetData Offer(PetType petType, F feature) {
    PetData entry;
    entry.petType = petType;
    entry.unlockFeatureType = feature;
    return entry;
}

struct OrderCase {
    std::vector<PetData> settings;
    std::vector<PetType> offered;
};

class BuyPetsOrderTest : public ::testing::TestWithParam<OrderCase> {};

TEST_P(BuyPetsOrderTest, KindsComeInTheOrderTheTrophyRoadOpensThem) {
    // The dog's feature at 100 (and again, later, at 400), the cat's at 300.
    const std::vector<core::TrophyRoadRewardItem> road = {
        Point(100, F::UnlockDogPet), Point(300, F::UnlockCatPet), Point(400, F::UnlockDogPet)};
    // Only the kinds are compared. The dog's feature counts with its lowest score: 100 puts it
    // before the cat at 300, whereas its second entry at 400 would put it after.
    std::vector<PetType> offered;
    for (const PetData& entry : BuyPetsSettings::SortedPetsData(GetParam().settings, road))
        offered.push_back(entry.petType);
    EXPECT_EQ(offered, GetParam().offered);
}

// The sort must be stable: Penguin and Cat2 have no score, Dog2 and Dog share 100, and both pairs
// come out as they went in.
INSTANTIATE_TEST_SUITE_P(
    Orders, BuyPetsOrderTest,
    ::testing::Values(
        OrderCase{{Offer(PetType::Cat, F::UnlockCatPet), Offer(PetType::Dog, F::UnlockDogPet)},
                  {PetType::Dog, PetType::Cat}},
        // A kind whose feature is on no trophy road goes last; two such keep their settings order.
        OrderCase{{Offer(PetType::Penguin, F::None), Offer(PetType::Cat2, F::UnlockCatPet2),
                   Offer(PetType::Cat, F::UnlockCatPet)},
                  {PetType::Cat, PetType::Penguin, PetType::Cat2}},
        // Equal scores keep the settings order.
        OrderCase{{Offer(PetType::Dog2, F::UnlockDogPet), Offer(PetType::Dog, F::UnlockDogPet)},
                  {PetType::Dog2, PetType::Dog}}));

}  // namespace
}  // namespace hw::people
