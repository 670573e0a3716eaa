#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "hud/customization/NewPersonSetupPopup.h"
#include "hud/customization/PersonCustomizeSetupView.h"
#include "people/household/PeopleNamesContainer.h"
#include "people/records/AllPeopleDataContainer.h"
#include "people/records/AllPersonData.h"
#include "people/records/PersonMainData.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "platform/runtime/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/UiFactory.h"
#include "tests/support/PopupTestTools.h"
#include "ui/popups/PopupManager.h"

namespace hw::hud {
namespace {

using people::GenderType;

// The set-up popup on the popup stack with its page (name field, gender switch, three skins, the save
// step), the names of content/people/names.json and two new people in the store.
class NewPersonSetupTest : public ::testing::Test {
  protected:
    NewPersonSetupTest() {
        platform::Preferences::SetCurrent(platform::Preferences::CreateInMemory());
        names_.Setup();
        for (int i = 0; i < 2; ++i)
            people_->AddNewPerson(std::make_shared<people::AllPersonData>(people::PersonSetupData{}));
        popups_ = &platform::GameObject::Create("Popups").AddComponent<ui::PopupManager>();
        popup_ = hw::testing::AddScenePopup<NewPersonSetupPopup>(*popups_, "NewPersonSetupPopup");
        popups_->Construct(nullptr);
        view_ = &Node("Setup", popup_->transform()).AddComponent<PersonCustomizeSetupView>();
        popup_->setupView = view_;
        view_->nameInputField = &Node("Name", view_->transform()).AddComponent<platform::InputField>();
        view_->genderToggleButton = &Button("Gender");
        view_->refreshNameButton = &Button("RefreshName");
        view_->randomSetClothButton = &Button("RandomSkin");
        for (int i = 0; i < 3; ++i) view_->skinButtons.push_back(&Button("Skin" + std::to_string(i)));
        view_->saveSetupPersonView = &Node("SavePanel", view_->transform());
        view_->saveButton = &Node("Next", *view_->saveSetupPersonView).AddComponent<platform::Button>();
    }
    ~NewPersonSetupTest() override { platform::Preferences::SetCurrent(nullptr); }

    static platform::GameObject& Node(const std::string& name, platform::Transform& parent) {
        return platform::UiFactory::CreateNode(name, &parent).gameObject();
    }
    static platform::GameObject& Node(const std::string& name, platform::GameObject& parent) {
        return Node(name, parent.transform());
    }
    platform::Button& Button(const std::string& name) {
        return Node(name, view_->transform()).AddComponent<platform::Button>();
    }
    const people::PersonMainData& Main(int id) const {
        return *people_->GetPersonDataContainer(id)->AllPersonData()->personMainData;
    }
    std::string Name() const { return view_->nameInputField->text(); }

    platform::FrameLoop loop_;
    platform::ScopedLogCapture log_;
    people::PeopleNamesContainer names_;
    std::shared_ptr<people::AllPeopleDataContainer> people_ =
        std::make_shared<people::AllPeopleDataContainer>();
    ui::PopupManager* popups_ = nullptr;
    NewPersonSetupPopup* popup_ = nullptr;
    PersonCustomizeSetupView* view_ = nullptr;
};

TEST_F(NewPersonSetupTest, TheSameSeedProposesTheSameNameAndLooks) {
    std::vector<std::string> proposed;
    for (int run = 0; run < 2; ++run) {
        platform::Random::InitState(7);
        popup_->Open(1 + run, [](const std::string&) {});
        view_->randomSetClothButton->onClick().Invoke();
        proposed.push_back(Name() + " skin " + std::to_string(view_->SkinIndex()));
        EXPECT_EQ(Main(1 + run).skinIndex, view_->SkinIndex());
    }
    EXPECT_EQ(proposed[0], proposed[1]);
    EXPECT_NE(Name().find(' '), std::string::npos);  // a first name and a surname
}

TEST_F(NewPersonSetupTest, TheGenderSwitchChangesTheRecordAndDrawsANameOfTheGender) {
    popup_->Open(1, [](const std::string&) {});
    EXPECT_EQ(Main(1).genderType, GenderType::Female);
    view_->genderToggleButton->onClick().Invoke();
    EXPECT_EQ(view_->GenderType(), GenderType::Male);
    EXPECT_EQ(Main(1).genderType, GenderType::Male);
    const std::string first = Name().substr(0, Name().find(' '));
    const auto& males = names_.Names().maleNames;
    EXPECT_NE(std::find(males.begin(), males.end(), first), males.end()) << first;
}

TEST_F(NewPersonSetupTest, ATypedNameIsKeptAsTypedAndAnEmptyOneIsDrawn) {
    std::string stored;
    popup_->Open(1, [&](const std::string& name) { stored = name; });
    view_->nameInputField->SetText("Zoë <b>/=\\ Quinn-Marsh-Lowe-Norris");
    view_->saveButton->onClick().Invoke();
    EXPECT_EQ(stored, "Zoë <b>/=\\ Quinn-Marsh-L");  // 24 characters, nothing escaped

    popup_->Open(2, [&](const std::string& name) { stored = name; });
    view_->nameInputField->SetText("");
    view_->saveButton->onClick().Invoke();
    EXPECT_FALSE(stored.empty());
}

TEST_F(NewPersonSetupTest, ASecondSetUpWhileOneIsOpenLeavesNoOneWaiting) {
    std::vector<std::string> names(2);
    popup_->Open(1, [&](const std::string& name) { names[0] = name; });
    view_->nameInputField->SetText("Ann Reed");
    // The step to the next page was used up and hidden by the end of an earlier creation.
    view_->saveSetupPersonView->SetActive(false);
    popup_->Open(2, [&](const std::string& name) { names[1] = name; });
    EXPECT_EQ(names[0], "Ann Reed");  // the first event goes on with what was chosen
    EXPECT_TRUE(view_->saveSetupPersonView->activeSelf());
    EXPECT_TRUE(popup_->IsOpen());

    view_->nameInputField->SetText("Ben Reed");
    view_->saveButton->onClick().Invoke();
    EXPECT_EQ(names[1], "Ben Reed");
    EXPECT_FALSE(popup_->IsOpen());
    loop_.RunFor(1.0);
    EXPECT_FALSE(popups_->HasActivePopup().Value());
    // A second press finds nobody waiting and changes nothing.
    view_->saveButton->onClick().Invoke();
    EXPECT_EQ(names[1], "Ben Reed");
}

}  // namespace
}  // namespace hw::hud
