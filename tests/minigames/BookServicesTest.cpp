#include <gtest/gtest.h>

#include "minigames/coloring/data/DataHandler.h"
#include "minigames/coloring/menu/MenuController.h"
#include "minigames/coloring/menu/PromptOverlay.h"
#include "minigames/coloring/services/AudioService.h"
#include "minigames/coloring/services/SettingsService.h"
#include "minigames/coloring/tween/GraphicTweens.h"
#include "minigames/coloring/tween/SpatialTweens.h"
#include "minigames/coloring/tween/ValueTweens.h"
#include "platform/engine/Audio.h"
#include "platform/engine/AudioMixer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Material.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Preferences.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiFactory.h"

namespace hw::minigames::coloring {
namespace {

using platform::GameObject;

class BookServicesTest : public ::testing::Test {
  protected:
    BookServicesTest() { platform::Preferences::SetCurrent(platform::Preferences::CreateInMemory()); }
    ~BookServicesTest() override {
        platform::SceneManager::Reset();
        platform::Preferences::SetCurrent(nullptr);
    }
    platform::FrameLoop loop_;
};

// --- tweens ---------------------------------------------------------------------------------------------

// A linear 0.3 s play moves a third in 0.1 s; turned round half-way it goes on from the point shown,
// which the reported progress keeps.
TEST_F(BookServicesTest, ATweenTurnedRoundGoesOnFromWhereItStands) {
    auto& tween = GameObject::Create("T").AddComponent<ValueTween>();
    float reported = -1;
    tween._onProgress.Add([&](float p) { reported = p; });
    tween.PlayForward(true);
    loop_.RunFor(0.075, 0.025f);
    EXPECT_NEAR(tween.Value(), 0.25f, 1e-4f);
    tween.PlayBackward(false);
    EXPECT_NEAR(tween.value(), 0.75f, 1e-4f);
    EXPECT_NEAR(reported, 0.25f, 1e-4f);
    loop_.RunFor(1, 0.05f);
    EXPECT_EQ(tween.Value(), 0.0f);
    EXPECT_FALSE(tween.isPlaying());
    tween.StopTween(true);  // a value tween's reset reports 0, whatever its start
    EXPECT_EQ(tween.Value(), 0.0f);
}

TEST_F(BookServicesTest, RepeatsRunBackAndForthOrAgainFromTheStart) {
    auto& pingPong = GameObject::Create("P").AddComponent<ValueTween>();
    pingPong.repeat = RepeatType::PING_PONG;
    auto& again = GameObject::Create("A").AddComponent<ValueTween>();
    again.repeat = RepeatType::ZERO_TO_ONE;
    pingPong.PlayForward(true);
    again.PlayForward(true);
    loop_.RunFor(0.45, 0.05f);
    // Past the end of one play: one on its way back from 1, the other on its way up again from 0.
    EXPECT_EQ(pingPong.playbackDirection, PlaybackDirection::BACKWARD);
    EXPECT_GT(pingPong.Value(), 0.5f);
    EXPECT_LT(pingPong.Value(), 1.0f);
    EXPECT_EQ(again.playbackDirection, PlaybackDirection::FORWARD);
    EXPECT_LT(again.Value(), 0.5f);
    EXPECT_EQ(pingPong.Value(), 1.0f - again.Value());
}

// A turn from -10 to 10 degrees goes the other way round: to -350, kept in the fields.
TEST_F(BookServicesTest, ARotationOverZeroMovesOneEndAFullTurn) {
    auto& turn = GameObject::Create("R").AddComponent<RotationTween>();
    turn.from = {0, 0, -10};
    turn.to = {0, 0, 10};
    turn.PlayForward(true);
    EXPECT_EQ(turn.to.z, -350.0f);
    turn.PlayForward(true);
    EXPECT_EQ(turn.to.z, -350.0f);
}

// A scale follows a curve past its end; an alpha stops at it, and fades the children too with propagate.
TEST_F(BookServicesTest, AScaleOvershootsWhereAnAlphaStops) {
    platform::AnimationCurve overshoot({{0, 0, 0, 0}, {0.5f, 1.2f, 0, 0}, {1, 1, 0, 0}});
    auto& scale = GameObject::Create("S").AddComponent<ScaleTween>();
    scale.curve = overshoot;
    scale.from = {1, 1, 1};
    scale.to = {2, 2, 2};
    GameObject& parent = GameObject::Create("Parent");
    auto& group = parent.AddComponent<platform::CanvasGroup>();
    auto& child = GameObject::Create("Child", &parent.transform()).AddComponent<platform::CanvasGroup>();
    auto& alpha = parent.AddComponent<AlphaTween>();
    alpha.curve = overshoot;
    alpha.propagate = true;
    scale.PlayForward(true);
    alpha.PlayForward(true);
    loop_.RunFor(0.15, 0.05f);
    EXPECT_NEAR(scale.transform().localScale().x, 2.2f, 0.01f);
    EXPECT_EQ(group.alpha(), 1.0f);
    EXPECT_EQ(child.alpha(), 1.0f);
}

// --- menus ----------------------------------------------------------------------------------------------

template <class T>
T& OverlayUnder(platform::Transform& parent, const std::string& name) {
    auto& node = platform::UiFactory::CreateNode(name, &parent);
    node.gameObject().AddComponent<platform::CanvasGroup>();
    return node.gameObject().AddComponent<T>();
}

// Going back closes the current overlay, takes it off the stack and opens the one below; the back key
// reaches the top overlay only.
TEST_F(BookServicesTest, BackClosesTheCurrentOverlayAndOpensTheOneBelow) {
    auto& canvas = platform::UiFactory::CreateCanvas("Menu");
    canvas.gameObject().SetActive(false);
    auto& first = OverlayUnder<MenuOverlay>(canvas.transform(), "First");
    first.isDefault = true;
    auto& second = OverlayUnder<MenuOverlay>(canvas.transform(), "Second");
    auto& third = OverlayUnder<MenuOverlay>(canvas.transform(), "Third");
    auto& menu = canvas.gameObject().AddComponent<MenuController>();
    menu.active = true;
    canvas.gameObject().SetActive(true);
    loop_.RunFrames(1);
    menu.OpenOverlay(&second);
    menu.OpenOverlay(&second);
    menu.OpenOverlay(&third);
    EXPECT_EQ(menu.OverlaysStack().size(), 2u);
    EXPECT_FALSE(second.IsOpened());
    platform::Input::PressKey(platform::KeyCode::Escape);
    loop_.RunFrames(1);
    platform::Input::ReleaseKey(platform::KeyCode::Escape);
    loop_.RunFrames(1);
    EXPECT_EQ(menu.CurrentOverlay(), &second);
    EXPECT_TRUE(second.IsOpened());
    EXPECT_FALSE(third.IsOpened());
    third.CloseSelf(false);  // not on the stack any more: nothing changes
    second.CloseSelf(true);
    EXPECT_EQ(menu.CurrentOverlay(), &first);
    EXPECT_TRUE(menu.OverlaysStack().empty());
}

// A prompt with its own answer stays open unless asked to close on that one answer.
TEST_F(BookServicesTest, APromptClosesOnAnAnswerOnlyWhenAsked) {
    auto& canvas = platform::UiFactory::CreateCanvas("Menu");
    canvas.gameObject().SetActive(false);
    auto& prompt = OverlayUnder<PromptOverlay>(canvas.transform(), "Prompt");
    auto& menu = canvas.gameObject().AddComponent<MenuController>();
    menu.active = true;
    canvas.gameObject().SetActive(true);
    loop_.RunFrames(1);
    menu.OpenOverlay(&prompt);
    int accepted = 0;
    prompt.SetButtonsEvents([&] { ++accepted; }, {});
    prompt.Accept();
    EXPECT_TRUE(prompt.IsOpened());
    prompt.CloseOnAccept();
    prompt.Accept();
    EXPECT_FALSE(prompt.IsOpened());
    EXPECT_EQ(accepted, 2);
}

// The menu's backdrop scrolls its texture by the speed each second, without end.
TEST_F(BookServicesTest, TheBackdropScrollsByItsSpeed) {
    auto& canvas = platform::UiFactory::CreateCanvas("Menu");
    auto& backdrop = platform::UiFactory::CreateNode("Backdrop", &canvas.transform());
    auto& image = backdrop.gameObject().AddComponent<platform::Image>();
    backdrop.gameObject().AddComponent<MainMenuBGScroller>().scrollSpeed = {0.5f, -0.25f};
    loop_.RunFor(4, 0.05f);
    EXPECT_NEAR(image.material().mainTextureOffset().x, 2.0f, 0.06f);
    EXPECT_NEAR(image.material().mainTextureOffset().y, -1.0f, 0.03f);
}

// --- sounds and options ---------------------------------------------------------------------------------

// The same sound starts again only once more than its threshold of it has played; another never waits.
TEST_F(BookServicesTest, ASoundIsNotRestartedBeforeItsThreshold) {
    platform::AudioClips::SetLength("Sounds/test/click", 1.0f);
    platform::AudioClips::SetLength("Sounds/test/pop", 1.0f);
    auto& holder = GameObject::Create("Data").AddComponent<DataHandler>();
    holder.audioRepository->data = {{"click", 0.2f, {platform::AudioClips::Load("Sounds/test/click")}},
                                    {"pop", 0.2f, {platform::AudioClips::Load("Sounds/test/pop")}}};
    GameObject& obj = GameObject::Create("Audio");
    auto& source = obj.AddComponent<platform::AudioSource>();
    auto& audio = obj.AddComponent<AudioService>();
    audio.mixer = std::make_shared<platform::AudioMixer>();
    audio.PlaySfx("click", 1);
    loop_.RunFor(0.1, 0.05f);
    audio.PlaySfx("click", 1);
    audio.PlaySfx("pop", 1);
    EXPECT_EQ(source.OneShotsPlaying(), 2);
    loop_.RunFor(0.15, 0.05f);
    audio.PlaySfx("click", 1);
    EXPECT_EQ(source.OneShotsPlaying(), 3);
    AudioService::SetMasterVolume(0.5f);
    float db = 0;
    ASSERT_TRUE(audio.mixer->GetFloat("MasterVolume", db));
    EXPECT_FLOAT_EQ(db, -40);
    platform::AudioClips::Reset();
}

TEST_F(BookServicesTest, ShufflingIsOnUntilSwitchedOffAndAnyOtherValueIsOff) {
    EXPECT_TRUE(SettingsService::GetSettingValue(SettingsOptions::ShuffleColors));
    bool heard = true;
    auto id = SettingsService::OnSettingsChanged().Add([&](SettingsOptions, bool on) { heard = on; });
    SettingsService::SetSettingValue(SettingsOptions::ShuffleColors, false);
    SettingsService::OnSettingsChanged().Remove(id);
    EXPECT_FALSE(heard);
    EXPECT_FALSE(SettingsService::GetSettingValue(SettingsOptions::ShuffleColors));
    platform::Preferences::Current().SetInt("App_Settings_ShuffleColors", 7);
    EXPECT_FALSE(SettingsService::GetSettingValue(SettingsOptions::ShuffleColors));
}

}  // namespace
}  // namespace hw::minigames::coloring
