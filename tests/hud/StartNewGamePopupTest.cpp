/*
 * Shows the welcome popup through the popup manager and checks its two outcomes. With a person and
 * texts in place it greets the first person by name and leaves when its close button is clicked;
 * with either missing it logs the reason and closes by itself. The fixture hands the popup an
 * empty family store, which a test fills before showing it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/house/HouseIndexContainer.h"
#include "hud/StartNewGamePopup.h"
#include "people/records/AllPeopleDataContainer.h"
#include "people/records/AllPersonData.h"
#include "people/records/PersonMainData.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "tests/support/PopupTestTools.h"
#include "ui/popups/PopupManager.h"

namespace hw::hud {
namespace {

// The welcome popup on the popup stack, over a family store the test fills.
class StartNewGamePopupTest : public ::testing::Test {
  protected:
    StartNewGamePopupTest() {
        platform::Preferences::SetCurrent(platform::Preferences::CreateInMemory());
        // The house index is static state, reset here and again in the destructor. The expected
        // log line names house 0, which rests on this reset.
        core::HouseIndexContainer::ResetForTests();
        popups_ = &platform::GameObject::Create("Popups").AddComponent<ui::PopupManager>();
        popup_ = hw::testing::AddScenePopup<StartNewGamePopup>(*popups_, "StartNewGamePopup");
        popup_->label = &platform::UiFactory::CreateNode("Label", &popup_->transform())
                             .gameObject()
                             .AddComponent<platform::Text>();
        popup_->closeButtons = {&platform::UiFactory::CreateNode("Close", &popup_->transform())
                                     .gameObject()
                                     .AddComponent<platform::Button>()};
        // The popup shares the store that AddPerson fills later, so people added after Construct
        // are still found when it opens.
        popup_->Construct(people_, nullptr);
        popups_->Construct(nullptr);
    }
    ~StartNewGamePopupTest() override {
        core::HouseIndexContainer::ResetForTests();
        platform::Preferences::SetCurrent(nullptr);
    }

    // The order of calls matters: whoever is added first is the one greeted.
    void AddPerson(const char* name) {
        auto person = std::make_shared<people::AllPersonData>(people::PersonSetupData{});
        person->personMainData->name = name;
        people_->AddNewPerson(person);
    }

    platform::FrameLoop loop_;
    std::shared_ptr<people::AllPeopleDataContainer> people_ =
        std::make_shared<people::AllPeopleDataContainer>();
    ui::PopupManager* popups_ = nullptr;
    StartNewGamePopup* popup_ = nullptr;
};

TEST_F(StartNewGamePopupTest, WelcomesTheFirstPersonWithTheTextOfTheHouse) {
    AddPerson("Ann");
    AddPerson("Bob");
    popup_->localizedDescriptions = {platform::LocalizedString("UITable", "new_house_text")};
    popup_->localizedHeaders = {platform::LocalizedString("UITable", "new_house_title")};
    popups_->ShowPopup<StartNewGamePopup>();
    // No frame has run yet, so the text must be set by the time ShowPopup returns.
    EXPECT_EQ(popup_->label->text(), "Welcome home, Ann!");
    loop_.RunFor(1.0);
    EXPECT_TRUE(popup_->closeButtons[0]->interactable());
    popup_->closeButtons[0]->onClick().Invoke();
    loop_.RunFor(1.0);
    EXPECT_FALSE(popup_->gameObject().activeSelf());
    EXPECT_FALSE(popups_->HasActivePopup().Value());
}

// One way to have nothing to welcome. The flags texts and person say what the test supplies, and
// why is the reason expected in the log; each row leaves out exactly one of the two.
struct EmptyCase {
    const char* name;
    bool texts;
    bool person;
    const char* why;
};

class StartNewGamePopupEmptyTest : public StartNewGamePopupTest,
                                   public ::testing::WithParamInterface<EmptyCase> {};

TEST_P(StartNewGamePopupEmptyTest, LogsAndClosesSoTheGameGoesOn) {
    if (GetParam().person) AddPerson("Ann");
    if (GetParam().texts) {
        popup_->localizedDescriptions = {platform::LocalizedString("UITable", "new_house_text")};
        popup_->localizedHeaders = {platform::LocalizedString("UITable", "new_house_title")};
    }
    // The capture and the close handler are in place before ShowPopup, since the popup may log and
    // close within that call.
    platform::ScopedLogCapture log;
    int closes = 0;
    popup_->SubscribeOnClose([&closes] { ++closes; });
    popups_->ShowPopup<StartNewGamePopup>();
    loop_.RunFrames(3);
    EXPECT_TRUE(log.ContainsExactly(std::string("[StartNewGamePopup] Nothing to welcome in house 0: ") +
                                    GetParam().why + "; the popup closes"));
    // The popup must report its close once, neither skipping it nor repeating it, even though
    // nobody pressed a button.
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(popup_->gameObject().activeSelf());
    EXPECT_FALSE(popups_->HasActivePopup().Value()) << "the stack is free again";
}

// The last argument turns the row name into the test name, so names must keep to letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Empty, StartNewGamePopupEmptyTest,
                         ::testing::Values(EmptyCase{"NoTexts", false, true,
                                                     "no header or text for the houses"},
                                           EmptyCase{"NoOne", true, false, "no one is in the family"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hw::hud
