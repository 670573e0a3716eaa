/*
 * Checks the debug overlays that print memory figures: font size, the format of a single line, and
 * when the text is rebuilt. Sizing and line formatting are static functions, tested from tables of
 * cases. The monitor needs a live component with a box, and its text changes as the frame loop
 * moves engine time forward. The skin overlay has its text built by a direct call, with no frames
 * run.
 */
#include <gtest/gtest.h>

#include <string>

#include "debug/AddressableMemoryOverlay.h"
#include "debug/OverlayBox.h"
#include "debug/ResourceMemoryMonitor.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/MemoryRecorder.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

using namespace hw;
using debug::OverlayBox;
using platform::GameObject;
using platform::MemoryRecorder;

namespace {

struct FontCase {
    int minimum;
    int screenHeight;
    int fontSize;
};

class OverlayFontSize : public ::testing::TestWithParam<FontCase> {};

struct LineCase {
    std::int64_t bytes;
    const char* line;
};

class MemoryLine : public ::testing::TestWithParam<LineCase> {};

// Builds the parts an overlay needs: a node with a background image and, below it, the text label.
// The node starts hidden, so a test can see the overlay show it.
OverlayBox MakeBox(GameObject& parent) {
    platform::RectTransform& node = platform::UiFactory::CreateNode("Box", &parent.transform());
    OverlayBox box;
    box.box = &node;
    box.background = &node.gameObject().AddComponent<platform::Image>();
    box.label = &platform::UiFactory::CreateNode("Stats", &node).gameObject().AddComponent<platform::Text>();
    node.gameObject().SetActive(false);
    return box;
}

class MemoryMonitorTest : public ::testing::Test {
  protected:
    MemoryMonitorTest() {
        root_ = &GameObject::Create("Overlays");
        monitor_ = &root_->AddComponent<debug::ResourceMemoryMonitor>();
        monitor_->overlay = MakeBox(*root_);
        // The root is already active, so the monitor is switched off here and each test enables it
        // when ready.
        monitor_->SetEnabled(false);
    }
    ~MemoryMonitorTest() override { GameObject::DestroyImmediate(root_); }

    platform::FrameLoop loop_;
    GameObject* root_ = nullptr;
    debug::ResourceMemoryMonitor* monitor_ = nullptr;
};

}  // namespace

// On a screen 1080 high both minimums hold (12.96 is below them); on one 2000 high both give 24.
TEST_P(OverlayFontSize, IsTheLargerOfTheMinimumAndTheScreenShare) {
    EXPECT_EQ(OverlayBox::FontSize(GetParam().minimum, GetParam().screenHeight), GetParam().fontSize);
}
// The screen share is 1.2 percent of the height: 1080 * 0.012 is 12.96 and loses to either
// minimum, while 2000 * 0.012 is 24 and beats both.
INSTANTIATE_TEST_SUITE_P(Screens, OverlayFontSize,
                         ::testing::Values(FontCase{16, 1080, 16}, FontCase{18, 1080, 18},
                                           FontCase{16, 2000, 24}, FontCase{18, 2000, 24}));

TEST_P(MemoryLine, ShowsMegabytesWithTwoDecimals) {
    std::string sb;
    debug::ResourceMemoryMonitor::AppendMemoryLine(sb, "Textures:", MemoryRecorder::Fixed(GetParam().bytes));
    EXPECT_EQ(sb, GetParam().line);
}
// A megabyte is 1048576 bytes. 10485 bytes are 0.009999 MB, which rounds to 0.01 and is still
// grey, so grey is not kept for zero alone.
INSTANTIATE_TEST_SUITE_P(Readings, MemoryLine,
                         ::testing::Values(LineCase{5 * 1048576, "Textures: <color=yellow>5.00 MB</color>\n"},
                                           LineCase{0, "Textures: <color=grey>0.00 MB</color>\n"},
                                           LineCase{10485, "Textures: <color=grey>0.01 MB</color>\n"}));

// A counter that cannot be read must look different from one that reads zero, hence red N/A and
// not a grey 0.00.
TEST(MemoryLineInvalid, ACounterThePlatformDoesNotOfferReadsNotAvailable) {
    std::string sb;
    debug::ResourceMemoryMonitor::AppendMemoryLine(sb, "Meshes:", MemoryRecorder::StartNew("Mesh Memory"));
    EXPECT_EQ(sb, "Meshes: <color=red>N/A</color>\n");
}

TEST_F(MemoryMonitorTest, ShowsWhileEnabledAndRebuildsOnEngineTime) {
    monitor_->SetEnabled(true);
    EXPECT_TRUE(monitor_->overlay.box->gameObject().activeSelf());
    EXPECT_EQ(monitor_->StatsText(), "Initializing...");
    // Long enough for the first rebuild, which replaces the starting text.
    loop_.RunFor(0.6);
    const std::string& text = monitor_->StatsText();
    // Searching backwards from position 0 can match nowhere but at the start, so this tests for a
    // prefix.
    EXPECT_EQ(text.rfind("<b><color=#00FF00>--- MEMORY MONITOR ---</color></b>\n", 0), 0u);
    EXPECT_NE(text.find("Total Used: <color=yellow>"), std::string::npos) << "this process holds memory";
    EXPECT_NE(text.find("Textures: <color=red>N/A</color>"), std::string::npos);
    EXPECT_EQ(monitor_->overlay.label->text(), text);
    monitor_->SetEnabled(false);
    EXPECT_FALSE(monitor_->overlay.box->gameObject().activeSelf());
}

TEST_F(MemoryMonitorTest, AHeldGameClockHoldsTheText) {
    // At scale 0 engine time stands still, so the two seconds run below never bring a rebuild.
    loop_.SetTimeScale(0);
    monitor_->SetEnabled(true);
    loop_.RunFor(2);
    EXPECT_EQ(monitor_->StatsText(), "Initializing...");
}

TEST(SkinMemoryOverlay, WithoutTheSkinServiceSaysNotReadyOnTwoLines) {
    platform::FrameLoop loop;
    GameObject& root = GameObject::Create("Overlay");
    auto& overlay = root.AddComponent<debug::AddressableMemoryOverlay>();
    overlay.overlay = MakeBox(root);
    overlay.BuildText();
    // The count has to agree with the text: one line, then the grey notice after the line break.
    EXPECT_EQ(overlay.LineCount(), 2);
    EXPECT_NE(overlay.StatsText().find("\n<color=grey>SkinMaterialsService: not ready</color>"),
              std::string::npos);
    GameObject::DestroyImmediate(&root);
}
