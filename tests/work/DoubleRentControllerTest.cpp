#include <gtest/gtest.h>

#include <vector>

#include "platform/runtime/Preferences.h"
#include "work/DoubleRentController.h"

namespace hw::work {
namespace {

using platform::Preferences;

class DoubleRentControllerTest : public ::testing::Test {
  protected:
    DoubleRentControllerTest() { Preferences::SetCurrent(Preferences::CreateInMemory()); }
    ~DoubleRentControllerTest() override { Preferences::SetCurrent(nullptr); }
};

TEST_F(DoubleRentControllerTest, TheStoredFlagIsLoadedAtSetupAndASecondGrantChangesNothing) {
    DoubleRentController controller;
    controller.Setup();
    std::vector<bool> seen;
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

}  // namespace
}  // namespace hw::work
