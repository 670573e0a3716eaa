#include <gtest/gtest.h>

#include "life/StreetController.h"
#include "life/street/StreetTransport.h"
#include "life/street/StreetWalker.h"
#include "platform/engine/GameObject.h"
#include "tests/game/FurnishedHouseFixture.h"

using namespace hw;

namespace {

class StreetTest : public test::FurnishedHouseFixture {};

// In the first house's morning the street sends cars and passers-by along its lanes and pavements, and
// takes each back when its trip is over.
TEST_F(StreetTest, TheFirstHousesStreetHasCarsAndPassersBy) {
    ASSERT_NE(BootToHud(), nullptr);
    bool car = false, walker = false;
    for (int second = 0; second < 180 && !(car && walker); ++second) {
        loop.RunFor(1.0);
        for (auto* moving : platform::FindObjectsOfType<life::StreetTransport>())
            car = car || moving->IsMoving();
        for (auto* moving : platform::FindObjectsOfType<life::StreetWalker>())
            walker = walker || moving->IsMoving();
    }
    EXPECT_TRUE(car);
    EXPECT_TRUE(walker);
    life::StreetController* street = life::StreetController::Instance();
    ASSERT_NE(street, nullptr);
    EXPECT_TRUE(street->IsTrafficRunning());
}

}  // namespace
