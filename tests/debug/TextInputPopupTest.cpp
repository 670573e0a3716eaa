/*
 * Tests a modal text prompt that serves one request at a time. Show fills the input field and
 * keeps the callback; confirm or cancel then answers it and ends the request. While a prompt is
 * open, another Show returns false, logs the refusal and leaves the open one as it was.
 */
#include "debug/TextInputPopup.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

using namespace hw;
using platform::GameObject;
using Result = debug::TextInputPopup::TextInputResult;

namespace {

class TextInputPopupTest : public ::testing::Test {
  protected:
    TextInputPopupTest() {
        root_ = &GameObject::Create("Prompt");
        root_->SetActive(false);
        popup_ = &root_->AddComponent<debug::TextInputPopup>();
        GameObject& box = GameObject::Create("Box", &root_->transform());
        popup_->container = &box;
        popup_->titleText = &GameObject::Create("Title", &box.transform()).AddComponent<platform::Text>();
        popup_->inputField =
            &GameObject::Create("Input", &box.transform()).AddComponent<platform::InputField>();
        popup_->confirmButton = &GameObject::Create("Ok", &box.transform()).AddComponent<platform::Button>();
        popup_->cancelButton = &GameObject::Create("No", &box.transform()).AddComponent<platform::Button>();
        // Only the inner box is hidden: the root with the popup component is active, so the popup
        // is ready before its first prompt.
        box.SetActive(false);
        root_->SetActive(true);
    }
    ~TextInputPopupTest() override { GameObject::DestroyImmediate(root_); }

    platform::FrameLoop loop_;
    GameObject* root_ = nullptr;
    debug::TextInputPopup* popup_ = nullptr;
    platform::ScopedLogCapture log_;
};

}  // namespace

TEST_F(TextInputPopupTest, ConfirmDeliversTheTypedTextOnce) {
    int results = 0;
    Result last;
    // The last string is the one placed in the input field, as the second test shows by passing an
    // empty string before it.
    ASSERT_TRUE(popup_->Show("Enter config file name", "Config_3", "Config_3", [&](const Result& r) {
        ++results;
        last = r;
    }));
    EXPECT_EQ(popup_->inputField->text(), "Config_3");
    popup_->inputField->SetText("mine");
    popup_->confirmButton->onClick().Invoke();
    // The second press finds no open request, so it must not call the callback again.
    popup_->confirmButton->onClick().Invoke();
    EXPECT_EQ(results, 1);
    EXPECT_TRUE(last.Confirmed);
    EXPECT_EQ(last.Text, "mine");
    EXPECT_FALSE(popup_->container->activeSelf());
}

TEST_F(TextInputPopupTest, ASecondPromptIsRefusedAndCancelGivesNoText) {
    // Starts out confirmed and with a text, so the checks at the end pass only if cancel really
    // delivered a result.
    Result last{true, "x"};
    ASSERT_TRUE(popup_->Show("t", "", "first", [&](const Result& r) { last = r; }));
    EXPECT_FALSE(
        popup_->Show("t", "", "second", [&](const Result&) { FAIL() << "the refused prompt answered"; }));
    EXPECT_TRUE(log_.ContainsExactly("Popup already in use!"));
    // The refused call must not overwrite what the open prompt shows.
    EXPECT_EQ(popup_->inputField->text(), "first");
    popup_->cancelButton->onClick().Invoke();
    EXPECT_FALSE(last.Confirmed);
    // Cancel leaves the optional without a value, which keeps it distinct from confirming an empty
    // text.
    EXPECT_FALSE(last.Text.has_value());
}
