#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TweenManager.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "work/popup/WorkTaskTimerView.h"

namespace hw::work {
namespace {

struct TimeLeftCase {
    int seconds;
    const char* shown;
};

class WorkTaskTimeLeftTest : public ::testing::TestWithParam<TimeLeftCase> {};

// The rows and the timer over a working person show minutes and seconds; an hour and more keeps its hours.
TEST_P(WorkTaskTimeLeftTest, ShowsMinutesAndSecondsAndHoursOnlyFromAnHour) {
    EXPECT_EQ(WorkTaskTimerView::MinutesSeconds(GetParam().seconds), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Times, WorkTaskTimeLeftTest,
                         ::testing::Values(TimeLeftCase{3725, "01:02:05"}, TimeLeftCase{3599, "59:59"},
                                           TimeLeftCase{59, "00:59"}, TimeLeftCase{600, "10:00"},
                                           TimeLeftCase{0, "00:00"}, TimeLeftCase{-4, "00:00"}));

// A timer over a working person whose text rests in a blue.
class WorkTaskTimerFeedbackTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = 0.01f;
    static constexpr platform::Color kRest{0.2f, 0.4f, 0.6f, 1};

    WorkTaskTimerFeedbackTest()
        : view_(WorkTaskTimerView::Create(*platform::UiFactory::CreateCanvas("Screen").rectTransform(),
                                          "WorkTaskTimer_1")) {
        view_.graphicsToBlink->SetColor(kRest);
        view_.Initialize("world/work_chef");
    }

    float Scale() const { return view_.transformToScale->localScale().x; }
    // How far the text is from its rest colour towards the blink colour (0 at rest, 1 on the blink).
    float Blink() const {
        const platform::Color shown = view_.graphicsToBlink->color();
        return (shown.g - kRest.g) / (view_.blinkColor.g - kRest.g);
    }

    platform::FrameLoop loop_;
    WorkTaskTimerView& view_;
};

struct FeedbackCase {
    const char* name;
    double at;
    float scale;
    float blink;
};

void PrintTo(const FeedbackCase& c, std::ostream* os) {
    *os << c.name;
}

class WorkTaskTimerFeedbackAtTest : public WorkTaskTimerFeedbackTest,
                                    public ::testing::WithParamInterface<FeedbackCase> {};

// The timer grows to 1.2 in 0.2 s (out-quad) while its text blinks twice in 0.1 s legs, then shrinks back
// in 0.2 s (in-quad); the node the world follower scales stays as it is.
TEST_P(WorkTaskTimerFeedbackAtTest, GrowsWhileTheTextBlinksThenShrinksBack) {
    const FeedbackCase& c = GetParam();
    view_.GiveScaleFeedBack();
    loop_.RunFor(c.at, kFrame);
    EXPECT_NEAR(Scale(), c.scale, 0.02f);
    EXPECT_NEAR(Blink(), c.blink, 0.05f);
    EXPECT_EQ(view_.transform().localScale().x, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Times, WorkTaskTimerFeedbackAtTest,
                         ::testing::Values(FeedbackCase{"HalfWayUp", 0.1, 1.15f, 1},
                                           FeedbackCase{"UpFirstBlinkBack", 0.2, 1.2f, 0},
                                           FeedbackCase{"UpSecondBlink", 0.3, 1.2f, 1},
                                           FeedbackCase{"HalfWayDown", 0.5, 1.15f, 0},
                                           FeedbackCase{"AtRest", 0.7, 1.0f, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// A second tap restarts the bounce from the rest look; the first one no longer moves the timer.
TEST_F(WorkTaskTimerFeedbackTest, ASecondBounceStartsOverFromRest) {
    view_.GiveScaleFeedBack();
    loop_.RunFor(0.3, kFrame);
    ASSERT_NEAR(Scale(), 1.2f, 0.02f);
    view_.GiveScaleFeedBack();
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_EQ(view_.graphicsToBlink->color(), kRest);
    loop_.RunFor(0.1, kFrame);
    EXPECT_NEAR(Scale(), 1.15f, 0.02f);
    loop_.RunFor(0.25, kFrame);  // the first bounce would be over by now
    EXPECT_NEAR(Scale(), 1.2f, 0.02f);
    loop_.RunFor(0.3, kFrame);
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_EQ(view_.graphicsToBlink->color(), kRest);
    EXPECT_EQ(platform::TweenManager::ActiveCount(), 0);
}

// A timer taken away in the middle of its bounce takes the bounce with it.
TEST_F(WorkTaskTimerFeedbackTest, ADestroyedTimerStopsItsBounce) {
    view_.GiveScaleFeedBack();
    loop_.RunFor(0.1, kFrame);
    ASSERT_GT(platform::TweenManager::ActiveCount(), 0);
    platform::GameObject::Destroy(&view_.gameObject());
    loop_.RunFrames(2, kFrame);
    EXPECT_EQ(platform::TweenManager::ActiveCount(), 0);
}

}  // namespace
}  // namespace hw::work
