/*
 * Drives the time cheat through its sliders, toggle and button, and compares the game clock with a
 * virtual device clock that the test advances by hand. The fixture installs that clock as the
 * current one, builds the section inactive with its controls wired, then activates it. The cheat
 * reaches beyond the section, into the shared CheatTimeProvider and the frame loop's time scale,
 * so the tests also check that reset and destruction undo it.
 */
#include "debug/ChangeTimeCheatProvider.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/time/CheatTimeProvider.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/DeviceClock.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

using namespace hw;
using platform::DateTime;
using platform::GameObject;
using platform::TimeSpan;

namespace {

class ChangeTimeCheatProviderTest : public ::testing::Test {
  protected:
    ChangeTimeCheatProviderTest() {
        clock_ = std::make_shared<platform::VirtualDeviceClock>(*DateTime::ParseIso("2026-01-05T09:00:00Z"));
        platform::DeviceClock::SetCurrent(clock_);
    }
    ~ChangeTimeCheatProviderTest() override {
        // Null when a test built no section or has destroyed it already.
        if (root_) GameObject::DestroyImmediate(root_);
        // The device clock is global, so the virtual one must not stay installed for later tests.
        platform::DeviceClock::SetCurrent(nullptr);
    }

    template <class T>
    T& Control(const char* name) {
        return GameObject::Create(name, &root_->transform()).AddComponent<T>();
    }

    // The section with every control, as the panel has it, or with the reset button missing.
    debug::ChangeTimeCheatProvider& Build(bool complete = true) {
        root_ = &GameObject::Create("Clock");
        root_->SetActive(false);
        auto& clock = root_->AddComponent<debug::ChangeTimeCheatProvider>();
        clock.pauseTimeToggle = &Control<platform::Toggle>("Pause");
        // Walks the addresses of the pointer fields, so that each field gets a slider of its own.
        for (auto* slider :
             {&clock.minutesSlider, &clock.hoursSlider, &clock.daysSlider, &clock.timeScaleSlider}) {
            *slider = &Control<platform::Slider>("Slider");
            (*slider)->SetMaxValue(60);
        }
        for (auto* text : {&clock.minutesValueText, &clock.hoursValueText, &clock.daysValueText,
                           &clock.timeScaleValueText})
            *text = &Control<platform::Text>("Value");
        // Left unassigned for an incomplete section, which the component has to notice when it
        // wakes.
        if (complete) clock.resetTimeButton = &Control<platform::Button>("Reset");
        root_->SetActive(true);
        return clock;
    }

    static DateTime GameNow() { return core::CheatTimeProvider::Instance()->UtcNow(); }

    platform::FrameLoop loop_;
    std::shared_ptr<platform::VirtualDeviceClock> clock_;
    GameObject* root_ = nullptr;
    platform::ScopedLogCapture log_;
};

}  // namespace

TEST_F(ChangeTimeCheatProviderTest, OffsetsSpeedAndPauseMoveTheGameClockOnly) {
    auto& clock = Build();
    ASSERT_TRUE(clock.IsCheatActive());
    const DateTime real = clock_->UtcNow();
    // The offset drops the fraction while the label rounds it: 2.7 moves the clock 2 days and
    // reads "3".
    clock.daysSlider->SetValue(2.7f);  // whole days only
    EXPECT_EQ(GameNow(), real + TimeSpan::FromDays(2));
    EXPECT_EQ(clock.daysValueText->text(), "3");
    clock.daysSlider->SetValue(0);
    EXPECT_EQ(GameNow(), real);

    clock.timeScaleSlider->SetValue(10);
    EXPECT_EQ(loop_.TimeScale(), 10.f);
    EXPECT_EQ(clock.timeScaleValueText->text(), "10.00");
    clock_->Advance(TimeSpan::FromMinutes(1));
    // One device minute at speed 10 is ten game minutes.
    EXPECT_EQ(GameNow(), real + TimeSpan::FromMinutes(10));

    clock.pauseTimeToggle->SetIsOn(true);
    const DateTime held = GameNow();
    // The device clock runs on while the game clock is held; this is the minute that counts after
    // the pause.
    clock_->Advance(TimeSpan::FromMinutes(1));
    EXPECT_EQ(GameNow(), held);
    clock.pauseTimeToggle->SetIsOn(false);
    EXPECT_EQ(GameNow(), held + TimeSpan::FromMinutes(10));  // the paused minute catches up at the speed

    clock.resetTimeButton->onClick().Invoke();
    EXPECT_EQ(GameNow(), clock_->UtcNow());
    EXPECT_EQ(loop_.TimeScale(), 1.f);
    EXPECT_EQ(clock.timeScaleValueText->text(), "1.00");

    GameObject::DestroyImmediate(root_);
    // Keeps the fixture's destructor from destroying the section a second time.
    root_ = nullptr;
    EXPECT_FALSE(core::CheatTimeProvider::Instance()->IsCheatActive());  // real time again
}

TEST_F(ChangeTimeCheatProviderTest, AMissingControlLeavesTheRealClock) {
    auto& clock = Build(false);
    EXPECT_FALSE(clock.IsCheatActive());
    EXPECT_TRUE(
        log_.ContainsExactly("ChangeTimeCheatProvider: UI components not assigned. Cheat will be inactive."));
    // The shared provider must stay off as well, not just the component.
    EXPECT_FALSE(core::CheatTimeProvider::Instance()->IsCheatActive());
}
