/*
 * Checks which vibrations, sounds and scale animations a tap produces, and when the action passed
 * with the tap runs. The haptic fixtures read back the patterns that reached HapticsSdk; the
 * button fixture adds a SoundsManager, whose sources are inspected directly, and a frame loop that
 * moves time by hand. Preferences, HapticsSdk, AudioClips and SoundContainer are shared by the
 * whole process, so the fixtures reset the ones they use before and after a test. A click on a
 * target goes through feedback, punch frames and then the action, and the tests stop the loop
 * between those stages to look at the state.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/audio/SoundContainer.h"
#include "core/audio/SoundsManager.h"
#include "core/feedback/HapticManager.h"
#include "core/feedback/UIButtonManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/ContainerBuilder.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/LifetimeScope.h"
#include "platform/runtime/Preferences.h"
#include "platform/sdk/HapticsSdk.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"

namespace hw::core {
namespace {

using platform::AudioClips;
using platform::GameObject;
using platform::HapticsSdk;
using platform::Preferences;
using platform::Transform;
using platform::Vector3;

// One sixteenth of a second is exact in binary, so four frames make 0.25 s without rounding error
// and the frame counts below stay predictable.
constexpr float kFrame = 0.0625f;

// --- vibration patterns -------------------------------------------------------------------------------

struct PatternCase {
    const char* name;
    // Held as an int so that the table can also carry 7, which stands for an unknown kind, and
    // cast to HapticTypes in the test.
    int kind;
    std::vector<long> timings;
    // One entry per timing, with 0 during the waits; empty when the kind plays without amplitudes
    // at either API level.
    std::vector<int> amplitudes;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name in a
// failure instead of the bytes of the struct.
void PrintTo(const PatternCase& c, std::ostream* os) {
    *os << c.name;
}

class HapticTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Preferences::SetCurrent(Preferences::CreateInMemory());
        HapticsSdk::Instance().Reset();
        // The fresh store must be in place before Setup, so that the manager starts with no saved
        // flag and its switch on.
        haptics_.Setup();
    }
    void TearDown() override {
        HapticsSdk::Instance().Reset();
        Preferences::SetCurrent(nullptr);
    }
    HapticManager haptics_;
};

class HapticPatternTest : public HapticTest, public ::testing::WithParamInterface<PatternCase> {};

// Plays the same kind twice into one record list: first at the API level that Reset leaves, then
// at 25, one below the first Android level with amplitude control (26). The second record keeps
// the timings and loses the amplitudes.
TEST_P(HapticPatternTest, KindPlaysItsPatternWithAmplitudesOrAtFixedStrength) {
    const PatternCase& c = GetParam();
    haptics_.PlayHaptic(static_cast<HapticTypes>(c.kind));
    HapticsSdk::Instance().SetApiLevel(25);
    haptics_.PlayHaptic(static_cast<HapticTypes>(c.kind));

    const auto& records = HapticsSdk::Instance().Records();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].timings, c.timings);
    EXPECT_EQ(records[0].amplitudes, c.amplitudes);
    // On Android a repeat index of -1 plays the pattern once.
    EXPECT_EQ(records[0].repeat, -1);
    EXPECT_EQ(records[1].timings, c.timings);  // same durations and pauses, no amplitude control
    EXPECT_TRUE(records[1].amplitudes.empty());
}

// Timings alternate wait and vibrate, starting with a zero wait.
INSTANTIATE_TEST_SUITE_P(
    Kinds, HapticPatternTest,
    ::testing::Values(
        PatternCase{"Selection", 0, {0, 20}, {0, 40}}, PatternCase{"LightImpact", 4, {0, 20}, {0, 40}},
        PatternCase{"MediumImpact", 5, {0, 40}, {0, 120}}, PatternCase{"HeavyImpact", 6, {0, 80}, {0, 255}},
        PatternCase{"Success", 1, {0, 20, 20, 80}, {0, 40, 0, 255}},
        PatternCase{"Warning", 2, {0, 80, 20, 40}, {0, 255, 0, 120}},
        PatternCase{"Failure", 3, {0, 40, 20, 40, 20, 80, 20, 20}, {0, 120, 0, 120, 0, 255, 0, 40}},
        PatternCase{"Unknown", 7, {0, HapticManager::kDefaultVibrationMilliseconds}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct HapticSwitchCase {
    const char* name;
    bool stored;
    // Used only when stored is true; the FreshInstall row leaves the key out of the store.
    int value;
    bool enabled;
};

void PrintTo(const HapticSwitchCase& c, std::ostream* os) {
    *os << c.name;
}

class HapticFlagTest : public HapticTest, public ::testing::WithParamInterface<HapticSwitchCase> {};

TEST_P(HapticFlagTest, StoredFlagDecidesWhetherTheDeviceVibrates) {
    if (GetParam().stored) Preferences::Current().SetInt("IsHapticEnabled", GetParam().value);
    // A second manager is set up after the flag is written, because the fixture's own one was set
    // up over an empty store.
    HapticManager haptics;
    haptics.Setup();
    EXPECT_EQ(haptics.IsHapticEnabled(), GetParam().enabled);
    haptics.PlayHaptic(HapticTypes::HeavyImpact);
    EXPECT_EQ(HapticsSdk::Instance().Records().size(), GetParam().enabled ? 1u : 0u);
}

// A missing key or a stored 1 means on. The row with 2 pins down that the flag is not read as
// "anything but zero".
INSTANTIATE_TEST_SUITE_P(Flags, HapticFlagTest,
                         ::testing::Values(HapticSwitchCase{"FreshInstall", false, 0, true},
                                           HapticSwitchCase{"On", true, 1, true},
                                           HapticSwitchCase{"Off", true, 0, false},
                                           HapticSwitchCase{"Other", true, 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The switch is on by default without a stored key, so turning it on again is no change and must
// leave the store untouched. Turning it off and on again are real changes, and both are written.
TEST_F(HapticTest, SwitchWritesOnlyOnChange) {
    haptics_.ChangeHapticEnable(true);
    EXPECT_FALSE(Preferences::Current().HasKey("IsHapticEnabled"));
    haptics_.ChangeHapticEnable(false);
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Preferences::Current().GetInt("IsHapticEnabled", -1), 0);
    haptics_.PlayHaptic(HapticTypes::Selection);
    EXPECT_TRUE(HapticsSdk::Instance().Records().empty());
    haptics_.ChangeHapticEnable(true);
    EXPECT_EQ(Preferences::Current().GetInt("IsHapticEnabled", -1), 1);
}

// --- button feedback ----------------------------------------------------------------------------------

class ButtonFeedbackTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Preferences::SetCurrent(Preferences::CreateInMemory());
        HapticsSdk::Instance().Reset();
        AudioClips::Reset();
        // The clips are short against a frame of 0.0625 s: 0.1 s is over after two frames, and
        // 0.05 s within one.
        AudioClips::SetLength("click", 0.1f);
        AudioClips::SetLength("bad", 0.1f);
        AudioClips::SetLength("tick", 0.05f);
        auto sounds = std::make_shared<SoundContainer>();
        sounds->ButtonClick = {"click", 1, false};
        sounds->ButtonClickBad = {"bad", 1, false};
        sounds->ProgressbarUpdate = {"tick", 0.8f, false};
        SoundContainer::SetInstanceForTests(sounds);

        sounds_ = &GameObject::Create("Sounds").AddComponent<SoundsManager>();
        sounds_->Setup();
        haptics_ = std::make_shared<HapticManager>();
        haptics_->Setup();
        // The aliasing constructor with an empty owner gives a shared_ptr that points at the
        // component but never deletes it, since the component belongs to its GameObject.
        buttons_ = std::make_unique<UIButtonManager>(
            std::shared_ptr<SoundsManager>(std::shared_ptr<void>{}, sounds_), haptics_);
    }
    void TearDown() override {
        // The button manager goes first, while the sounds, the haptics and the shared state it was
        // set up with are still in place.
        buttons_.reset();
        SoundContainer::ResetForTests();
        AudioClips::Reset();
        HapticsSdk::Instance().Reset();
        Preferences::SetCurrent(nullptr);
    }

    // A bare object is enough, because the calls under test need only a Transform.
    Transform& MakeButton(const char* name) { return GameObject::Create(name).transform(); }

    // Clicks started on the manager's sources since the test began.
    int SoundsPlaying(const char* clip) const {
        // Counts the sources playing at the moment of the call, so a clip that has run out is no
        // longer included. The liveness check comes before any access through the handle.
        int n = 0;
        for (const auto& s : sounds_->Sources2D())
            if (s.IsAlive() && s->isPlaying() && s->clip()->name == clip) ++n;
        return n;
    }
    std::size_t Vibrations() const { return HapticsSdk::Instance().Records().size(); }

    // Declared first, so it exists before SetUp creates objects and is destroyed after the other
    // members.
    platform::FrameLoop loop_;
    SoundsManager* sounds_ = nullptr;
    std::shared_ptr<HapticManager> haptics_;
    std::unique_ptr<UIButtonManager> buttons_;
};

TEST_F(ButtonFeedbackTest, ClickPunchesThenRunsTheActionAndRestsAtScaleOne) {
    Transform& button = MakeButton("Buy");
    // A starting scale of 2 lies outside the range checked below, so a punch that built on the old
    // scale would be noticed.
    button.SetLocalScale({2, 2, 2});
    int ran = 0;
    buttons_->OnClick(&button, [&] { ++ran; });
    EXPECT_EQ(SoundsPlaying("click"), 1);
    EXPECT_EQ(Vibrations(), 1u);
    EXPECT_EQ(ran, 0);

    float highest = 0;
    // 45 frames of 0.004 s cover 0.18 s, just short of the 0.2 s punch, so the action must still
    // be waiting. At kFrame the sampling would be too coarse to catch the peak.
    for (int i = 0; i < 45; ++i) {  // fine frames: the punch swings ten times in 0.2 s
        loop_.Tick(0.004f);
        highest = std::max(highest, button.localScale().y);
    }
    EXPECT_GT(highest, 1.3f);  // punched from 1, not from the old scale
    EXPECT_LT(highest, 1.6f);
    EXPECT_EQ(ran, 0);
    // Another 0.125 s brings the total to about 0.3 s, past the end of the punch.
    loop_.RunFor(0.125, kFrame);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(button.localScale(), Vector3::One());
    EXPECT_FALSE(buttons_->IsClickAnimating());
}

// While one click animation runs, every gated call is swallowed with its action, whatever the button.
struct GatedCall {
    const char* name;
    std::function<void(UIButtonManager&, Transform*, UIButtonManager::Action)> call;
    // False passes a null target. Such a call starts no punch of its own, yet it must still
    // respect a punch that is already running.
    bool withTarget;
};

void PrintTo(const GatedCall& c, std::ostream* os) {
    *os << c.name;
}

class ClickGateTest : public ButtonFeedbackTest, public ::testing::WithParamInterface<GatedCall> {};

// The second call comes one frame into the first punch. Its action must be dropped, not queued:
// after a further half second it still has not run. The same call is then repeated with the gate
// open, to show that it was refused because of the punch and not for its arguments.
TEST_P(ClickGateTest, SecondTapDuringAPunchIsSwallowed) {
    Transform& first = MakeButton("First");
    Transform& second = MakeButton("Second");
    int firstRan = 0, secondRan = 0;
    buttons_->OnClick(&first, [&] { ++firstRan; });
    loop_.Tick(kFrame);
    std::size_t vibrations = Vibrations();

    GetParam().call(*buttons_, GetParam().withTarget ? &second : nullptr, [&] { ++secondRan; });
    EXPECT_EQ(Vibrations(), vibrations);
    // The one sound counted is the first tap's click, which lasts 0.1 s and is still playing after
    // 0.0625 s.
    EXPECT_EQ(SoundsPlaying("click") + SoundsPlaying("bad"), 1);
    loop_.Tick(kFrame);
    EXPECT_EQ(second.localScale(), Vector3::One());  // no punch started
    loop_.RunFor(0.5, kFrame);
    EXPECT_EQ(firstRan, 1);
    EXPECT_EQ(secondRan, 0);

    // Once the punch is over the gate opens again.
    GetParam().call(*buttons_, GetParam().withTarget ? &second : nullptr, [&] { ++secondRan; });
    EXPECT_EQ(Vibrations(), vibrations + 1);
    // Long enough for the calls that punch first; those without a target have no punch to wait
    // for.
    loop_.RunFor(0.5, kFrame);
    EXPECT_EQ(secondRan, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Calls, ClickGateTest,
    ::testing::Values(
        GatedCall{"Click", [](UIButtonManager& m, Transform* t, auto cb) { m.OnClick(t, cb); }, true},
        GatedCall{"ClickWithoutTarget", [](UIButtonManager& m, Transform* t, auto cb) { m.OnClick(t, cb); },
                  false},
        GatedCall{"Invalid", [](UIButtonManager& m, Transform* t, auto cb) { m.OnInvalidClick(t, cb); },
                  true},
        GatedCall{"InvalidWithoutTarget",
                  [](UIButtonManager& m, Transform* t, auto cb) { m.OnInvalidClick(t, cb); }, false},
        GatedCall{"Select", [](UIButtonManager& m, Transform* t, auto cb) { m.OnSelect(t, cb); }, true},
        GatedCall{"SelectWithoutTarget", [](UIButtonManager& m, Transform* t, auto cb) { m.OnSelect(t, cb); },
                  false}),
    [](const auto& info) { return std::string(info.param.name); });

// Without a target there is nothing to animate, so the action runs inside the call, before any
// frame. The second call follows with no tick in between and would be swallowed if the first had
// closed the gate.
TEST_F(ButtonFeedbackTest, ClickWithoutTargetRunsAtOnceAndLeavesTheGateOpen) {
    int ran = 0;
    buttons_->OnClick(
        nullptr, [&] { ++ran; }, HapticTypes::MediumImpact);
    EXPECT_EQ(ran, 1);
    // This is the MediumImpact row of the pattern table, so the kind passed by the caller replaces
    // the default one.
    EXPECT_EQ(HapticsSdk::Instance().Records().back().amplitudes, (std::vector<int>{0, 120}));
    buttons_->OnClick(nullptr, [&] { ++ran; });
    EXPECT_EQ(ran, 2);
}

TEST_F(ButtonFeedbackTest, SelectRunsItsActionAfterThePunchAndAPause) {
    Transform& item = MakeButton("Item");
    int ran = 0;
    buttons_->OnSelect(&item, [&] { ++ran; });
    // After 0.25 s a plain click is already over, but a select still holds the gate. The next two
    // frames take the time to 0.375 s, by which point the action has run.
    loop_.RunFor(0.25, kFrame);
    EXPECT_EQ(ran, 0);
    EXPECT_TRUE(buttons_->IsClickAnimating());
    loop_.RunFor(0.0625 + kFrame, kFrame);
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(item.localScale(), Vector3::One());
}

// An animation whose target disappears has to end by itself and open the gate. If it did not, a
// screen closed in the middle of a punch would block later clicks on other buttons.
TEST_F(ButtonFeedbackTest, DestroyedButtonReleasesTheGateWithoutItsAction) {
    Transform& doomed = MakeButton("Doomed");
    int ran = 0;
    buttons_->OnClick(&doomed, [&] { ++ran; });
    GameObject::Destroy(&doomed.gameObject());
    loop_.RunFor(0.5, kFrame);
    EXPECT_EQ(ran, 0);
    EXPECT_FALSE(buttons_->IsClickAnimating());
    buttons_->OnClick(nullptr, [&] { ++ran; });
    EXPECT_EQ(ran, 1);
}

TEST_F(ButtonFeedbackTest, SwitchAndTimerTapAreNotGated) {
    Transform& busy = MakeButton("Busy");
    buttons_->OnClick(&busy, nullptr);
    auto& timer = GameObject::Create("Timer").AddComponent<platform::Image>();

    buttons_->OnSwitch();
    buttons_->OnInvalidTimerClick(&timer);
    // One vibration each from the click, the switch and the timer tap, although the click's punch
    // is still running. The last one has the amplitudes of the Warning pattern.
    EXPECT_EQ(Vibrations(), 3u);
    EXPECT_EQ(HapticsSdk::Instance().Records().back().amplitudes, (std::vector<int>{0, 255, 0, 120}));
    EXPECT_EQ(SoundsPlaying("bad"), 1);

    // The timer animation does not hold the gate.
    loop_.RunFor(0.25, kFrame);
    ASSERT_FALSE(buttons_->IsClickAnimating());
    int ran = 0;
    buttons_->OnClick(nullptr, [&] { ++ran; });
    EXPECT_EQ(ran, 1);
}

TEST_F(ButtonFeedbackTest, TimerTapBlinksAndGrowsThenRestsOnTheGivenLook) {
    auto& timer = GameObject::Create("Timer").AddComponent<platform::Image>();
    const platform::Color rest{0.5f, 0.5f, 1, 1};
    const Vector3 restScale{0.8f, 0.8f, 0.8f};
    // Black differs from the given rest colour, so the check after the call proves that the image
    // is put on that colour at once, not left on what it had.
    timer.SetColor({0, 0, 0, 1});
    buttons_->OnInvalidTimerClick(&timer, rest, restScale);
    EXPECT_EQ(timer.color(), rest);

    loop_.RunFor(0.125, kFrame);
    // Red has to climb from 0.5 and blue to fall from 1, so both limits lie on the far side of the
    // rest colour.
    EXPECT_GT(timer.color().r, 0.6f);  // towards the warning red
    EXPECT_LT(timer.color().b, 0.8f);
    EXPECT_GT(timer.transform().localScale().x, restScale.x);
    loop_.RunFor(0.5 + kFrame, kFrame);
    EXPECT_EQ(timer.color(), rest);
    EXPECT_EQ(timer.transform().localScale(), restScale);

    buttons_->OnInvalidTimerClick(nullptr);  // nothing to animate: no feedback either
    EXPECT_EQ(Vibrations(), 1u);
}

TEST_F(ButtonFeedbackTest, EachSwitchLeavesTheOtherFeedbackInPlace) {
    Transform& button = MakeButton("Button");
    haptics_->ChangeHapticEnable(false);
    buttons_->OnClick(&button, nullptr);
    EXPECT_EQ(SoundsPlaying("click"), 1);
    EXPECT_EQ(Vibrations(), 0u);
    EXPECT_TRUE(buttons_->IsClickAnimating());
    // Lets the first punch finish and its click run out. Otherwise the second click would be
    // swallowed, and the old sound would spoil the count of zero.
    loop_.RunFor(0.5, kFrame);

    haptics_->ChangeHapticEnable(true);
    sounds_->ChangeSoundsEnable(false);
    buttons_->OnClick(&button, nullptr);
    EXPECT_EQ(SoundsPlaying("click"), 0);
    EXPECT_EQ(Vibrations(), 1u);
    EXPECT_TRUE(buttons_->IsClickAnimating());
}

TEST_F(ButtonFeedbackTest, ProgressTicksAtMostEveryIntervalAndNeverBelowAQuarterVolume) {
    // Moves the clock a full second on, well beyond the 0.15 s interval, because the count below
    // needs a tick on the very first frame.
    loop_.RunFor(1, kFrame);
    int ticks = 0;
    float volume = -1;
    for (int frame = 0; frame < 16; ++frame) {  // one second
        buttons_->OnProgress(0.1f);
        for (const auto& s : sounds_->Sources2D()) {
            // A position of 0 marks a source started by the call just above, as time has not moved
            // since. The 0.05 s clip ends within the frame, so no tick is counted twice.
            if (s->isPlaying() && s->time() == 0) {
                ++ticks;
                volume = s->volume();
            }
        }
        loop_.Tick(kFrame);
    }
    // Two frames make 0.125 s, which is too soon, and three make 0.1875 s, so the ticks fall on
    // frames 0, 3, 6, 9, 12 and 15.
    EXPECT_EQ(ticks, 6);  // 0.15 s apart at 1/16 s frames: every third frame
    // Progress of 0.1 is raised to the floor of 0.25 and then multiplied by the clip's own volume
    // of 0.8, which gives 0.2.
    EXPECT_FLOAT_EQ(volume, 0.25f * 0.8f);
}

TEST_F(ButtonFeedbackTest, ButtonOverloadPunchesTheButtonItself) {
    auto& button = platform::UiFactory::CreateNode("Shop").gameObject().AddComponent<platform::Button>();
    int ran = 0;
    buttons_->OnClick(button, [&] { ++ran; });
    loop_.Tick(kFrame);
    // One frame in, the scale must already have moved on the button's own transform.
    EXPECT_NE(button.transform().localScale(), Vector3::One());
    loop_.RunFor(0.25, kFrame);
    EXPECT_EQ(ran, 1);
}

TEST(FeedbackContainerTest, ContainerWiresTheServicesAndPublishesTheirInstances) {
    platform::FrameLoop loop;
    auto& sounds = GameObject::Create("Sounds").AddComponent<SoundsManager>();
    platform::ContainerBuilder builder;
    builder.RegisterComponent(&sounds);
    builder.Register<HapticManager>(platform::Lifetime::Singleton);
    builder.Register<UIButtonManager>(platform::Lifetime::Singleton);
    auto scope = builder.Build();
    // The component is published once the scope is built, before anything has been resolved.
    EXPECT_EQ(SoundsManager::Instance(), &sounds);
    auto buttons = scope->Resolve<UIButtonManager>();
    EXPECT_EQ(UIButtonManager::Instance(), buttons.get());
    // Resolving the singleton again must give the same object that was published, not a second
    // manager with its own switch.
    EXPECT_EQ(HapticManager::Instance(), scope->Resolve<HapticManager>().get());
    scope->Dispose();
}

}  // namespace
}  // namespace hw::core
