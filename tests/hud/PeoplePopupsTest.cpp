/*
 * Drives two popups through a PopupManager and a hand-stepped FrameLoop, checking their state
 * right after a call and again once their animations have had time to run. The gender fixture
 * builds the popup's nodes in code and constructs the manager last; GenderChoiceTest inherits that
 * setup and runs one scenario for both genders. The person data test builds its own scene and
 * follows its close button. Time moves when a test calls RunFor, so a check placed before such a
 * call sees what the popup did at once.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "hud/PersonDataPopup.h"
#include "hud/SelectGenderPopup.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/UiFactory.h"
#include "tests/support/PopupTestTools.h"
#include "ui/popups/PopupManager.h"
#include "ui/views/PersonPreviewView.h"

namespace hw::hud {
namespace {

using people::GenderType;
using platform::Vector3;

// The gender choice on the popup stack: each side a canvas group holding its button.
class SelectGenderPopupTest : public ::testing::Test {
  protected:
    SelectGenderPopupTest() {
        popups_ = &platform::GameObject::Create("Popups").AddComponent<ui::PopupManager>();
        // The popup has to exist before its sides, because Side() parents each new node to the
        // popup's transform.
        popup_ = hw::testing::AddScenePopup<SelectGenderPopup>(*popups_, "SelectGenderPopup");
        // Male is created before Female, which puts the female side later among the siblings. The
        // drawing order check in the choice test starts from that order.
        popup_->maleRoot = &Side("Male");
        popup_->femaleRoot = &Side("Female");
        popup_->genderMaleButton = &SideButton(*popup_->maleRoot);
        popup_->genderFemaleButton = &SideButton(*popup_->femaleRoot);
        popups_->Construct(nullptr);
    }

    platform::CanvasGroup& Side(const char* name) {
        return platform::UiFactory::CreateNode(name, &popup_->transform())
            .gameObject()
            .AddComponent<platform::CanvasGroup>();
    }
    // The button is a child of the canvas group, so a side can fade through the group's alpha
    // while its button moves by its own local position. The tests read the two separately.
    static platform::Button& SideButton(platform::CanvasGroup& side) {
        return platform::UiFactory::CreateNode("Button", &side.transform())
            .gameObject()
            .AddComponent<platform::Button>();
    }
    // Positions are compared with a tolerance of 0.01, since an animated float need not land
    // exactly on its target. The y value must stay near 0, so a vertical drift fails too.
    bool SameXY(const platform::Transform& t, float x) const {
        return std::abs(t.localPosition().x - x) < 0.01f && std::abs(t.localPosition().y) < 0.01f;
    }

    // Being the first member, the loop exists before the constructor body creates any object, and
    // it is destroyed after the other members.
    platform::FrameLoop loop_;
    ui::PopupManager* popups_ = nullptr;
    SelectGenderPopup* popup_ = nullptr;
};

TEST_F(SelectGenderPopupTest, TheSidesComeInFromTheEdgesAndFadeIn) {
    popups_->ShowPopup(popup_);
    // No frame has run yet, so the hidden start pose must be set inside ShowPopup itself.
    // Otherwise the sides would flash at their final place for a moment.
    EXPECT_EQ(popup_->maleRoot->alpha(), 0.0f);
    EXPECT_TRUE(SameXY(popup_->genderMaleButton->transform(), -500));
    EXPECT_TRUE(SameXY(popup_->genderFemaleButton->transform(), 500));
    // The buttons already take taps while they are still coming in.
    EXPECT_TRUE(popup_->genderMaleButton->interactable());
    loop_.RunFor(1.5);
    // The alpha is compared exactly, so the fade has to finish on 1 and not merely come close to
    // it.
    EXPECT_EQ(popup_->maleRoot->alpha(), 1.0f);
    EXPECT_EQ(popup_->femaleRoot->alpha(), 1.0f);
    EXPECT_TRUE(SameXY(popup_->genderMaleButton->transform(), 0));
    EXPECT_TRUE(SameXY(popup_->genderFemaleButton->transform(), 0));
}

struct ChoiceCase {
    const char* name;
    GenderType gender;
};

class GenderChoiceTest : public SelectGenderPopupTest, public ::testing::WithParamInterface<ChoiceCase> {};

// Runs once per gender. Selection and locking are checked before any frame, the crossing pose
// after 0.4 seconds, and the close after a further 1.5.
TEST_P(GenderChoiceTest, TheChosenSideStaysTheOtherFadesAndThePopupCloses) {
    const GenderType gender = GetParam().gender;
    popups_->ShowPopup(popup_);
    // Lets the entry finish, so both buttons rest at x = 0 before the choice moves them.
    loop_.RunFor(1.5);
    bool closed = false;
    popup_->SubscribeOnClose([&] { closed = true; });
    (gender == GenderType::Male ? popup_->genderMaleButton : popup_->genderFemaleButton)->onClick().Invoke();
    EXPECT_EQ(popup_->SelectedGenderType(), gender);
    // Both buttons lock in the same call as the choice, so a second tap cannot change it while the
    // popup is leaving.
    EXPECT_FALSE(popup_->genderMaleButton->interactable());
    EXPECT_FALSE(popup_->genderFemaleButton->interactable());
    loop_.RunFor(0.4);
    // The buttons cross the middle: male goes from 0 to 175 and female from 0 to -175. These
    // targets are the same for both choices; the gender decides which side fades and which is
    // drawn on top.
    EXPECT_TRUE(SameXY(popup_->genderMaleButton->transform(), 175));
    EXPECT_TRUE(SameXY(popup_->genderFemaleButton->transform(), -175));
    platform::CanvasGroup* chosen = gender == GenderType::Male ? popup_->maleRoot : popup_->femaleRoot;
    platform::CanvasGroup* other = gender == GenderType::Male ? popup_->femaleRoot : popup_->maleRoot;
    EXPECT_EQ(chosen->alpha(), 1.0f);
    EXPECT_EQ(other->alpha(), 0.0f);
    // The male side is drawn over the female one once chosen; a female choice keeps the order.
    EXPECT_EQ(popup_->femaleRoot->transform().GetSiblingIndex() == 0, gender == GenderType::Male);
    loop_.RunFor(1.5);
    EXPECT_TRUE(closed);
}

INSTANTIATE_TEST_SUITE_P(Genders, GenderChoiceTest,
                         ::testing::Values(ChoiceCase{"Male", GenderType::Male},
                                           ChoiceCase{"Female", GenderType::Female}),
                         [](const ::testing::TestParamInfo<ChoiceCase>& info) {
                             // The name becomes the suffix of the test's name, so it must be
                             // unique within the suite and made of letters, digits or underscores.
                             return std::string(info.param.name);
                         });

TEST(PersonDataPopupTest, CloseTakesThePortraitAwayThenThePopup) {
    platform::FrameLoop loop;
    auto& popups = platform::GameObject::Create("Popups").AddComponent<ui::PopupManager>();
    auto* popup = hw::testing::AddScenePopup<PersonDataPopup>(popups, "PersonDataPopup");
    popup->closeButton = &platform::UiFactory::CreateNode("Close", &popup->transform())
                              .gameObject()
                              .AddComponent<platform::Button>();
    popup->personPreviewView = &platform::UiFactory::CreateNode("Preview", &popup->transform())
                                    .gameObject()
                                    .AddComponent<ui::PersonPreviewView>();
    // The manager gets no popup service here, so the popup under test comes from its scene list.
    popups.Construct(nullptr);
    popups.ShowPopup(popup);
    loop.RunFor(1.0);
    popup->closeButton->onClick().Invoke();
    // One second covers both steps of the close. Afterwards the preview object is inactive and the
    // manager has no current popup.
    loop.RunFor(1.0);
    EXPECT_FALSE(popup->personPreviewView->gameObject().activeSelf());
    EXPECT_EQ(popups.CurrentPopup(), nullptr);
}

}  // namespace
}  // namespace hw::hud
