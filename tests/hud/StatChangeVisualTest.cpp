/*
 * Checks the cards that show a change of a stat, of money or of the trophy score for a person or
 * an object in the world. The fixture builds a canvas whose view root holds the cards, a popup
 * manager, a household and an event flag, and gives them to the controller under test. A test
 * calls one of the Show methods, runs frames, and then looks at the controller's CurrentView, at
 * the cards left under the view root, or at both. Popups and events hide a card by scale, while
 * its fade and its show time run on regardless.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "hud/StatChangeView.h"
#include "hud/StatChangeVisualController.h"
#include "people/household/HousePeopleContainer.h"
#include "people/person/Person.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedString.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "tests/support/FakeGraphActivity.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/PopupManager.h"
#include "ui/views/StatsSettings.h"
#include "ui/views/WorldToUIFollower.h"

namespace hw::hud {
namespace {

using core::StatType;
using platform::Color;
using platform::GameObject;
using ui::StatsSettings;

// Uses the aliasing constructor with an empty owner: the result points at the object but has no
// control block and deletes nothing. The object must therefore outlive every copy of the pointer.
template <class T>
std::shared_ptr<T> Borrow(T* object) {
    return std::shared_ptr<T>(std::shared_ptr<void>{}, object);
}

// Gives every sprite field a different string, so a failed comparison tells which field was used.
// Only three stats have an icon; Tickets is left out, and the last test depends on that.
std::shared_ptr<StatsSettings> CardLooks() {
    auto settings = std::make_shared<StatsSettings>();
    settings->statTypesToSprites = {{StatType::Health, "stats/health"},
                                    {StatType::Happiness, "stats/happiness"},
                                    {StatType::Intellect, "stats/intellect"}};
    settings->PositiveChangeColor = Color(0, 1, 0);
    settings->NegativeChangeColor = Color(1, 0, 0);
    // The timed tests are built around this one second of showing; a change here means new run
    // times there.
    settings->ShowDuration = 1;
    settings->MoneyIcon = "icon/money";
    settings->TrophyScoreIcon = "icon/trophy";
    settings->PositiveBackground = "bg/positive";
    settings->PositiveBackgroundArrow = "arrow/positive";
    settings->NegativeBackground = "bg/negative";
    settings->NegativeBackgroundArrow = "arrow/negative";
    settings->RvBackground = "bg/rv";
    settings->RvBackgroundArrow = "arrow/rv";
    settings->PositiveHeader = "header/positive";
    settings->NegativeHeader = "header/negative";
    settings->RvPositiveHeader = "header/rv";
    return settings;
}

// The house's interface over the world, with one person, one object, a scene popup and the event flag.
class StatChangeVisualTest : public ::testing::Test {
  protected:
    // The shared settings go in before the controller and any card exist, so neither can meet
    // another instance.
    StatChangeVisualTest() {
        StatsSettings::SetInstanceForTests(CardLooks());
        platform::Canvas& canvas = platform::UiFactory::CreateCanvas("WorldToUI");
        follower_ = &canvas.gameObject().AddComponent<ui::WorldToUIFollower>();
        follower_->viewParentRoot = canvas.gameObject().GetComponent<platform::RectTransform>();
        // Cards are looked for under this child node, not under the canvas itself.
        follower_->viewRoot = &platform::UiFactory::CreateNode("ViewRoot", &canvas.transform());
        popups_ = &GameObject::Create("Popups").AddComponent<ui::PopupManager>();
        GameObject& popup = platform::UiFactory::CreateNode("Popup").gameObject();
        popup.SetActive(false);
        popup_ = &popup.AddComponent<ui::BasePopup>();
        popups_->popups.push_back(popup_);
        popups_->Construct(nullptr);
        household_ = &GameObject::Create("HousePeopleContainer").AddComponent<people::HousePeopleContainer>();
        person_ = &GameObject::Create("Person").AddComponent<people::Person>();
        sofa_ = &GameObject::Create("Sofa").transform();
        controller_ = std::make_unique<StatChangeVisualController>(Borrow(follower_), Borrow(popups_),
                                                                   graphs_, Borrow(household_));
    }
    // The controller is destroyed by hand because members would otherwise go after this body has
    // run, when the settings instance is already reset.
    ~StatChangeVisualTest() override {
        controller_.reset();
        StatsSettings::ResetForTests();
    }

    // The cards under the view root that are still there.
    std::vector<StatChangeView*> Cards() const {
        std::vector<StatChangeView*> cards;
        platform::Transform& root = *follower_->viewRoot;
        for (int i = 0; i < root.childCount(); ++i) {
            auto* card = root.GetChild(i)->gameObject().GetComponent<StatChangeView>();
            // A child without a card gives null, and a destroyed card may still hang under the
            // root for a while; neither counts.
            if (card && !card->IsDestroyed()) cards.push_back(card);
        }
        return cards;
    }
    // Fading works on the card's CanvasGroup, which must be present. Alpha says how far the fade
    // has come, not whether the card can be seen, since a hidden card can have full alpha at scale
    // 0.
    static float Alpha(const StatChangeView& card) {
        return card.gameObject().GetComponent<platform::CanvasGroup>()->alpha();
    }
    // Reads x alone as the scale: the tests expect 1 for a card that is drawn and 0 for one that
    // is hidden.
    static float Scale(const StatChangeView& card) { return card.transform().localScale().x; }
    // True once the card is fully faded in.
    bool RunUntilShown() {
        // CurrentView is null when no card is up, so it is tested before its alpha is read. The
        // limit of 2.0 turns a card that never fades in into a failed assertion.
        return loop_.RunUntil(
            [&] { return controller_->CurrentView() && Alpha(*controller_->CurrentView()) >= 1; }, 2.0);
    }

    platform::FrameLoop loop_;
    std::shared_ptr<test::FakeGraphActivity> graphs_ = std::make_shared<test::FakeGraphActivity>();
    ui::WorldToUIFollower* follower_ = nullptr;
    ui::PopupManager* popups_ = nullptr;
    ui::BasePopup* popup_ = nullptr;
    people::HousePeopleContainer* household_ = nullptr;
    people::Person* person_ = nullptr;
    platform::Transform* sofa_ = nullptr;
    std::unique_ptr<StatChangeVisualController> controller_;
};

// No frame runs between the three calls, so each one must replace the card of the call before it
// by itself.
TEST_F(StatChangeVisualTest, ThreeStatsInARowLeaveOnlyTheLastCard) {
    controller_->ShowChange(*person_, StatType::Health, 40, 50);
    controller_->ShowChange(*person_, StatType::Happiness, 40, 30);
    controller_->ShowChange(*person_, StatType::Intellect, 10, 20);
    // The bar starts at the old value, in the colour of the new value's band.
    ASSERT_NE(controller_->CurrentView(), nullptr);
    EXPECT_EQ(controller_->CurrentView()->sliderPercent->text(), "10%");
    // The new value of 20 picks this bar, not the old value of 10. Its sprite name is not among
    // those set in CardLooks.
    EXPECT_EQ(controller_->CurrentView()->sliderFill->sprite(), "stats/bar_bad");
    loop_.RunFrames(2);

    std::vector<StatChangeView*> cards = Cards();
    // The two frames above let the replaced cards leave the root before they are counted.
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0], controller_->CurrentView());
    EXPECT_EQ(cards[0]->sliderStatImage->sprite(), "stats/intellect");
    // It runs to the new value in a second.
    loop_.RunFor(1.1);
    EXPECT_EQ(cards[0]->sliderPercent->text(), "20%");
    // The same 20 on a scale of 100, as a fraction.
    EXPECT_FLOAT_EQ(cards[0]->sliderFill->fillAmount(), 0.2f);
    // A stat card shows its slider half and hides the base half; the value cards tested below do
    // the reverse.
    EXPECT_TRUE(cards[0]->sliderView->activeSelf());
    EXPECT_FALSE(cards[0]->baseView->activeSelf());
    // A stat card keeps the positive art whichever way the stat moved.
    EXPECT_EQ(cards[0]->statBackground->sprite(), "bg/positive");
    EXPECT_EQ(cards[0]->statHeader->sprite(), "header/positive");
}

TEST_F(StatChangeVisualTest, EqualValuesRemoveTheCardOnScreenAndShowNothing) {
    // The money card is there to be removed: without it, an empty screen could not tell a removal
    // from a call that did nothing.
    controller_->ShowMoneyChange(*sofa_, platform::LocalizedString(), 50, false);
    loop_.RunFrames(1);
    controller_->ShowChange(*person_, StatType::Health, 60, 60);
    loop_.RunFrames(2);
    EXPECT_EQ(controller_->CurrentView(), nullptr);
    EXPECT_TRUE(Cards().empty());
}

// One value card. The value and rv are passed to the controller and the remaining fields are what
// the card must show; positiveColour selects green or red as set in CardLooks.
struct ValueCardCase {
    const char* name;
    int value;
    bool rv;
    const char* header;
    const char* background;
    const char* arrow;
    bool positiveColour;
    const char* text;
};

// GoogleTest finds this by the argument's type and prints the row name in its messages; otherwise
// it would dump the bytes of the struct.
void PrintTo(const ValueCardCase& c, std::ostream* os) {
    *os << c.name;
}

class ValueCardTest : public StatChangeVisualTest, public ::testing::WithParamInterface<ValueCardCase> {};

TEST_P(ValueCardTest, TheValueChoosesTheColourAndTheArt) {
    const ValueCardCase& c = GetParam();
    controller_->ShowMoneyChange(*sofa_, platform::LocalizedString(), c.value, c.rv);
    // No frame is run in this test, so the Show call itself has to finish the text, the colour and
    // the art.
    StatChangeView* card = controller_->CurrentView();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->statIcon->sprite(), "icon/money");
    EXPECT_EQ(card->statValue->text(), c.text);
    EXPECT_EQ(card->statHeader->sprite(), c.header);
    EXPECT_EQ(card->statBackground->sprite(), c.background);
    EXPECT_EQ(card->statBackgroundArrow->sprite(), c.arrow);
    EXPECT_EQ(card->statValue->color(), c.positiveColour ? Color(0, 1, 0) : Color(1, 0, 0));
    EXPECT_TRUE(card->baseView->activeSelf());
    EXPECT_FALSE(card->sliderView->activeSelf());
}

// Zero is treated as a loss, so the positive look needs a value above 0. The rv flag matters for
// gains alone: 0 with rv keeps the negative art, while 40 with rv takes the rv art and still has
// the positive colour. A loss prints its minus sign, -25, and a gain prints no plus sign.
INSTANTIATE_TEST_SUITE_P(
    Cards, ValueCardTest,
    ::testing::Values(
        ValueCardCase{"Zero", 0, false, "header/negative", "bg/negative", "arrow/negative", false, "0"},
        ValueCardCase{"ZeroFromAVideo", 0, true, "header/negative", "bg/negative", "arrow/negative", false,
                      "0"},
        ValueCardCase{"Loss", -25, false, "header/negative", "bg/negative", "arrow/negative", false, "-25"},
        ValueCardCase{"Gain", 40, false, "header/positive", "bg/positive", "arrow/positive", true, "40"},
        ValueCardCase{"GainFromAVideo", 40, true, "header/rv", "bg/rv", "arrow/rv", true, "40"}),
    [](const ::testing::TestParamInfo<ValueCardCase>& info) { return std::string(info.param.name); });

TEST_F(StatChangeVisualTest, TheTrophyScoreCardCarriesTheTrophyIcon) {
    controller_->ShowTrophyScoreChange(*sofa_, platform::LocalizedString(), 5, false);
    ASSERT_NE(controller_->CurrentView(), nullptr);
    EXPECT_EQ(controller_->CurrentView()->statIcon->sprite(), "icon/trophy");
}

TEST_F(StatChangeVisualTest, ACardUnderAPopupWaitsUnseenAndIsGoneIfThePopupOutlastsIt) {
    popups_->ShowPopup(popup_);
    controller_->ShowChange(*person_, StatType::Health, 40, 50);
    ASSERT_TRUE(RunUntilShown());
    // Full alpha at scale 0: the fade went on under the popup although nothing was drawn.
    EXPECT_EQ(Scale(*controller_->CurrentView()), 0.0f);

    // A short popup: the card is drawn again once it closes.
    popup_->Hide(true);
    loop_.RunFrames(1);
    ASSERT_NE(controller_->CurrentView(), nullptr);
    EXPECT_EQ(Scale(*controller_->CurrentView()), 1.0f);

    // A popup that stays longer than the show time: the card expires unseen.
    popups_->ShowPopup(popup_);
    // Two seconds outlast the one-second show time, and the popup does not stop that clock, so the
    // card ends while still hidden.
    loop_.RunFor(2.0);
    EXPECT_EQ(controller_->CurrentView(), nullptr);
    popup_->Hide(true);
    // Closing the popup afterwards must not bring the expired card back.
    loop_.RunFrames(2);
    EXPECT_TRUE(Cards().empty());
}

TEST_F(StatChangeVisualTest, APlayingEventDrawsTheCardAtScaleZero) {
    // The flag is raised before the card is made, so a new card must start hidden, not merely
    // react to a later change.
    graphs_->IsGraphActive().SetValue(true);
    controller_->ShowChange(*person_, StatType::Health, 40, 50);
    ASSERT_NE(controller_->CurrentView(), nullptr);
    EXPECT_EQ(Scale(*controller_->CurrentView()), 0.0f);
    graphs_->IsGraphActive().SetValue(false);
    // No frame has passed since the flag went down; the change of value itself restores the scale.
    EXPECT_EQ(Scale(*controller_->CurrentView()), 1.0f);
}

TEST_F(StatChangeVisualTest, RemovingThePersonRemovesTheirCard) {
    // Someone who is not the card's target. Their removal must leave the card alone, which shows
    // that the controller compares the person.
    people::Person& other = GameObject::Create("Other").AddComponent<people::Person>();
    controller_->ShowChange(*person_, StatType::Health, 40, 50);
    // The event is raised by hand. Neither person was ever added to the household, so the card
    // depends on the event and its argument, not on the list of people.
    household_->OnRemovePersonFromHouse().Invoke(&other);
    EXPECT_NE(controller_->CurrentView(), nullptr);
    household_->OnRemovePersonFromHouse().Invoke(person_);
    EXPECT_EQ(controller_->CurrentView(), nullptr);
    loop_.RunFrames(2);
    EXPECT_TRUE(Cards().empty());
}

TEST_F(StatChangeVisualTest, ALostTargetRemovesTheCard) {
    controller_->ShowMoneyChange(*sofa_, platform::LocalizedString(), 10, false);
    // No household event announces this loss, so the controller has to notice within the next
    // frames that its target is gone. After this line sofa_ must not be used.
    GameObject::Destroy(&sofa_->gameObject());
    loop_.RunFrames(3);
    EXPECT_EQ(controller_->CurrentView(), nullptr);
    EXPECT_TRUE(Cards().empty());
}

TEST_F(StatChangeVisualTest, TheShowTimeIsGameTime) {
    loop_.SetTimeScale(0.5f);
    controller_->ShowChange(*person_, StatType::Health, 40, 50);
    ASSERT_TRUE(RunUntilShown());
    // One second of game time is two of real time at half speed.
    loop_.RunFor(1.9);
    // The 1.9 real seconds make 0.95 of game time, just short of the show time.
    ASSERT_NE(controller_->CurrentView(), nullptr);
    EXPECT_EQ(Alpha(*controller_->CurrentView()), 1.0f);
    loop_.RunFor(0.2);
    // Now 2.1 real seconds, or 1.05 of game time, have passed: the card has begun to fade but is
    // still the current one.
    ASSERT_NE(controller_->CurrentView(), nullptr);
    EXPECT_LT(Alpha(*controller_->CurrentView()), 1.0f);
    // Another second of game time covers the rest of the fade.
    loop_.RunFor(2.0);
    EXPECT_EQ(controller_->CurrentView(), nullptr);
}

TEST_F(StatChangeVisualTest, DisposeTakesTheCardAway) {
    controller_->ShowChange(*person_, StatType::Health, 40, 50);
    controller_->Dispose();
    loop_.RunFrames(2);
    EXPECT_TRUE(Cards().empty());
    // The controller object still exists, but after Dispose a request must be ignored and not
    // create a card that nobody would remove.
    controller_->ShowChange(*person_, StatType::Health, 50, 60);
    EXPECT_EQ(controller_->CurrentView(), nullptr);
}

TEST(StatsSettingsTest, AStatWithoutAnIconIsReported) {
    // GetSprite is called on a local copy, so this test needs no fixture and no shared instance
    // that would have to be reset.
    StatsSettings settings = *CardLooks();
    platform::ScopedLogCapture log;
    EXPECT_EQ(settings.GetSprite(StatType::Intellect), "stats/intellect");
    EXPECT_EQ(settings.GetSprite(StatType::Tickets), "");
    EXPECT_TRUE(log.ContainsExactly("Stat sprite not found for Tickets"));
}

}  // namespace
}  // namespace hw::hud
