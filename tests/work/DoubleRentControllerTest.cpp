/*
 * Checks that the double rent purchase survives a restart and controls when its offer is shown. A
 * restart is played by setting up a second controller on the same preferences, which carry the
 * flag from one to the other.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/progression/TrophyRoadUnlockFeatureType.h"
#include "platform/runtime/Preferences.h"
#include "progression/TrophyRoadController.h"
#include "work/DoubleRentController.h"

namespace hw::work {
namespace {

using platform::Preferences;

class DoubleRentControllerTest : public ::testing::Test {
  protected:
    // Each test gets its own empty in-memory store, so a purchase made in one is not found by the
    // next.
    DoubleRentControllerTest() { Preferences::SetCurrent(Preferences::CreateInMemory()); }
    ~DoubleRentControllerTest() override { Preferences::SetCurrent(nullptr); }
};

TEST_F(DoubleRentControllerTest, TheStoredFlagIsLoadedAtSetupAndASecondGrantChangesNothing) {
    DoubleRentController controller;
    controller.Setup();
    std::vector<bool> seen;
    // Subscribing delivers the current value at once, hence the leading false. The single true
    // after it shows that the second grant notifies nobody.
    auto watch = controller.IsPurchased().Subscribe([&](bool owned) { seen.push_back(owned); });
    controller.PurchaseDoubleRent();
    controller.PurchaseDoubleRent();
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    EXPECT_EQ(Preferences::Current().GetInt("IsDoubleRentIncomePurchased", 0), 1);
    watch.Dispose();

    DoubleRentController restarted;
    restarted.Setup();
    EXPECT_TRUE(restarted.IsPurchased().Value());
}

// The offer is shown once the locations open, until it is taken; owned at start, it never shows.
TEST_F(DoubleRentControllerTest, TheOfferShowsFromTheLocationsOpeningUntilItIsTaken) {
    auto trophyRoad = std::make_shared<progression::TrophyRoadController>();
    DoubleRentController controller(trophyRoad);
    controller.Setup();
    EXPECT_FALSE(controller.CanBeShown().Value());
    trophyRoad->UnlockFeature(core::TrophyRoadUnlockFeatureType::Locations);
    EXPECT_TRUE(controller.CanBeShown().Value());
    controller.PurchaseDoubleRent();
    EXPECT_FALSE(controller.CanBeShown().Value());

    // The same trophy road is reused, so the locations are already open and only the stored
    // purchase can keep the offer hidden.
    DoubleRentController restarted(trophyRoad);
    restarted.Setup();
    EXPECT_FALSE(restarted.CanBeShown().Value());
}

}  // namespace
}  // namespace hw::work
