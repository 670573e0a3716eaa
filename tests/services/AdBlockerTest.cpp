/*
 * Drives the ad blocker and banner controllers together and reads the outcome from the ads SDK
 * singleton, the saved preferences and the controllers' own observable values. Preferences, SDK
 * and house start index are process-wide, so the fixture sets them up before a test builds its
 * controllers through Start(). Anything the controllers should find at startup has to be written
 * before that call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "platform/runtime/Preferences.h"
#include "platform/sdk/AdsSdk.h"
#include "services/ads/AdBlockerController.h"
#include "services/ads/BannerController.h"
#include "services/ads/GameIntersSettings.h"
#include "services/config/ConfigService.h"
#include "services/config/RemoteFlag.h"

using namespace hw::services;
using namespace hw::platform;

namespace {

class AdBlockerTest : public ::testing::Test {
  protected:
    AdBlockerTest() {
        Preferences::SetCurrent(Preferences::CreateInMemory());
        AdsSdk::Instance().Reset();
        GameIntersSettings::Instance().SetHouseStartIndex(2);
    }
    ~AdBlockerTest() override {
        // The banner controller was built from the ad blocker, so it goes first. Both go before
        // the SDK is reset and the preferences are withdrawn; as plain members they would
        // otherwise be destroyed only after this body.
        banner_.reset();
        adBlocker_.reset();
        AdsSdk::Instance().Reset();
        Preferences::SetCurrent(nullptr);
    }

    // Kept out of the constructor so that a test can first save a state to be restored.
    void Start() {
        adBlocker_ = std::make_shared<AdBlockerController>(config_);
        adBlocker_->Setup();
        banner_.emplace(adBlocker_);
        banner_->Setup();
    }

    std::shared_ptr<ConfigService> config_ = std::make_shared<ConfigService>();
    std::shared_ptr<AdBlockerController> adBlocker_;
    std::optional<BannerController> banner_;
};

TEST_F(AdBlockerTest, AForcedHideHoldsUntilAForcedShow) {
    Start();
    EXPECT_TRUE(AdsSdk::Instance().IsBannerShown());
    banner_->HideBanner(true);
    banner_->ShowBanner(false);
    EXPECT_TRUE(banner_->IsForceHidden());
    EXPECT_FALSE(AdsSdk::Instance().IsBannerShown());
    banner_->ShowBanner(true);
    EXPECT_FALSE(banner_->IsForceHidden());
    EXPECT_TRUE(AdsSdk::Instance().IsBannerShown());
    // An unforced hide leaves no hold behind, so the unforced show that follows is enough to bring
    // the banner back.
    banner_->HideBanner(false);
    banner_->ShowBanner(false);
    EXPECT_TRUE(AdsSdk::Instance().IsBannerShown());
}

TEST_F(AdBlockerTest, NoAdsIsSavedAtOnceAndTakesTheBannerAway) {
    Start();
    adBlocker_->SetPurchased();
    EXPECT_EQ(Preferences::Current().GetInt("NoAdsPurchased"), 1);
    // The value above could also be read back from an unflushed change; this proves that
    // SetPurchased() itself saved it.
    EXPECT_FALSE(Preferences::Current().HasUnsavedChanges());
    EXPECT_FALSE(AdsSdk::Instance().IsBannerShown());
    // Even a forced show, which overrides a forced hide, does not override the purchase.
    banner_->ShowBanner(true);
    EXPECT_FALSE(AdsSdk::Instance().IsBannerShown());
}

TEST_F(AdBlockerTest, ARestoredNoAdsStateKeepsTheBannerOffUnlessTheRemoteSettingSaysOtherwise) {
    Preferences::Current().SetInt("NoAdsPurchased", 1);
    Start();
    EXPECT_TRUE(adBlocker_->IsPurchased().Value());
    EXPECT_TRUE(adBlocker_->IsInitialized().Value());
    EXPECT_FALSE(AdsSdk::Instance().IsBannerShown());
    // Applied after Setup(), so suppression has to follow the setting at runtime while the
    // purchase itself stands.
    config_->ApplyConfig(AdBlockerController::kBannerDisableAfterIapKey, RemoteFlag{false});
    EXPECT_FALSE(adBlocker_->IsBannerSuppressed().Value());
    banner_->ShowBanner(false);
    EXPECT_TRUE(AdsSdk::Instance().IsBannerShown());
}

TEST_F(AdBlockerTest, TheOfferWaitsForTheShopAndTheStartHouseAndEndsWithThePurchase) {
    Start();
    adBlocker_->SetHouseNumber(1);
    adBlocker_->SetShopUnlocked(true);
    EXPECT_FALSE(adBlocker_->CanBeShown().Value());
    adBlocker_->SetHouseNumber(2);
    EXPECT_TRUE(adBlocker_->CanBeShown().Value());
    // House 2 qualified at start index 2 but falls short of 3, and the offer closes without any
    // call on the controller.
    GameIntersSettings::Instance().SetHouseStartIndex(3);
    EXPECT_FALSE(adBlocker_->CanBeShown().Value());
    // Makes house 2 qualify again, so that the last check turns on the purchase and not on the
    // house.
    GameIntersSettings::Instance().SetHouseStartIndex(2);
    adBlocker_->SetPurchased();
    EXPECT_FALSE(adBlocker_->CanBeShown().Value());
}

}  // namespace
