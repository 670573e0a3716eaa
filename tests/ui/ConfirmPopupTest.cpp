/*
 * Checks that a yes/no question reports its answer through a callback: confirm gives true, while
 * refuse and background give false. The fixture builds the popup by hand, with buttons and labels
 * as child nodes, and Ask puts a question whose answer lands in its own slot of a vector. A test
 * then invokes a button's click, runs the frame loop for a second and reads the slot, where an
 * empty optional means that no answer came.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "tests/support/PopupTestTools.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/popups/PopupManager.h"

namespace hw::ui {
namespace {

// The popup on the stack with its three buttons and four labels; no click feedback, so answers are at once.
class ConfirmPopupTest : public ::testing::Test {
  protected:
    ConfirmPopupTest() {
        popups_ = &platform::GameObject::Create("Popups").AddComponent<PopupManager>();
        popup_ = hw::testing::AddScenePopup<ConfirmPopup>(*popups_, "ConfirmPopup");
        popups_->Construct(nullptr);
        popup_->confirmButton = &Add<platform::Button>("Confirm");
        popup_->refuseButton = &Add<platform::Button>("Refuse");
        popup_->backgroundButtons = &Add<platform::Button>("Background");
        popup_->headerLabel = &Add<platform::Text>("Header");
        popup_->infoLabel = &Add<platform::Text>("Info");
        popup_->confirmButtonLabel = &Add<platform::Text>("ConfirmLabel");
        popup_->refuseButtonLabel = &Add<platform::Text>("RefuseLabel");
    }
    template <class T>
    T& Add(const char* name) {
        return platform::UiFactory::CreateNode(name, &popup_->transform()).gameObject().AddComponent<T>();
    }
    // Each call adds an empty slot and remembers its index, not a reference, because the next Ask
    // grows the vector and may move its elements. The vector itself is captured by reference, so
    // it must outlive the open question.
    void Ask(std::vector<std::optional<bool>>& answers) {
        const std::size_t slot = answers.size();
        answers.emplace_back();
        popup_->SetupConfirm("Save?", "Keep this look", "Yes", "No",
                             [&answers, slot](bool answer) { answers[slot] = answer; });
    }

    platform::FrameLoop loop_;
    PopupManager* popups_ = nullptr;
    ConfirmPopup* popup_ = nullptr;
};

TEST_F(ConfirmPopupTest, EachButtonAnswersOnceAfterTheHide) {
    struct Case {
        const char* button;
        bool answer;
    };
    // The three rounds share one popup, so they also check that it can be asked again after it has
    // closed.
    for (const Case& c : {Case{"Confirm", true}, Case{"Refuse", false}, Case{"Background", false}}) {
        SCOPED_TRACE(c.button);
        std::vector<std::optional<bool>> answers;
        Ask(answers);
        EXPECT_TRUE(popup_->gameObject().activeSelf());
        EXPECT_EQ(popup_->headerLabel->text(), "Save?");
        EXPECT_EQ(popup_->refuseButtonLabel->text(), "No");
        // The button is found by node name, so the names in the cases must match those given to
        // Add in the constructor.
        platform::Button* button =
            popup_->transform().Find(c.button)->gameObject().GetComponent<platform::Button>();
        button->onClick().Invoke();
        loop_.RunFor(1.0);
        ASSERT_TRUE(answers[0].has_value());
        EXPECT_EQ(*answers[0], c.answer);
        EXPECT_FALSE(popup_->gameObject().activeSelf());
        // The question's handlers are gone: a later tap answers nothing.
        answers[0].reset();
        popup_->confirmButton->onClick().Invoke();
        loop_.RunFor(1.0);
        EXPECT_FALSE(answers[0].has_value());
    }
}

TEST_F(ConfirmPopupTest, ANewQuestionAnswersTheOpenOneNoAndOnlyItsOwnCallbackAfter) {
    std::vector<std::optional<bool>> answers;
    Ask(answers);
    Ask(answers);
    // No frame has run since the second Ask, so the first question's false must come from within
    // that call.
    EXPECT_EQ(answers[0], std::optional<bool>(false));
    EXPECT_TRUE(popup_->gameObject().activeSelf());
    popup_->confirmButton->onClick().Invoke();
    loop_.RunFor(1.0);
    EXPECT_EQ(answers[0], std::optional<bool>(false));
    EXPECT_EQ(answers[1], std::optional<bool>(true));
}

}  // namespace
}  // namespace hw::ui
