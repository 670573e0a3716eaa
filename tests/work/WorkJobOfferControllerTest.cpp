#include <gtest/gtest.h>

#include <memory>

#include "core/progression/TrophyRoadUnlockFeatureType.h"
#include "platform/runtime/Preferences.h"
#include "progression/TrophyRoadController.h"
#include "work/WorkJobOfferController.h"

namespace hw::work {
namespace {

using core::TrophyRoadUnlockFeatureType;
using platform::Preferences;

class WorkJobOfferControllerTest : public ::testing::Test {
  protected:
    WorkJobOfferControllerTest() { Preferences::SetCurrent(Preferences::CreateInMemory()); }
    ~WorkJobOfferControllerTest() override {
        offer_.reset();
        trophyRoad_.reset();
        Preferences::SetCurrent(nullptr);
    }

    std::shared_ptr<progression::TrophyRoadController> trophyRoad_ =
        std::make_shared<progression::TrophyRoadController>();
    std::unique_ptr<WorkJobOfferController> offer_ = std::make_unique<WorkJobOfferController>(trophyRoad_);
};

// The shop may show the offer only once the flag is loaded, the shop is open and the offer is not owned.
TEST_F(WorkJobOfferControllerTest, CanBeShownOnlyWhenLoadedWithTheShopOpenAndNotOwned) {
    trophyRoad_->UnlockFeature(TrophyRoadUnlockFeatureType::Shop);
    EXPECT_FALSE(offer_->CanBeShown().Value());  // not set up yet
    offer_->Setup();
    EXPECT_TRUE(offer_->IsInitialized().Value());
    EXPECT_TRUE(offer_->CanBeShown().Value());
    offer_->SetPurchased();
    EXPECT_TRUE(offer_->IsPurchased().Value());
    EXPECT_FALSE(offer_->CanBeShown().Value());
}

TEST_F(WorkJobOfferControllerTest, TheShopOpeningLaterLetsTheOfferShow) {
    offer_->Setup();
    EXPECT_FALSE(offer_->CanBeShown().Value());
    trophyRoad_->UnlockFeature(TrophyRoadUnlockFeatureType::Shop);
    EXPECT_TRUE(offer_->CanBeShown().Value());
}

// The shop opened in an earlier game is known once the trophy road has loaded, which it does after this
// offer is set up.
TEST_F(WorkJobOfferControllerTest, AShopOpenedInAnEarlierGameCountsOnceTheRoadHasLoaded) {
    Preferences::Current().SetString("TrophyRoadUnlockedFeatures", "[21]");
    offer_->Setup();
    trophyRoad_->Setup();
    EXPECT_TRUE(offer_->CanBeShown().Value());
}

// Taking the offer is written at once and lasts: a new start reads it owned.
TEST_F(WorkJobOfferControllerTest, TakingTheOfferIsStoredAndReadBackOwned) {
    offer_->Setup();
    int changes = 0;
    auto subscription = offer_->IsPurchased().Skip(1).Subscribe([&](bool) { ++changes; });
    offer_->SetPurchased();
    offer_->SetPurchased();  // nothing more to see
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Preferences::Current().GetInt(WorkJobOfferController::kPurchasedKey, 0), 1);
    offer_ = std::make_unique<WorkJobOfferController>(trophyRoad_);
    EXPECT_FALSE(offer_->IsPurchased().Value());
    offer_->Setup();
    EXPECT_TRUE(offer_->IsPurchased().Value());
}

}  // namespace
}  // namespace hw::work
