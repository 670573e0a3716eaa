/*
 * Plays through a new person's set-up by pressing the popup's buttons and typing in its name
 * field, then checks the views, the person's stored record and the name handed to the closing
 * callback. The fixture builds the scene by hand, so a test calls `Open` with a person's id and a
 * callback, moves on with `Save` or `Finish`, and reads the outcome from the popup or through
 * `Main`. Two steps share one save button: the first press leaves the page with name and looks,
 * the next asks the closing question. Effects that take time show only after `loop_` has run,
 * while checks made straight after a press cover what must happen at once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "hud/customization/ColorView.h"
#include "hud/customization/CustomizationTabSelectionView.h"
#include "hud/customization/PersonCustomizationPopup.h"
#include "hud/customization/PersonCustomizePreviewView.h"
#include "hud/customization/PersonCustomizeSelectSlotView.h"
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
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LocalizedString.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "tests/support/PopupTestTools.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/popups/PopupManager.h"
#include "ui/views/ToolTipBuilder.h"
#include "ui/views/UIToolTipView.h"

namespace hw::hud {
namespace {

using people::GenderType;

// The customisation popup on the popup stack with the new person's page (name field, gender switch, three
// skins), the clothes tabs and group list, the save button, the closing question, the names of
// content/people/names.json and two new people in the store.
class NewPersonSetupTest : public ::testing::Test {
  protected:
    // The members are already constructed when this body starts, so the in-memory preferences come
    // after their constructors but ahead of the set-up calls below. Parents are made before
    // children throughout: `Button` hangs its nodes under `view_` and `Tab` under `popup_`, so
    // both pointers must be set before those helpers are called.
    NewPersonSetupTest() {
        platform::Preferences::SetCurrent(platform::Preferences::CreateInMemory());
        names_.Setup();
        // The tests reach these two records as ids 1 and 2, which lets one test open the set-up
        // for a second person while the first is still in it.
        for (int i = 0; i < 2; ++i)
            people_->AddNewPerson(std::make_shared<people::AllPersonData>(people::PersonSetupData{}));
        popups_ = &platform::GameObject::Create("Popups").AddComponent<ui::PopupManager>();
        popup_ = hw::testing::AddScenePopup<PersonCustomizationPopup>(*popups_, "PersonCustomizationPopup");
        confirm_ = hw::testing::AddScenePopup<ui::ConfirmPopup>(*popups_, "ConfirmPopup");
        popups_->Construct(nullptr);
        confirm_->confirmButton = &Node("Confirm", confirm_->transform()).AddComponent<platform::Button>();
        confirm_->refuseButton = &Node("Refuse", confirm_->transform()).AddComponent<platform::Button>();

        view_ = &Node("Setup", popup_->transform()).AddComponent<PersonCustomizeSetupView>();
        popup_->personCustomizeSetupView = view_;
        view_->nameInputField = &Node("Name", view_->transform()).AddComponent<platform::InputField>();
        view_->genderToggleButton = &Button("Gender");
        view_->refreshNameButton = &Button("RefreshName");
        view_->randomSetClothButton = &Button("RandomSkin");
        // The order of the swatches is the skin index: a swatch pushed third is the one expected
        // to be marked when `SkinIndex()` is 2. Button, root and check mark all sit on one node
        // here, which is enough for taps and for reading the mark's colour.
        for (int i = 0; i < 3; ++i) {
            platform::Button& button = Button("Skin" + std::to_string(i));
            auto& swatch = button.gameObject().AddComponent<hud::ColorView>();
            swatch.Button = &button;
            swatch.Root = dynamic_cast<platform::RectTransform*>(&button.transform());
            swatch.checkMark = &button.gameObject().AddComponent<platform::Image>();
            view_->skinColorViews.push_back(&swatch);
        }
        // The save button is a child of this panel, so hiding the panel takes the button off the
        // screen with it. A test can still invoke the button's click directly, whether or not it
        // is shown.
        popup_->saveSetupPersonView = &Node("SavePanel", popup_->transform());
        popup_->saveButton = &Node("Save", *popup_->saveSetupPersonView).AddComponent<platform::Button>();
        popup_->personPreviewView =
            &Node("Preview", popup_->transform()).AddComponent<PersonCustomizePreviewView>();
        popup_->personSelectSlotView =
            &Node("Groups", popup_->transform()).AddComponent<PersonCustomizeSelectSlotView>();
        popup_->setupPersonTabView = &Tab("DnaTab");
        popup_->selectInventoryTabView = &Tab("InventoryTab");
        popup_->selectBuyClothTabView = &Tab("ShopTab");
        popup_->CloseButton = &Node("Close", popup_->transform()).AddComponent<platform::Button>();
    }
    // The body of a destructor runs before the members are destroyed, so the members go after the
    // current preferences have been reset. The next test's fixture installs a fresh in-memory set,
    // and nothing stored here carries over.
    ~NewPersonSetupTest() override { platform::Preferences::SetCurrent(nullptr); }

    static platform::GameObject& Node(const std::string& name, platform::Transform& parent) {
        return platform::UiFactory::CreateNode(name, &parent).gameObject();
    }
    // Lets a node be nested under another that is held as a game object, as the save button is
    // under its panel.
    static platform::GameObject& Node(const std::string& name, platform::GameObject& parent) {
        return Node(name, parent.transform());
    }
    platform::Button& Button(const std::string& name) {
        return Node(name, view_->transform()).AddComponent<platform::Button>();
    }
    // Gives the tab its own button and separate nodes for icon and lock, since the tests both
    // press the tab and ask whether it is locked.
    CustomizationTabSelectionView& Tab(const std::string& name) {
        platform::GameObject& node = Node(name, popup_->transform());
        auto& tab = node.AddComponent<CustomizationTabSelectionView>();
        tab.Button = &node.AddComponent<platform::Button>();
        tab.iconImage = &Node("Icon", node);
        tab.iconLockedView = &Node("Lock", node);
        return tab;
    }
    // Goes to the store on each call and returns a reference into the record, so a check made
    // after a tap sees what the tap wrote. The id must belong to a stored person, as the pointers
    // are followed without a check.
    const people::PersonMainData& Main(int id) const {
        return *people_->GetPersonDataContainer(id)->AllPersonData()->personMainData;
    }
    std::string Name() const { return view_->nameInputField->text(); }
    // One press is one step, and what it does depends on where the set-up stands. The second of
    // frames lets whatever the press started play out before the caller looks at the result.
    void Save() {
        popup_->saveButton->onClick().Invoke();
        loop_.RunFor(1.0);
    }
    // Past the page, then the clothes, and yes to the last question.
    void Finish() {
        Save();
        Save();
        confirm_->confirmButton->onClick().Invoke();
        loop_.RunFor(1.0);
    }

    // Declared first, so it is constructed before the other members and destroyed after them.
    platform::FrameLoop loop_;
    platform::ScopedLogCapture log_;
    people::PeopleNamesContainer names_;
    std::shared_ptr<people::AllPeopleDataContainer> people_ =
        std::make_shared<people::AllPeopleDataContainer>();
    // The pointers from here down refer to components living on scene nodes; the fixture does not
    // own them and must not delete them.
    ui::PopupManager* popups_ = nullptr;
    PersonCustomizationPopup* popup_ = nullptr;
    ui::ConfirmPopup* confirm_ = nullptr;
    PersonCustomizeSetupView* view_ = nullptr;
};

TEST_F(NewPersonSetupTest, TheSameSeedProposesTheSameNameAndLooks) {
    std::vector<std::string> proposed;
    for (int run = 0; run < 2; ++run) {
        // Seeding again inside the loop, ahead of `Open`, gives both runs the same sequence of
        // draws, including those made while opening. Seeding once before the loop would let the
        // second run continue the sequence where the first stopped.
        platform::Random::InitState(7);
        // Run 0 opens person 1 and run 1 opens person 2, so equal proposals cannot come from
        // reading the same person's record twice.
        popup_->Open(1 + run, [](const std::string&) {});
        view_->randomSetClothButton->onClick().Invoke();
        proposed.push_back(Name() + " skin " + std::to_string(view_->SkinIndex()));
        // No save has been pressed yet: the random skin is written to the person's record by the
        // tap itself.
        EXPECT_EQ(Main(1 + run).skinIndex, view_->SkinIndex());
    }
    EXPECT_EQ(proposed[0], proposed[1]);
    EXPECT_NE(Name().find(' '), std::string::npos);  // a first name and a surname
}

// The person's skin swatch is the marked one: at once on opening, and with the swatches' animation after a
// tap on another, whose mark the one left behind gives up.
// A new person's set-up has the shorter content and the group list's bottom edge lifted by the set-up's
// offset; the household's dressing has the default height and the bottom edge where it was authored.
TEST_F(NewPersonSetupTest, TheContentIsShorterAndTheListLiftedWhileANewPersonIsSetUp) {
    popup_->contentRectTransform = &platform::UiFactory::CreateNode("Body", &popup_->transform());
    // The heights are expected unchanged in the body's `sizeDelta().y`, so -300 is the shorter
    // content and -100 the taller.
    popup_->setupContentHeight = -300;
    popup_->defaultContentHeight = -100;
    popup_->setupBottomOffset = 120;
    auto* list = dynamic_cast<platform::RectTransform*>(&popup_->personSelectSlotView->transform());
    ASSERT_NE(list, nullptr);
    // The authored bottom edge has to be in place before the first `Open`, since it is the value
    // the popup must come back to. Lifted by the offset of 120, -40 becomes 80.
    list->SetOffsetMin({list->offsetMin().x, -40});
    const float top = list->offsetMax().y;

    popup_->Open(1, [](const std::string&) {});
    EXPECT_EQ(popup_->contentRectTransform->sizeDelta(), platform::Vector2(0, -300));
    EXPECT_FLOAT_EQ(list->offsetMin().y, 80);
    EXPECT_FLOAT_EQ(list->offsetMax().y, top) << "only the bottom edge moves";
    // Opens again while the list is already lifted. Adding the offset to the current edge instead
    // of the authored one would give 80 + 120 = 200.
    popup_->Open(2, [](const std::string&) {});
    EXPECT_FLOAT_EQ(list->offsetMin().y, 80) << "lifted once, not twice";

    popup_->Setup(1, false);  // nobody of the household to dress here: laid out, then hidden
    EXPECT_EQ(popup_->contentRectTransform->sizeDelta(), platform::Vector2(0, -100));
    EXPECT_FLOAT_EQ(list->offsetMin().y, -40);
}

// The help is the popup's own tooltip, laid over everything of the popup (the game screen's would lie
// under it), and hides again after its time.
TEST_F(NewPersonSetupTest, TheHelpShowsInThePopupsOwnTooltipOverIt) {
    popup_->helpButton = &Node("Help", popup_->transform()).AddComponent<platform::Button>();
    popup_->helpButtonToolTipOffset =
        &platform::UiFactory::CreateNode("HelpTooltip", &popup_->helpButton->transform());
    popup_->helpToolTip = &ui::BuildToolTip(*dynamic_cast<platform::RectTransform*>(&popup_->transform()));
    popup_->helpCreatePersonLocalizedString =
        platform::LocalizedString("ClothesTable", "customize_help_create");
    // Added after the tooltip was built, so being the last child cannot be a mere result of the
    // building order. Later siblings are drawn over earlier ones, so the tooltip has to be moved
    // behind this node in the child list to lie on top.
    Node("LaterContent", popup_->transform());
    popup_->Open(1, [](const std::string&) {});
    // Half a second without a press shows that opening the popup does not bring up the help by
    // itself.
    loop_.RunFor(0.5);
    platform::GameObject& tooltip = popup_->helpToolTip->gameObject();
    EXPECT_FALSE(tooltip.activeInHierarchy());
    popup_->helpButton->onClick().Invoke();
    loop_.RunFrames(2);
    EXPECT_TRUE(tooltip.activeInHierarchy());
    const platform::Transform& root = popup_->transform();
    EXPECT_EQ(tooltip.transform().parent(), &root);
    EXPECT_EQ(root.GetChild(root.childCount() - 1), &tooltip.transform()) << "over the popup's content";
    // The time comes from the popup's own field, so a changed duration needs no change here; the
    // extra second leaves room for the hiding to finish.
    loop_.RunFor(popup_->helpTooltipDuration + 1.0f);
    EXPECT_FALSE(tooltip.activeInHierarchy());
}

// The test takes whichever skin the popup opens with from `SkinIndex()` and does not rely on a
// particular one. The first round of checks runs before any frame of the loop, so the right mark
// must be there on opening without waiting for an animation.
TEST_F(NewPersonSetupTest, TheChosenSkinSwatchIsMarked) {
    popup_->Open(1, [](const std::string&) {});
    const std::vector<ColorView*>& swatches = view_->skinColorViews;
    for (std::size_t i = 0; i < swatches.size(); ++i)
        EXPECT_EQ(swatches[i]->IsActiveView(), static_cast<int>(i) == view_->SkinIndex()) << i;
    // Picks a swatch that is surely not the current one: from skin 2 it goes to 1, from skin 0 or
    // 1 it goes to 2.
    const std::size_t other = view_->SkinIndex() == 2 ? 1 : 2;
    swatches[other]->Button->onClick().Invoke();
    loop_.RunFor(0.5);
    EXPECT_EQ(view_->SkinIndex(), static_cast<int>(other));
    for (std::size_t i = 0; i < swatches.size(); ++i) {
        EXPECT_EQ(swatches[i]->IsActiveView(), i == other) << i;
        // Checks the end of the animation as well as the flag: the tapped swatch's mark must be
        // fully opaque and the others fully transparent.
        EXPECT_FLOAT_EQ(swatches[i]->checkMark->color().a, i == other ? 1.0f : 0.0f) << i;
    }
}

TEST_F(NewPersonSetupTest, TheGenderSwitchChangesTheRecordAndDrawsANameOfTheGender) {
    popup_->Open(1, [](const std::string&) {});
    EXPECT_EQ(Main(1).genderType, GenderType::Female);
    // A new record starts as female, so a single press must give male in the view, the record and
    // the preview alike, with no save in between.
    view_->genderToggleButton->onClick().Invoke();
    EXPECT_EQ(view_->GenderType(), GenderType::Male);
    EXPECT_EQ(Main(1).genderType, GenderType::Male);
    EXPECT_EQ(popup_->personPreviewView->GenderType(), GenderType::Male);
    // The first name is the text before the first space, so "Ben Reed" gives "Ben". With no space,
    // `find` returns `npos` and the whole text is taken. The draw is not seeded here, so the test
    // asks only that the name is in the male list.
    const std::string first = Name().substr(0, Name().find(' '));
    const auto& males = names_.Names().maleNames;
    EXPECT_NE(std::find(males.begin(), males.end(), first), males.end()) << first;
}

// The page comes first: the clothes tab is locked and takes no tap, the close button is hidden, and only
// the save step moves on; then the clothes, whose save asks the last question.
TEST_F(NewPersonSetupTest, TheClothesWaitForThePageAndTheQuestionEndsTheSetUp) {
    bool closed = false;
    popup_->Open(1, [&](const std::string&) { closed = true; });
    EXPECT_TRUE(popup_->gameObject().activeSelf());
    EXPECT_EQ(popup_->CurrentView(), PersonCustomizationViewType::DNA);
    EXPECT_TRUE(popup_->selectInventoryTabView->IsLocked());
    EXPECT_FALSE(popup_->selectBuyClothTabView->gameObject().activeSelf());
    EXPECT_FALSE(popup_->CloseButton->gameObject().activeSelf());
    // The click is invoked directly on the locked tab, so the popup itself has to ignore it; a
    // lock that was only drawn would let the view change.
    popup_->selectInventoryTabView->Button->onClick().Invoke();
    EXPECT_EQ(popup_->CurrentView(), PersonCustomizationViewType::DNA);

    Save();
    EXPECT_EQ(popup_->CurrentView(), PersonCustomizationViewType::Customization);
    EXPECT_FALSE(popup_->selectInventoryTabView->IsLocked());
    EXPECT_FALSE(view_->gameObject().activeSelf());
    Save();
    EXPECT_TRUE(confirm_->gameObject().activeSelf());
    // Refusing must leave everything as it was: the callback has not run and the popup stays open
    // at the clothes, ready for another save.
    confirm_->refuseButton->onClick().Invoke();
    loop_.RunFor(1.0);
    EXPECT_FALSE(closed);
    EXPECT_TRUE(popup_->gameObject().activeSelf());
    Save();  // the save button still asks
    confirm_->confirmButton->onClick().Invoke();
    loop_.RunFor(1.0);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(popup_->gameObject().activeSelf());
    EXPECT_FALSE(popup_->saveSetupPersonView->activeSelf());
}

TEST_F(NewPersonSetupTest, ATypedNameIsKeptAsTypedAndAnEmptyOneIsDrawn) {
    std::string stored;
    popup_->Open(1, [&](const std::string& name) { stored = name; });
    // The kept part counts as "Zoë" 3, space 4, "<b>" 7, "/=\" 10, space 11, "Quinn" 16, hyphen
    // 17, "Marsh" 22, hyphen 23, "L" 24. In UTF-8 the "ë" takes two bytes, so a limit counted in
    // bytes would stop one character earlier, at the hyphen.
    view_->nameInputField->SetText("Zoë <b>/=\\ Quinn-Marsh-Lowe-Norris");
    Finish();
    EXPECT_EQ(stored, "Zoë <b>/=\\ Quinn-Marsh-L");  // 24 characters, nothing escaped

    popup_->Open(2, [&](const std::string& name) { stored = name; });
    view_->nameInputField->SetText("");
    Finish();
    EXPECT_FALSE(stored.empty());
}

TEST_F(NewPersonSetupTest, ASecondSetUpWhileOneIsOpenLeavesNoOneWaiting) {
    // One slot for each callback shows which of the two ran and with what name. The lambdas hold
    // the vector by reference, so it must outlive both set-ups.
    std::vector<std::string> names(2);
    popup_->Open(1, [&](const std::string& name) { names[0] = name; });
    view_->nameInputField->SetText("Ann Reed");
    Save();  // the first is being dressed: the save button asks the last question
    // The check on the first name follows with no frame in between, so `Open` itself has to finish
    // the earlier set-up and run its callback before it starts the next one.
    popup_->Open(2, [&](const std::string& name) { names[1] = name; });
    EXPECT_EQ(names[0], "Ann Reed");  // the first event goes on with what was chosen
    EXPECT_TRUE(popup_->saveSetupPersonView->activeSelf());
    EXPECT_TRUE(popup_->IsSettingUp());
    // The first person had already reached the clothes; the second must still begin at the page,
    // not inherit that step.
    EXPECT_EQ(popup_->CurrentView(), PersonCustomizationViewType::DNA);

    view_->nameInputField->SetText("Ben Reed");
    Save();  // only the page's step: no question yet
    EXPECT_FALSE(confirm_->gameObject().activeSelf());
    EXPECT_EQ(popup_->CurrentView(), PersonCustomizationViewType::Customization);
    Save();
    confirm_->confirmButton->onClick().Invoke();
    loop_.RunFor(1.0);
    EXPECT_EQ(names[1], "Ben Reed");
    EXPECT_FALSE(popup_->IsSettingUp());
    EXPECT_FALSE(popups_->HasActivePopup().Value());
    // A second press finds nobody waiting and changes nothing.
    popup_->saveButton->onClick().Invoke();
    EXPECT_EQ(names[1], "Ben Reed");
}

}  // namespace
}  // namespace hw::hud
