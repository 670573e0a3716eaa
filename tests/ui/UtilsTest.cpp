/*
 * Checks the small helpers of the core: device tier by memory, counter texts, nickname cleaning
 * and checking, touch-over-interface detection, bracket lookup and the pendulum swing. The pure
 * helpers are driven by tables whose rows sit on the edges of their ranges. The tier, touch and
 * click tests go through process-wide state, so they put that state back before they end. The
 * pendulum tests advance a frame loop by hand, so simulated time replaces real waiting.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/utils/DeviceTierDetector.h"
#include "core/utils/NicknameSanitizer.h"
#include "core/utils/NicknameValidator.h"
#include "core/utils/NumberFormatter.h"
#include "core/utils/PendulumController.h"
#include "core/utils/RemapValue.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/sdk/DeviceInfo.h"
#include "ui/views/UIClickChecker.h"

namespace hw::core {
namespace {

TEST(DeviceTierTest, MemoryBracketsAndTheUnreportedCase) {
    // Rows come in pairs on both sides of a limit: 7000 is High and 6999 Medium, 5200 Medium and
    // 5199 Low, 3500 Low and 3499 UltraLow. Zero stands for an unreported size and gives Medium,
    // although 1 gives UltraLow.
    const std::pair<int, DeviceTier> table[] = {
        {7000, DeviceTier::High},  {6999, DeviceTier::Medium}, {5200, DeviceTier::Medium},
        {5199, DeviceTier::Low},   {3500, DeviceTier::Low},    {3499, DeviceTier::UltraLow},
        {1, DeviceTier::UltraLow}, {0, DeviceTier::Medium},
    };
    for (auto [mb, tier] : table) EXPECT_EQ(DeviceTierDetector::TierForMemory(mb), tier) << mb;

    platform::ScopedLogCapture capture;
    platform::DeviceInfo::Instance().SetSystemMemorySizeMb(5199);
    DeviceTierDetector::Detect();
    // The device info is shared by the whole process, so it is reset before the checks. The tier
    // read afterwards must therefore be the one stored by Detect.
    platform::DeviceInfo::Instance().Reset();
    EXPECT_EQ(DeviceTierDetector::CurrentTier(), DeviceTier::Low);
    EXPECT_TRUE(capture.ContainsExactly("[DeviceTier] Tier detected: Low"));
}

TEST(NumberFormatterTest, ShortCounterTexts) {
    // One decimal is kept, rounded, and dropped when it is zero: 12345 gives 12.3K and 2000000
    // gives 2M. The unit is chosen before rounding, so 999960 becomes 999.96, rounds to 1000 and
    // stays in K.
    const std::pair<int, const char*> table[] = {
        {0, "0"},          {999, "999"},    {-5000, "-5000"},     {1000, "1K"},
        {1050, "1.1K"},    {1500, "1.5K"},  {12345, "12.3K"},     {999960, "1000K"},
        {1000000, "1M"},   {2000000, "2M"}, {2147483647, "2.1B"}, {1000000000, "1B"},
        {1949999, "1.9M"},
    };
    for (auto [n, text] : table) EXPECT_EQ(NumberFormatter::Format(n), text) << n;
}

TEST(NicknameTest, SanitizeEscapesControlsAndMarkup) {
    // Markup characters and backslashes get a backslash in front, while tab, newline and return
    // become two visible characters. The literals double their backslashes, so the fourth row
    // turns a=b\c into a\=b\\c.
    const std::pair<std::string, std::string> table[] = {
        {"", ""},
        {"Anna Lee", "Anna Lee"},
        {"<b>Bo</b>", "\\<b\\>Bo\\<\\/b\\>"},
        {"a=b\\c", "a\\=b\\\\c"},
        {"t\tn\nr\r", "t\\tn\\nr\\r"},
    };
    for (const auto& [in, out] : table) EXPECT_EQ(NicknameSanitizer::Sanitize(in), out) << in;
}

TEST(NicknameTest, ValidatorRefusesWhatANameMustNotHold) {
    NicknameValidator validator;
    std::u16string text = u"Anna";
    int caret = 4;
    // An accepted character is also inserted at the caret, which then moves on by one. The caret
    // goes from 4 to 5 here and to 6 after the B, while the refusals in between change neither
    // text nor caret.
    EXPECT_EQ(validator.Validate(text, caret, u' '), u' ');
    EXPECT_EQ(validator.Validate(text, caret, u' '), std::nullopt);  // after a space
    EXPECT_EQ(validator.Validate(text, caret, u'\n'), std::nullopt);
    EXPECT_EQ(validator.Validate(text, caret, u'\xD83D'), std::nullopt);  // half of an emoji
    int start = 0;
    EXPECT_EQ(validator.Validate(text, start, u' '), std::nullopt);  // at the start
    EXPECT_EQ(validator.Validate(text, caret, u'B'), u'B');
    EXPECT_EQ(text, u"Anna B");
    EXPECT_EQ(caret, 6);

    // Fifteen characters already fill a name, so a sixteenth is refused even at the end.
    std::u16string full(15, u'x');
    int end = 15;
    EXPECT_EQ(validator.Validate(full, end, u'y'), std::nullopt);
    // The glyph check is optional: the B above was accepted while it was unset. Once set, it can
    // refuse a character that passes the other rules.
    validator.fontHasGlyph = [](char16_t c) { return c != u'z'; };
    std::u16string name = u"a";
    int pos = 1;
    EXPECT_EQ(validator.Validate(name, pos, u'z'), std::nullopt);
}

TEST(UIClickCheckerTest, AnyTouchOverTheInterfaceCounts) {
    platform::FrameLoop loop;
    platform::Input::Reset();
    // The test supplies its own hit rule, in which points left of x = 100 belong to the interface.
    ui::UIClickChecker::SetPointOverUi([](platform::Vector2 p) { return p.x < 100; });
    EXPECT_FALSE(ui::UIClickChecker::IsMouseOnUI());  // no touches
    platform::Input::BeginTouch(0, {500, 500});
    loop.Tick();
    EXPECT_FALSE(ui::UIClickChecker::IsMouseOnUI());
    // The first touch stays down outside the interface, so a true result shows that later touches
    // are examined too.
    platform::Input::BeginTouch(1, {50, 500});
    loop.Tick();
    EXPECT_TRUE(ui::UIClickChecker::IsMouseOnUI());
    // Both touches are still held, so the answer turns false because the hit rule is gone.
    ui::UIClickChecker::ResetPointOverUi();
    EXPECT_FALSE(ui::UIClickChecker::IsMouseOnUI());
    platform::Input::Reset();
}

TEST(RemapValueTest, FirstCoveringBracketOrOne) {
    // The first number is an inclusive upper limit and the second the result. A value of 60 passes
    // 10 and stops at 100, giving 6; 101 fits nowhere and gives 1, as does an empty list.
    const std::vector<RemapValue> brackets{{10, 3}, {100, 6}, {50, 9}};
    EXPECT_EQ(RemapValue::Remap(brackets, 10), 3);
    EXPECT_EQ(RemapValue::Remap(brackets, 60), 6);
    EXPECT_EQ(RemapValue::Remap(brackets, 101), 1);
    EXPECT_EQ(RemapValue::Remap({}, 5), 1);
}

class PendulumTest : public ::testing::Test {
  protected:
    platform::FrameLoop loop;
    // Declared after the loop, so the loop already exists when the object and its component are
    // created.
    PendulumController& pendulum = platform::GameObject::Create("Bell").AddComponent<PendulumController>();
};

TEST_F(PendulumTest, APushIsClampedSwingsAndComesBackToRest) {
    loop.Tick();
    pendulum.ApplyImpulse(500);
    // One frame's share of the clamped push goes in at once.
    const float dt = platform::FrameLoop::kDefaultFrame;
    EXPECT_NEAR(pendulum.Amplitude(), 80 * dt, 1e-4f);
    EXPECT_NEAR(pendulum.PendingImpulse(), 80 - 80 * dt, 1e-3f);
    loop.RunFrames(30);
    EXPECT_FALSE(pendulum.IsResting());
    EXPECT_NE(pendulum.transform().localRotation(), platform::Quaternion::Identity());
    // Two simulated minutes let the swing die out. The rotation is then compared exactly, so the
    // pendulum has to snap to identity and not merely come close.
    loop.RunFor(120.0);
    EXPECT_TRUE(pendulum.IsResting());
    EXPECT_EQ(pendulum.transform().localRotation(), platform::Quaternion::Identity());
}

TEST_F(PendulumTest, ATapAtThePivotPushesOnlyAVerticalAxis) {
    loop.Tick();
    pendulum.transform().SetPosition({1, 2, 3});
    // The tap equals the pivot position, so there is no lever arm and the default axis gets no
    // push.
    pendulum.ApplyImpulse(50, platform::Vector3{1, 2, 3});
    EXPECT_EQ(pendulum.PendingImpulse(), 0);
    pendulum.direction = {0, 1, 0};
    pendulum.ApplyImpulse(50, platform::Vector3{1, 2, 3});
    EXPECT_GT(pendulum.PendingImpulse(), 40);
    // Opposite sides swing opposite ways.
    pendulum.direction = {0, 0, 1};
    // Taps at x = 0 and x = 2 lie one unit to either side of the pivot at x = 1. The product below
    // is negative only if the two pending pushes have opposite signs and neither is zero.
    pendulum.ApplyImpulse(50, platform::Vector3{0, 2, 3});
    const float left = pendulum.PendingImpulse();
    pendulum.ApplyImpulse(50, platform::Vector3{2, 2, 3});
    EXPECT_LT(left * pendulum.PendingImpulse(), 0);
}

}  // namespace
}  // namespace hw::core
