#include <gtest/gtest.h>

#include <string>

#include "core/house/HouseIndexContainer.h"
#include "house/ui/BuyFurniturePopup.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiQuery.h"
#include "tests/game/GameFixture.h"
#include "ui/input/UIClickDetector.h"

using namespace hw;
using namespace hw::platform;

namespace {

constexpr const char* kVisitedKey = "furnitureRoomsNotificationKey_0";

class FurnitureScreenTest : public test::GameFixture {
  protected:
    void SetUp() override {
        test::GameFixture::SetUp();
        core::HouseIndexContainer::ResetForTests();
        Preferences::Current().SetString("TrophyRoadUnlockedFeatures", "[1,6]");
        // The bedroom and the study are furnished; the other rooms are not bought.
        Preferences::Current().SetString(
            "AreasController_0", R"([{"areaType":1,"unlockedLevel":2},{"areaType":2,"unlockedLevel":1}])");
    }

    static std::string Badge() {
        GameObject* badge = UiQuery::Find("GameScreen/FurnitureButton/Badge");
        if (!badge || !badge->activeInHierarchy()) return "";
        return badge->transform().GetChild(0)->gameObject().GetComponent<Text>()->text();
    }
    bool Click(const std::string& path) {
        // A click here is no finger on the screen: the screen's inactivity clock keeps running.
        const bool reached = static_cast<bool>(UiQuery::Click(path));
        loop.RunFor(0.8);
        return reached;
    }
    static bool ScreenOpen() {
        auto* screen = FindObjectOfType<house::BuyFurniturePopup>(true);
        return screen && screen->gameObject().activeInHierarchy();
    }
};

// The badge counts the furnished rooms not visited yet; a visit clears the room's marker and saves the
// visited rooms, and visiting it again writes nothing.
TEST_F(FurnitureScreenTest, AVisitedRoomLeavesTheBadgeAndIsSavedOnce) {
    ASSERT_NE(BootToHud(), nullptr);
    loop.RunFor(2.0);
    EXPECT_EQ(Badge(), "2");
    EXPECT_FALSE(Preferences::Current().HasKey(kVisitedKey));
    ASSERT_TRUE(Click("GameScreen/FurnitureButton"));
    ASSERT_TRUE(ScreenOpen());
    GameObject* marker = UiQuery::Find("Popups/BuyFurniturePopup/Markers/Room_H01BedRoom/New");
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(marker->activeInHierarchy());
    ASSERT_TRUE(Click("Popups/BuyFurniturePopup/Markers/Room_H01BedRoom"));
    EXPECT_EQ(Badge(), "");  // hidden with the HUD while the screen is open
    const std::string saved = Preferences::Current().GetString(kVisitedKey, "");
    EXPECT_NE(saved.find(R"({"areaType":1,"isShowed":true})"), std::string::npos);
    EXPECT_NE(saved.find(R"({"areaType":2,"isShowed":false})"), std::string::npos);

    ASSERT_TRUE(Click("Popups/BuyFurniturePopup/Back"));
    EXPECT_FALSE(UiQuery::Find("Popups/BuyFurniturePopup/Markers/Room_H01BedRoom/New")->activeInHierarchy());
    Preferences::Current().SetString(kVisitedKey, "untouched");
    ASSERT_TRUE(Click("Popups/BuyFurniturePopup/Markers/Room_H01BedRoom"));
    EXPECT_EQ(Preferences::Current().GetString(kVisitedKey, ""), "untouched");
    Preferences::Current().SetString(kVisitedKey, saved);
    ASSERT_TRUE(Click("Popups/BuyFurniturePopup/Close"));
    EXPECT_FALSE(ScreenOpen());
    EXPECT_EQ(Badge(), "1");
}

// A tap on the background goes up a level (the piece's panel to its room, the room to the list) but does
// nothing on the list, where it reaches the house; closing glides the camera back to where it last stood.
TEST_F(FurnitureScreenTest, ABackgroundTapGoesUpALevelAndClosingReturnsTheCamera) {
    ASSERT_NE(BootToHud(), nullptr);
    loop.RunFor(2.0);
    auto* screen = FindObjectOfType<house::BuyFurniturePopup>(true);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(UiQuery::Click("GameScreen/FurnitureButton"));
    EXPECT_FALSE(screen->CloseButton->gameObject().activeSelf()) << "not before the camera has arrived";
    loop.RunFor(0.8);
    EXPECT_TRUE(screen->CloseButton->gameObject().activeSelf());
    ASSERT_TRUE(Click("Popups/BuyFurniturePopup/Markers/Room_H01BedRoom"));
    ASSERT_TRUE(Click("Popups/BuyFurniturePopup/Markers/Piece_1"));
    ASSERT_TRUE(screen->CustomizationPopup->activeSelf());

    screen->BackClickDetector->OnClick().Invoke();
    loop.RunFor(0.8);
    EXPECT_FALSE(screen->CustomizationPopup->activeSelf());
    EXPECT_NE(UiQuery::Find("Popups/BuyFurniturePopup/Markers/Piece_1"), nullptr) << "the room's pieces";
    const Vector3 inRoom = Camera::main()->transform().position();
    screen->BackClickDetector->OnClick().Invoke();
    loop.RunFor(0.8);
    ASSERT_NE(UiQuery::Find("Popups/BuyFurniturePopup/Markers/Room_H01BedRoom"), nullptr) << "the list";
    screen->BackClickDetector->OnClick().Invoke();
    loop.RunFor(0.8);
    EXPECT_NE(UiQuery::Find("Popups/BuyFurniturePopup/Markers/Room_H01BedRoom"), nullptr) << "still the list";

    ASSERT_TRUE(Click("Popups/BuyFurniturePopup/Close"));
    loop.RunFor(1.0);
    EXPECT_FALSE(ScreenOpen());
    EXPECT_LT(Vector3::Distance(Camera::main()->transform().position(), inRoom), 0.05f)
        << "back where the room level had it";
}

// Left alone, the screen closes by itself from whichever level is shown, and the HUD comes back.
TEST_F(FurnitureScreenTest, TheScreenClosesAfterAWhileWithoutATouch) {
    ASSERT_NE(BootToHud(), nullptr);
    loop.RunFor(2.0);
    ASSERT_TRUE(Click("GameScreen/FurnitureButton"));
    ASSERT_TRUE(Click("Popups/BuyFurniturePopup/Markers/Room_H01StudyRoom"));
    ASSERT_TRUE(ScreenOpen());
    loop.RunFor(6.0);  // "UnActivityDuration" of content/settings/RoomFurnitureSettings.json
    EXPECT_FALSE(ScreenOpen());
    EXPECT_NE(GoButton(), nullptr);
}

}  // namespace
