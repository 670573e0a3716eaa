/*
 * Drives the cheat parameter panel through its own widgets: a test adds a typed row, types into
 * its input field, presses apply, then reads the marker colour, the callback's record and the log.
 * The fixture builds the panel's object tree by hand and gives it a row factory, so the rows
 * consist of real UI components. Green means that the typed text stands for the applied value, red
 * that it differs or does not parse.
 */
#include "debug/CheatSetParameterButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "debug/CheatsParametresSetup.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

using namespace hw;
using platform::Color;
using platform::GameObject;

namespace {

constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kRed{1, 0, 0, 1};

// The panel receives this function as its row template. The component is added before its widgets
// exist, so a row cannot use these pointers until the function has returned.
debug::CheatSetParameterButton* MakeRow(platform::Transform& parent) {
    GameObject& node = GameObject::Create("Row", &parent);
    auto& row = node.AddComponent<debug::CheatSetParameterButton>();
    row.nameLabel = &GameObject::Create("Name", &node.transform()).AddComponent<platform::Text>();
    row.inputField = &GameObject::Create("Input", &node.transform()).AddComponent<platform::InputField>();
    row.applyButton = &GameObject::Create("Apply", &node.transform()).AddComponent<platform::Button>();
    row.applyImage = &GameObject::Create("Marker", &node.transform()).AddComponent<platform::Image>();
    return &row;
}

class ParameterPanelTest : public ::testing::Test {
  protected:
    ParameterPanelTest() {
        root_ = &GameObject::Create("Parameters");
        // The root stays inactive until the references are set, so the panel first wakes with its
        // close button, roots and row factory in place.
        root_->SetActive(false);
        panel_ = &root_->AddComponent<debug::CheatsParametresSetup>();
        panel_->visualRoot = root_;
        panel_->spawnRoot = &root_->transform();
        panel_->closeButton =
            &GameObject::Create("Close", &root_->transform()).AddComponent<platform::Button>();
        panel_->setParameterButtonTemplate = MakeRow;
        root_->SetActive(true);
    }
    // This body runs before the members are destroyed, so the tree goes while the frame loop and
    // the log capture still exist.
    ~ParameterPanelTest() override { GameObject::DestroyImmediate(root_); }

    platform::FrameLoop loop_;
    platform::ScopedLogCapture log_;
    GameObject* root_ = nullptr;
    debug::CheatsParametresSetup* panel_ = nullptr;
};

}  // namespace

TEST_F(ParameterPanelTest, AnIntRowAppliesWhatParsesAndLogsWhatDoesNot) {
    std::vector<int> applied;
    auto* row = panel_->AddIntView("Speed", 3, [&](std::int32_t v) { applied.push_back(v); });
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->nameLabel->text(), "Speed");
    EXPECT_EQ(row->inputField->text(), "3");
    EXPECT_EQ(row->applyImage->color(), kGreen);

    row->inputField->SetText("7");
    EXPECT_EQ(row->applyImage->color(), kRed) << "edited, not applied";
    row->applyButton->onClick().Invoke();
    // Exactly one entry: neither the starting 3 nor the edit alone reached the callback, only the
    // press.
    EXPECT_EQ(applied, std::vector<int>{7});
    EXPECT_EQ(row->applyImage->color(), kGreen);

    // The whole text has to be an int. Reading just the leading 7 would match the applied value
    // and wrongly turn the marker green.
    row->inputField->SetText("7.5");
    row->applyButton->onClick().Invoke();
    EXPECT_TRUE(log_.Sink().ContainsExactly("Cant parse 7.5 to int"));
    EXPECT_EQ(applied, std::vector<int>{7}) << "nothing applied";
    // A refused text leaves the last good value in place, still held as the int alternative of the
    // variant.
    EXPECT_EQ(std::get<std::int32_t>(row->AppliedValue()), 7);
    EXPECT_EQ(row->applyImage->color(), kRed);
}

TEST_F(ParameterPanelTest, EditingBackToTheAppliedValueTurnsGreenWithoutApplying) {
    int calls = 0;
    auto* row = panel_->AddFloatView("Zoom", 0.5f, [&](float) { ++calls; });
    EXPECT_EQ(row->inputField->text(), "0.5");
    row->inputField->SetText("0.75");
    EXPECT_EQ(row->applyImage->color(), kRed);
    // The same number written another way is the applied value.
    row->inputField->SetText("0.50");
    EXPECT_EQ(row->applyImage->color(), kGreen);
    EXPECT_EQ(calls, 0);

    // The comma is no decimal separator here, and the text is refused as a whole instead of being
    // read as 1.
    row->inputField->SetText("1,5");
    row->applyButton->onClick().Invoke();
    EXPECT_TRUE(log_.Sink().ContainsExactly("Cant parse 1,5 to float"));
    EXPECT_EQ(calls, 0);
}

TEST_F(ParameterPanelTest, AStringRowComparesCaseSensitively) {
    std::string last;
    auto* row = panel_->AddStringView("Greeting", "Hello", [&](const std::string& v) { last = v; });
    // Only the case of the first letter differs, so a comparison that ignored case would leave the
    // marker green.
    row->inputField->SetText("hello");
    EXPECT_EQ(row->applyImage->color(), kRed);
    row->applyButton->onClick().Invoke();
    EXPECT_EQ(last, "hello");
    EXPECT_EQ(row->applyImage->color(), kGreen);
}

TEST_F(ParameterPanelTest, StartsEmptyOpensAndClosesAndASecondPanelStaysInert) {
    EXPECT_EQ(debug::CheatsParametresSetup::Instance(), panel_);
    // Rows would be spawned under this same root, so one child also shows that waking the panel
    // adds no rows.
    EXPECT_EQ(root_->transform().childCount(), 1) << "only the close button";
    GameObject& other = GameObject::Create("Other");
    auto& second = other.AddComponent<debug::CheatsParametresSetup>();
    EXPECT_EQ(debug::CheatsParametresSetup::Instance(), panel_);
    // Destroying a panel that is not the registered one must not clear the shared instance.
    GameObject::DestroyImmediate(&other);
    EXPECT_EQ(debug::CheatsParametresSetup::Instance(), panel_) << "the second one never registered";
    (void)second;

    panel_->closeButton->onClick().Invoke();
    EXPECT_FALSE(root_->activeSelf());
    // The visual root is the panel's own object, so Activate has to work while that object is
    // inactive.
    panel_->Activate();
    EXPECT_TRUE(root_->activeSelf());
}
