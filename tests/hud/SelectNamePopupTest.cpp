/*
 * Tests the name popup from the offered name to the confirmed one, including the case where there
 * are no names to offer. The fixture wires up the input field and two buttons and hands the popup
 * a names container that is still unfilled. Tests that need names call Setup() on that same
 * container first; the last one leaves it out to reach the early close.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "core/utils/NicknameSanitizer.h"
#include "hud/SelectNamePopup.h"
#include "people/household/PeopleNamesContainer.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "tests/support/PopupTestTools.h"
#include "ui/popups/PopupManager.h"

namespace hw::hud {
namespace {

using people::GenderType;

// The name popup on the popup stack, with the game's name lists or none.
class SelectNamePopupTest : public ::testing::Test {
  protected:
    SelectNamePopupTest() {
        popups_ = &platform::GameObject::Create("Popups").AddComponent<ui::PopupManager>();
        popup_ = hw::testing::AddScenePopup<SelectNamePopup>(*popups_, "SelectNamePopup");
        auto& field = platform::UiFactory::CreateNode("Name", &popup_->transform());
        popup_->nameInputField = &field.gameObject().AddComponent<platform::InputField>();
        // The input field needs its own text component, created as a child of the field's node.
        popup_->nameInputField->SetTextComponent(
            &platform::UiFactory::CreateNode("Text", &field).gameObject().AddComponent<platform::Text>());
        popup_->confirmButton = &Button("Ok");
        popup_->refreshNameButton = &Button("Refresh");
        // The popup is given its names before the manager is constructed, so it is ready by the
        // time a test shows it.
        popup_->Construct(names_, nullptr, nullptr);
        popups_->Construct(nullptr);
    }

    // Inside this class the plain word Button means this method, which is why the component type
    // is written with its namespace.
    platform::Button& Button(const char* name) {
        return platform::UiFactory::CreateNode(name, &popup_->transform())
            .gameObject()
            .AddComponent<platform::Button>();
    }
    // Splits at the first space: "Ada Lovelace" gives "Ada", looked up in the list for the gender,
    // and "Lovelace", looked up among the surnames. A name without a space is rejected. A surname
    // may contain further spaces, but a listed first name with a space would not be recognised.
    bool IsListedName(const std::string& name, GenderType gender) const {
        const auto space = name.find(' ');
        if (space == std::string::npos) return false;
        const auto& data = names_->Names();
        const auto& firsts = gender == GenderType::Female ? data.femaleNames : data.maleNames;
        const std::string first = name.substr(0, space);
        const std::string surname = name.substr(space + 1);
        return std::find(firsts.begin(), firsts.end(), first) != firsts.end() &&
               std::find(data.surnames.begin(), data.surnames.end(), surname) != data.surnames.end();
    }

    platform::FrameLoop loop_;
    std::shared_ptr<people::PeopleNamesContainer> names_ = std::make_shared<people::PeopleNamesContainer>();
    ui::PopupManager* popups_ = nullptr;
    SelectNamePopup* popup_ = nullptr;
};

TEST_F(SelectNamePopupTest, ItOffersARandomNameOfTheGenderAndConfirmsItSanitised) {
    names_->Setup();
    // Stops the test here if the lists did not load, since a missing name further down would then
    // say nothing about the popup.
    ASSERT_FALSE(names_->Names().femaleNames.empty());
    popups_->ShowPopup(popup_);
    popup_->Initialize(GenderType::Female);
    EXPECT_TRUE(IsListedName(popup_->nameInputField->text(), GenderType::Female))
        << popup_->nameInputField->text();

    popup_->nameInputField->SetText("  Ada   Lovelace ");
    popup_->confirmButton->onClick().Invoke();
    // The expected value comes from the sanitizer itself, so this test checks that the popup
    // applies it and does not pin down its rules.
    EXPECT_EQ(popup_->InputName(), core::NicknameSanitizer::Sanitize("  Ada   Lovelace "));
}

TEST_F(SelectNamePopupTest, ConfirmingAnEmptyFieldTakesARandomName) {
    names_->Setup();
    popups_->ShowPopup(popup_);
    popup_->Initialize(GenderType::Male);
    // Wipes the name that Initialize offered, so the confirmed one has to be picked anew.
    popup_->nameInputField->SetText("");
    popup_->confirmButton->onClick().Invoke();
    EXPECT_TRUE(IsListedName(popup_->InputName(), GenderType::Male)) << popup_->InputName();
    // The picked name is also written back to the field, so what the player sees matches what was
    // confirmed.
    EXPECT_EQ(popup_->nameInputField->text(), popup_->InputName());
}

TEST_F(SelectNamePopupTest, WithoutNamesItSaysSoAndCloses) {
    // The capture starts before Initialize, so the message is caught whether it is logged there or
    // on showing.
    platform::ScopedLogCapture log;
    popup_->Initialize(GenderType::Male);
    bool closed = false;
    popups_->ShowPopup(popup_, nullptr);
    // Subscribed after ShowPopup and still notified, so the close must come in a later frame and
    // not inside the call that shows the popup.
    popup_->SubscribeOnClose([&] { closed = true; });
    loop_.RunFrames(3);
    EXPECT_TRUE(closed);
    EXPECT_EQ(popups_->CurrentPopup(), nullptr);
    // The gender is logged as a number; GenderType::Male appears as 0.
    EXPECT_TRUE(log.ContainsExactly("[SelectNamePopup] No names to offer for gender 0; the popup closes"));
    // No name was confirmed, so the caller reads an empty one.
    EXPECT_EQ(popup_->InputName(), "");
}

}  // namespace
}  // namespace hw::hud
