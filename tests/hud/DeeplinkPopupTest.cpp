/*
 * Follows a deep link from its name to an open popup and back to a closed one. The adapter turns
 * the name into a background index and opens the popup through the popup manager; the popup
 * switches on the matching background. The adapter reports ready only while the HUD is shown and
 * no popup is open, so the tests check IsReady around both conditions.
 */
#include <gtest/gtest.h>

#include <string>

#include "hud/DeeplinkPopup.h"
#include "hud/SceneDeeplinkPopupAdapter.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiFactory.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"

namespace hw::hud {
namespace {

using platform::GameObject;

// The game screen and a popup manager holding the deep-link popup with its seven backgrounds.
class DeeplinkPopupTest : public ::testing::Test {
  protected:
    // The adapter is a default-constructed member, made before this body creates the managers and
    // given no reference to them. It therefore has to find them when it is called, which is why
    // both are constructed here before any test uses it.
    DeeplinkPopupTest() {
        screens_ = &GameObject::Create("Screens").AddComponent<ui::ScreenManager>();
        screens_->Construct();
        gameScreen_ =
            &platform::UiFactory::CreateNode("GameScreen").gameObject().AddComponent<ui::GameScreen>();
        screens_->screens.push_back(gameScreen_);

        popups_ = &GameObject::Create("Popups").AddComponent<ui::PopupManager>();
        GameObject& obj = platform::UiFactory::CreateNode("DeeplinkPopup").gameObject();
        obj.SetActive(false);
        popup_ = &obj.AddComponent<DeeplinkPopup>();
        GameObject** fields[] = {&popup_->backgroundSpecial,  &popup_->backgroundReward,
                                 &popup_->backgroundFootball, &popup_->backgroundLGBT,
                                 &popup_->backgroundSummer,   &popup_->backgroundFourthJuly,
                                 &popup_->backgroundFamilyDay};
        for (GameObject** field : fields) *field = &GameObject::Create("Background", &obj.transform());
        popup_->okButton = &platform::UiFactory::CreateNode("Ok", &obj.transform())
                                .gameObject()
                                .AddComponent<platform::Button>();
        // The popup is put into the list before Construct runs, so the manager knows it from the
        // start.
        popups_->popups.push_back(popup_);
        popups_->Construct(nullptr);
    }

    // Opens through the adapter, as a deep link does, and gives the frames.
    void Open(const std::string& name) {
        // Nobody awaits the task, so it is the two frames below that carry it through to the open
        // popup.
        adapter_.ShowPopupAsync(name, {}).Forget();
        loop_.RunFrames(2);
    }

    platform::FrameLoop loop_;
    ui::ScreenManager* screens_ = nullptr;
    ui::GameScreen* gameScreen_ = nullptr;
    ui::PopupManager* popups_ = nullptr;
    DeeplinkPopup* popup_ = nullptr;
    SceneDeeplinkPopupAdapter adapter_;
};

TEST_F(DeeplinkPopupTest, ANameOpensThePopupOnTheStackWithItsBackgroundAndOkClosesIt) {
    ASSERT_TRUE(adapter_.IsReady());
    Open("Summer");
    EXPECT_TRUE(popup_->gameObject().activeSelf());
    // Summer is the fifth of the seven backgrounds, and the index counts from 0.
    EXPECT_EQ(popup_->ShownBackground(), 4);
    EXPECT_TRUE(popup_->backgroundSummer->activeSelf());
    EXPECT_FALSE(popup_->backgroundSpecial->activeSelf());
    EXPECT_TRUE(popups_->HasActivePopup().Value());
    EXPECT_FALSE(adapter_.IsReady()) << "a second link waits until this one is closed";

    popup_->okButton->onClick().Invoke();
    loop_.RunFor(2.0);
    EXPECT_FALSE(popup_->gameObject().activeSelf());
    EXPECT_FALSE(popups_->HasActivePopup().Value());
    EXPECT_TRUE(adapter_.IsReady());
}

TEST_F(DeeplinkPopupTest, AnUnknownNameShowsTheFirstBackgroundWithAWarning) {
    platform::ScopedLogCapture log;
    // The fallback to 0 belongs to the adapter, which knows the names. The popup itself treats a
    // bad index differently, as the next test shows.
    Open("winter");
    EXPECT_TRUE(log.ContainsExactly("[SceneDeeplinkPopupAdapter] unknown winter, use 0"));
    EXPECT_EQ(popup_->ShownBackground(), 0);
}

TEST_F(DeeplinkPopupTest, AnIndexOutsideTheSevenShowsNoBackground) {
    // Valid indices run from 0 to 6, so 7 and -1 are the nearest values outside on either side.
    for (int index : {7, -1}) {
        popup_->SetBackground(index);
        EXPECT_EQ(popup_->ShownBackground(), -1);
        EXPECT_FALSE(popup_->backgroundSpecial->activeSelf());
        EXPECT_FALSE(popup_->backgroundFamilyDay->activeSelf());
    }
}

TEST_F(DeeplinkPopupTest, TheUiIsNotReadyWhileTheHudIsHidden) {
    gameScreen_->HideViews(true);
    EXPECT_FALSE(adapter_.IsReady());
    gameScreen_->ShowViews(true);
    EXPECT_TRUE(adapter_.IsReady());
}

}  // namespace
}  // namespace hw::hud
