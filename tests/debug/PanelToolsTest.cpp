/*
 * Tests the popup that offers ways to skip an event, and two buttons of the cheats panel: the skip
 * flag and the performance monitor toggle. Each fixture builds its component by hand with labelled
 * buttons, and the tests click them and read back labels, tints and active states. The popup is
 * wired first and then hidden, since Activate shows it. The panel is left inactive, so a test can
 * add a template, a listener or a monitor before waking it. The skip flag is static and monitors
 * live outside the panel, so both need their own cleanup.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "debug/CheatsController.h"
#include "debug/SkipEventPopup.h"
#include "debug/SkipGoButtonController.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PerformanceMonitor.h"
#include "platform/ui/Text.h"

using namespace hw;
using platform::Color;
using platform::GameObject;

namespace {

// The tint of a button whose tool is on; an idle one is white.
constexpr Color kGreen{0, 1, 0, 1};

// Makes a button with the two parts the tests read: an image as target graphic, which carries the
// tint, and a child text for the caption.
platform::Button& LabelledButton(const char* name, GameObject& parent) {
    GameObject& node = GameObject::Create(name, &parent.transform());
    auto& button = node.AddComponent<platform::Button>();
    button.SetTargetGraphic(&node.AddComponent<platform::Image>());
    GameObject::Create("Label", &node.transform()).AddComponent<platform::Text>();
    return button;
}

// Takes inactive children into account, so a hidden button's caption can be read too. The button
// must have a text below it, as the result is used unchecked.
std::string LabelOf(const platform::Button& button) {
    return button.gameObject().GetComponentInChildren<platform::Text>(true)->text();
}

class SkipEventPopupTest : public ::testing::Test {
  protected:
    SkipEventPopupTest() {
        root_ = &GameObject::Create("SkipEvent");
        popup_ = &root_->AddComponent<debug::SkipEventPopup>();
        popup_->mainLabel =
            &GameObject::Create("Question", &root_->transform()).AddComponent<platform::Text>();
        // Three buttons, so tests can offer fewer answers than buttons, and more.
        for (const char* name : {"A", "B", "C"})
            popup_->answerButtons.push_back(&LabelledButton(name, *root_));
        popup_->backCloseButton = &LabelledButton("Back", *root_);
        root_->SetActive(false);
    }
    ~SkipEventPopupTest() override { GameObject::DestroyImmediate(root_); }

    platform::FrameLoop loop_;
    GameObject* root_ = nullptr;
    debug::SkipEventPopup* popup_ = nullptr;
};

// The panel alone, with none of the game's services: the tools below need none.
class PanelToolsTest : public ::testing::Test {
  protected:
    PanelToolsTest() {
        // The flag is static and outlives the panel, so it is cleared before and after each test.
        debug::SkipGoButtonController::SetIsActive(false);
        root_ = &GameObject::Create("CheatsMenu");
        root_->SetActive(false);
        panel_ = &root_->AddComponent<debug::CheatsController>();
        panel_->skipGoButton = &LabelledButton("SkipGo", *root_);
        panel_->monitorToggleButton = &LabelledButton("Monitor", *root_);
    }
    ~PanelToolsTest() override {
        GameObject::DestroyImmediate(root_);
        // A monitor is not a child of the panel and survives the root's destruction. Hidden ones
        // are searched for as well, since a test may end with its monitor off.
        for (auto* monitor : platform::FindObjectsOfType<platform::PerformanceMonitor>(true))
            GameObject::DestroyImmediate(&monitor->gameObject());
        debug::SkipGoButtonController::SetIsActive(false);
    }

    platform::FrameLoop loop_;
    platform::ScopedLogCapture log_;
    GameObject* root_ = nullptr;
    debug::CheatsController* panel_ = nullptr;
};

}  // namespace

TEST_F(SkipEventPopupTest, ShowsOneButtonPerAnswerAndTheBackButtonAnswersZero) {
    std::vector<int> answers;
    // Two answers for three buttons: the third has nothing to show and is hidden.
    popup_->Activate("Skip how?", {"all", "one"}, [&](int i) { answers.push_back(i); });
    EXPECT_TRUE(root_->activeSelf());
    EXPECT_EQ(popup_->mainLabel->text(), "Skip how?");
    EXPECT_TRUE(popup_->answerButtons[0]->gameObject().activeSelf());
    EXPECT_EQ(LabelOf(*popup_->answerButtons[1]), "one");
    EXPECT_FALSE(popup_->answerButtons[2]->gameObject().activeSelf()) << "no third answer";

    // A click reports the button's index, here 1, and closes the popup.
    popup_->answerButtons[1]->onClick().Invoke();
    EXPECT_FALSE(root_->activeSelf());
    // Four answers for three buttons: the third button comes back and "never" gets none.
    popup_->Activate("Again?", {"yes", "no", "maybe", "never"}, [&](int i) { answers.push_back(i); });
    EXPECT_TRUE(popup_->answerButtons[2]->gameObject().activeSelf())
        << "answers past the buttons are dropped";
    // Backing out reports 0, the same as choosing the first answer, so callers cannot tell the two
    // apart.
    popup_->backCloseButton->onClick().Invoke();
    EXPECT_EQ(answers, (std::vector<int>{1, 0}));
    EXPECT_FALSE(root_->activeSelf());
}

TEST_F(SkipEventPopupTest, ShowingAgainReplacesTheEarlierAnswers) {
    int first = 0, second = 0;
    popup_->Activate("One", {"a"}, [&](int) { ++first; });
    popup_->Activate("Two", {"b"}, [&](int) { ++second; });
    popup_->answerButtons[0]->onClick().Invoke();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // Showing the popup again must not pile up listeners, or one click would also run the earlier
    // callback.
    EXPECT_EQ(popup_->answerButtons[0]->onClick().ListenerCount(), 1u);
}

TEST_F(PanelToolsTest, TheSkipButtonFlipsTheFlagAndShowsIt) {
    root_->SetActive(true);
    const Color& tint = panel_->skipGoButton->targetGraphic()->color();
    // Waking the panel paints the button from the flag, which the fixture has cleared.
    EXPECT_EQ(tint, Color::White());
    panel_->skipGoButton->onClick().Invoke();
    EXPECT_TRUE(debug::SkipGoButtonController::IsActive());
    EXPECT_EQ(panel_->skipGoButton->targetGraphic()->color(), kGreen);
    panel_->skipGoButton->onClick().Invoke();
    EXPECT_FALSE(debug::SkipGoButtonController::IsActive());
    EXPECT_EQ(panel_->skipGoButton->targetGraphic()->color(), Color::White());
}

TEST_F(PanelToolsTest, WithoutAMonitorOrATemplateTheToggleOnlyWarns) {
    root_->SetActive(true);
    EXPECT_EQ(LabelOf(*panel_->monitorToggleButton), "Monitor Disabled");
    // With no monitor in the scene and no template to make one, the click has nothing to show, so
    // caption and tint stay as they were.
    panel_->monitorToggleButton->onClick().Invoke();
    EXPECT_TRUE(log_.Sink().Contains("[Cheats]"));
    EXPECT_EQ(LabelOf(*panel_->monitorToggleButton), "Monitor Disabled");
    EXPECT_EQ(panel_->monitorToggleButton->targetGraphic()->color(), Color::White());
}

TEST_F(PanelToolsTest, TheTemplateMakesTheMonitorOnceThenTheToggleShowsAndHidesIt) {
    int made = 0;
    // Returns a hidden monitor under another name; the panel has to rename it and show it.
    panel_->monitorTemplate = [&made]() {
        ++made;
        GameObject& monitor = GameObject::Create("FromTemplate");
        monitor.SetActive(false);
        monitor.AddComponent<platform::PerformanceMonitor>();
        return &monitor;
    };
    // Scene data may have given the button listeners of its own: the toggle replaces them.
    int stray = 0;
    // Added while the panel is still inactive, so that it is in place when the panel wires the
    // button.
    panel_->monitorToggleButton->onClick().AddListener([&stray] { ++stray; });
    root_->SetActive(true);

    panel_->monitorToggleButton->onClick().Invoke();
    GameObject* monitor = GameObject::Find(platform::PerformanceMonitor::kObjectName);
    // Stops the test here, because the pointer is used in the lines that follow.
    ASSERT_NE(monitor, nullptr) << "named as the panel looks for it";
    EXPECT_TRUE(monitor->activeSelf());
    EXPECT_EQ(LabelOf(*panel_->monitorToggleButton), "Monitor Enabled");
    EXPECT_EQ(panel_->monitorToggleButton->targetGraphic()->color(), kGreen);

    panel_->monitorToggleButton->onClick().Invoke();
    EXPECT_FALSE(monitor->activeSelf());
    EXPECT_EQ(LabelOf(*panel_->monitorToggleButton), "Monitor Disabled");
    panel_->monitorToggleButton->onClick().Invoke();
    // Three clicks made, showed, hid and showed the monitor, and the template ran for the first
    // alone.
    EXPECT_EQ(made, 1);
    EXPECT_EQ(stray, 0);
}

TEST_F(PanelToolsTest, AMonitorAlreadyInTheSceneIsTheOneToggled) {
    // The name differs from the one the panel gives its own monitor, so this one has to be found
    // by its component, and while hidden.
    GameObject& existing = GameObject::Create("SomeMonitor");
    existing.AddComponent<platform::PerformanceMonitor>();
    existing.SetActive(false);
    root_->SetActive(true);
    EXPECT_EQ(LabelOf(*panel_->monitorToggleButton), "Monitor Disabled");
    // No template is set here: had the panel missed the existing monitor, the click would change
    // nothing.
    panel_->monitorToggleButton->onClick().Invoke();
    EXPECT_TRUE(existing.activeSelf());
    EXPECT_EQ(LabelOf(*panel_->monitorToggleButton), "Monitor Enabled");
}
