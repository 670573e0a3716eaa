/*
 * Drives the settings popup from the HUD button to its three switches and back, with real sound,
 * music and haptic owners over in-memory preferences. The fixture builds the scene by hand: a game
 * screen holding the settings button, a popup manager holding the settings and energy popups, and
 * a controller that joins the two. Open and Close start a change and then run the frame loop for a
 * second, so that animations have ended before the checks. The tests read back the stored keys,
 * the state of the owners and the look of the views.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/audio/MusicManager.h"
#include "core/audio/MusicPlaylist.h"
#include "core/audio/SoundsManager.h"
#include "core/feedback/HapticManager.h"
#include "hud/OpenSettingsButtonView.h"
#include "hud/OpenSettingsButtonViewController.h"
#include "hud/SettingsPopup.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"
#include "shop/popup/EnergyPopup.h"
#include "tests/support/PopupTestTools.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"
#include "ui/views/SettingsToggleButtonView.h"

namespace hw::hud {
namespace {

using platform::GameObject;
using platform::Preferences;
using platform::RectTransform;

using hw::testing::Borrow;

// The settings popup with its three switches, the HUD settings button on the game screen, and the
// owners of the three settings.
class SettingsPopupTest : public ::testing::Test {
  protected:
    // The in-memory store goes in first, so whatever the owners read or write during Setup stays
    // within this test.
    SettingsPopupTest() {
        Preferences::SetCurrent(Preferences::CreateInMemory());
        haptics_->Setup();
        sounds_ = &GameObject::Create("Sounds").AddComponent<core::SoundsManager>();
        sounds_->Setup();
        // No test needs a track; the music owner is asked only whether it is playing.
        const core::MusicPlaylist noTracks;
        music_ = &core::MusicManager::Create(GameObject::Create("Global").transform(), noTracks);
        music_->Setup();

        screens_ = &GameObject::Create("Screens").AddComponent<ui::ScreenManager>();
        screens_->Construct();
        auto& screenNode = platform::UiFactory::CreateNode("GameScreen");
        gameScreen_ = &screenNode.gameObject().AddComponent<ui::GameScreen>();
        screens_->screens.push_back(gameScreen_);
        auto& buttonNode = platform::UiFactory::CreateNode("Settings", &screenNode);
        settingsView_ = &buttonNode.gameObject().AddComponent<OpenSettingsButtonView>();
        settingsView_->button = &buttonNode.gameObject().AddComponent<platform::Button>();
        // The button's view is the screen's single view, so AreViewsActive answers for the
        // settings button alone.
        gameScreen_->views = {settingsView_};

        popups_ = &GameObject::Create("Popups").AddComponent<ui::PopupManager>();
        GameObject& obj = platform::UiFactory::CreateNode("SettingsPopup").gameObject();
        // The node is inactive until the popup is shown, which lets the tests use activeSelf as
        // the sign of an open popup.
        obj.SetActive(false);
        popup_ = &obj.AddComponent<SettingsPopup>();
        popup_->closeButton = &platform::UiFactory::CreateNode("Close", &obj.transform())
                                   .gameObject()
                                   .AddComponent<platform::Button>();
        popup_->soundToggleButton = &Switch(obj.transform(), "Sounds");
        popup_->musicToggleButton = &Switch(obj.transform(), "Music");
        popup_->hapticToggleButton = &Switch(obj.transform(), "Haptics");
        // The haptic manager is a plain shared object, while sounds and music are components on
        // game objects and are passed as borrowed pointers.
        popup_->Construct(haptics_, Borrow(sounds_), Borrow(music_), nullptr);
        popups_->popups.push_back(popup_);
        GameObject& other = platform::UiFactory::CreateNode("Energy").gameObject();
        other.SetActive(false);
        energy_ = &other.AddComponent<shop::EnergyPopup>();
        popups_->popups.push_back(energy_);
        popups_->Construct(nullptr);

        // The controller comes last because it is given the button view, both managers and two of
        // the setting owners, all built above.
        controller_ = &buttonNode.gameObject().AddComponent<OpenSettingsButtonViewController>();
        controller_->openSettingsButtonView = settingsView_;
        controller_->Construct(Borrow(popups_), Borrow(screens_), Borrow(sounds_), haptics_);
    }
    ~SettingsPopupTest() override { Preferences::SetCurrent(nullptr); }

    // Builds one switch: a track 200 wide with the button on it and the two icons as children. The
    // padding of 40 is also the x at which the off icon must come to rest, so changing it here
    // changes the expected knob position below.
    static ui::SettingsToggleButtonView& Switch(platform::Transform& parent, const char* name) {
        RectTransform& track = platform::UiFactory::CreateNode(name, &parent);
        track.SetSizeDelta({200, 90});
        GameObject& obj = track.gameObject();
        auto& toggle = obj.AddComponent<ui::SettingsToggleButtonView>();
        toggle.button = &obj.AddComponent<platform::Button>();
        toggle.padding = 40;
        toggle.iconOff =
            &platform::UiFactory::CreateNode("Off", &track).gameObject().AddComponent<platform::Image>();
        toggle.iconOn =
            &platform::UiFactory::CreateNode("On", &track).gameObject().AddComponent<platform::Image>();
        return toggle;
    }

    // Calls the press handler directly instead of clicking the button, then gives the opening a
    // second to finish.
    void Open() {
        controller_->OnPressed();
        loop_.RunFor(1.0);
    }
    void Close() {
        popup_->closeButton->onClick().Invoke();
        loop_.RunFor(1.0);
    }

    platform::FrameLoop loop_;
    std::shared_ptr<core::HapticManager> haptics_ = std::make_shared<core::HapticManager>();
    // The raw pointers from here on refer to components that live on game objects; the fixture
    // never deletes them.
    core::MusicManager* music_ = nullptr;
    core::SoundsManager* sounds_ = nullptr;
    ui::ScreenManager* screens_ = nullptr;
    ui::GameScreen* gameScreen_ = nullptr;
    OpenSettingsButtonView* settingsView_ = nullptr;
    ui::PopupManager* popups_ = nullptr;
    SettingsPopup* popup_ = nullptr;
    shop::EnergyPopup* energy_ = nullptr;
    OpenSettingsButtonViewController* controller_ = nullptr;
};

TEST_F(SettingsPopupTest, OpeningShowsTheSettingsAsTheyAreAndChangesNone) {
    Open();
    ASSERT_TRUE(popup_->gameObject().activeSelf());
    // Nothing is stored yet, so all three settings must read as on.
    for (auto* toggle : {popup_->soundToggleButton, popup_->musicToggleButton, popup_->hapticToggleButton})
        EXPECT_TRUE(toggle->IsActive()->Value());
    // The store began empty, so a key found here would mean that merely showing the popup had
    // written a setting.
    for (const char* key : {"IsSoundsEnabled", "IsMusicEnabled", "IsHapticEnabled"})
        EXPECT_FALSE(Preferences::Current().HasKey(key)) << key;
}

TEST_F(SettingsPopupTest, EachSwitchWritesItsSettingAndReopeningShowsItWithoutAnimation) {
    Open();
    // No frame runs between these presses and the checks, so a press has to reach the store and
    // the owner at once, not when the knob arrives.
    popup_->soundToggleButton->button->onClick().Invoke();
    popup_->musicToggleButton->button->onClick().Invoke();
    popup_->hapticToggleButton->button->onClick().Invoke();
    // The fallback of -1 differs from both stored states, so a key that was never written fails
    // here too.
    EXPECT_EQ(Preferences::Current().GetInt("IsSoundsEnabled", -1), 0);
    EXPECT_EQ(Preferences::Current().GetInt("IsMusicEnabled", -1), 0);
    EXPECT_EQ(Preferences::Current().GetInt("IsHapticEnabled", -1), 0);
    EXPECT_FALSE(sounds_->IsSoundsEnabled());
    EXPECT_FALSE(music_->IsMusicPlaying());
    EXPECT_FALSE(haptics_->IsHapticEnabled());
    // Pressed twice quickly, a switch ends in the second press's state.
    popup_->soundToggleButton->button->onClick().Invoke();
    // Sound was already off, so this pair goes on and then off again, and the store must end at 0.
    popup_->soundToggleButton->button->onClick().Invoke();
    loop_.RunFor(1.0);
    EXPECT_EQ(Preferences::Current().GetInt("IsSoundsEnabled", -1), 0);
    // The anchored position belongs to RectTransform, while transform() gives the base type, hence
    // the cast.
    auto* knob = dynamic_cast<RectTransform*>(&popup_->soundToggleButton->iconOff->transform());
    ASSERT_NE(knob, nullptr);
    EXPECT_FLOAT_EQ(knob->anchoredPosition().x, 40);
    EXPECT_FLOAT_EQ(popup_->soundToggleButton->iconOn->color().a, 0);
    Close();

    Open();
    EXPECT_FALSE(popup_->soundToggleButton->IsActive()->Value());
    EXPECT_FLOAT_EQ(popup_->soundToggleButton->iconOff->color().a, 1) << "no fade at opening";
}

TEST_F(SettingsPopupTest, FromTheHouseViewTheHudHidesUntilThePopupCloses) {
    Open();
    // Hiding the views and blocking the button go together while the popup is open, and both must
    // be undone by the close.
    EXPECT_FALSE(gameScreen_->AreViewsActive());
    EXPECT_FALSE(settingsView_->button->interactable());
    Close();
    EXPECT_FALSE(popup_->gameObject().activeSelf());
    EXPECT_TRUE(gameScreen_->AreViewsActive());
    EXPECT_TRUE(settingsView_->button->interactable());
}

TEST_F(SettingsPopupTest, OverAnotherPopupTheHudIsLeftAsItIs) {
    popups_->ShowPopup(energy_);
    // The energy popup is given time to settle, so the settings press meets a stack that is
    // already in use. In that case the views stay active both during and after the settings popup.
    loop_.RunFor(1.0);
    Open();
    EXPECT_TRUE(popup_->gameObject().activeSelf());
    EXPECT_TRUE(gameScreen_->AreViewsActive());
    Close();
    EXPECT_TRUE(gameScreen_->AreViewsActive());
}

}  // namespace
}  // namespace hw::hud
