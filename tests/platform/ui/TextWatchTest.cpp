#include "platform/ui/TextWatch.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiQuery.h"

namespace hw::platform {
namespace {

using testing::UiTest;

// Main > Card (group) > Title "Hello", Go (button) > Blank "" and Label "Go", Field (input) > Value and
// Hint "Your name", Window (mask) > Calendar > Year "2026", the calendar below the window, out of view, and
// Date (button) > Caption "Today" and Faded (group, alpha 0) > Day "Sunday".
class TextWatchTest : public UiTest {
  protected:
    TextWatchTest() {
        Transform* main = &UiFactory::CreateCanvas("Main").transform();
        RectTransform& card = Node("Card", main, {0, 0, 1000, 2000});
        group_ = &card.gameObject().AddComponent<CanvasGroup>();
        title_ = &Label("Title", &card, "Hello");
        GameObject& go = ImageNode("Go", &card, {100, 100, 200, 100}).gameObject();
        go.AddComponent<Button>();
        blank_ = &Label("Blank", &go.transform(), "");
        Label("Label", &go.transform(), "Go");
        GameObject& field = ImageNode("Field", &card, {100, 300, 400, 100}).gameObject();
        field_ = &field.AddComponent<InputField>();
        field_->SetTextComponent(&Label("Value", &field.transform(), ""));
        field_->SetPlaceholder(&Label("Hint", &field.transform(), "Your name"));
        RectTransform& window = Node("Window", &card, {600, 600, 200, 100});
        window.gameObject().AddComponent<RectMask2D>();
        calendar_ = &Node("Calendar", &window, {0, -150, 200, 100});
        Label("Year", calendar_, "2026");
        GameObject& date = ImageNode("Date", &card, {100, 800, 300, 100}).gameObject();
        date.AddComponent<Button>();
        caption_ = &Label("Caption", &date.transform(), "Today");
        RectTransform& faded = Node("Faded", &date.transform(), {0, 0, 100, 50});
        faded.gameObject().AddComponent<CanvasGroup>().SetAlpha(0);
        Label("Day", &faded, "Sunday");
    }

    static Text& Label(const std::string& name, Transform* parent, const std::string& text) {
        Text& label = Node(name, parent, {0, 0, 100, 50}).gameObject().AddComponent<Text>();
        label.SetText(text);
        return label;
    }
    static bool Listed(const std::string& text) {
        for (const auto& node : UiQuery::VisibleNodes())
            if (node.text.find(text) != std::string::npos) return true;
        return false;
    }

    CanvasGroup* group_ = nullptr;
    Text* title_ = nullptr;
    Text* blank_ = nullptr;
    InputField* field_ = nullptr;
    RectTransform* calendar_ = nullptr;
    Text* caption_ = nullptr;
};

TEST_F(TextWatchTest, AnswersAsAListingDoesThroughEveryKindOfChange) {
    const std::vector<std::string> texts{
        "Hello", "Where do I even start?", "Go", "Now", "Your name", "Sam", "Bye", "2026"};
    std::vector<TextWatch> watches(texts.size());
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"nothing yet", [] {}},
        {"a new title typing itself out",
         [&] {
             title_->SetText("Where do I even start?");
             for (int shown = 0; shown <= 22; ++shown) title_->SetMaxVisibleCharacters(shown);
         }},
        {"a blank label before the button's own label filled in", [&] { blank_->SetText("Now"); }},
        {"the card faded", [&] { group_->SetAlpha(0.4f); }},
        {"the card faded out", [&] { group_->SetAlpha(0); }},
        {"the card back", [&] { group_->SetAlpha(1); }},
        {"a name typed", [&] { field_->SetText("Sam"); }},
        {"the calendar slid into its window",
         [&] {
             calendar_->SetAnchoredPosition({0, 0});
         }},
        {"the calendar slid out again",
         [&] {
             calendar_->SetAnchoredPosition({0, -150});
         }},
        // The button's label falls to the next label below it, which did not change.
        {"the date's caption blanked", [&] { caption_->SetText(""); }},
        {"the title hidden", [&] { title_->gameObject().SetActive(false); }},
        {"the title shown again", [&] { title_->gameObject().SetActive(true); }},
        {"the title's markup off", [&] { title_->SetRichText(false); }},
        {"the title gone", [&] { GameObject::Destroy(&title_->gameObject()); }},
        {"a new label", [&] { Label("New", &group_->transform(), "Bye"); }},
    };
    for (const auto& [what, change] : changes) {
        change();
        for (std::size_t i = 0; i < texts.size(); ++i)
            EXPECT_EQ(Listed(texts[i]), watches[i].Shows(texts[i])) << "after " << what << ": " << texts[i];
    }
}

TEST_F(TextWatchTest, ListsAgainOnlyWhenAChangeCouldChangeTheAnswer) {
    TextWatch watch;
    // No label holds the text: nothing needs listing, whatever else changes.
    EXPECT_FALSE(watch.Shows("start?"));
    title_->SetText("Where do I even start?");
    // Typing itself out, the title holds the text only at the last step.
    for (int shown = 0; shown < 22; ++shown) {
        title_->SetMaxVisibleCharacters(shown);
        group_->SetAlpha(1.0f - static_cast<float>(shown) / 100);
        EXPECT_FALSE(watch.Shows("start?"));
    }
    EXPECT_EQ(0, watch.listings());
    title_->SetMaxVisibleCharacters(22);
    EXPECT_TRUE(watch.Shows("start?"));
    EXPECT_EQ(1, watch.listings());
    EXPECT_TRUE(watch.Shows("start?"));
    EXPECT_EQ(1, watch.listings());
    // While it is shown any label may have been the one showing it.
    blank_->SetText("Now");
    EXPECT_TRUE(watch.Shows("start?"));
    EXPECT_EQ(2, watch.listings());
    // Another text, or a change of what is shown, lists again.
    EXPECT_TRUE(watch.Shows("Now"));
    EXPECT_EQ(3, watch.listings());
    // A label no listing could show (inactive, or faded out with no control above to take it) counts
    // as none.
    title_->gameObject().SetActive(false);
    EXPECT_FALSE(watch.Shows("start?"));
    EXPECT_EQ(3, watch.listings());
    group_->SetAlpha(0);
    title_->gameObject().SetActive(true);
    EXPECT_FALSE(watch.Shows("start?"));
    EXPECT_EQ(3, watch.listings());
    group_->SetAlpha(1);
    // One faded out under a button could be the button's label when the button's own goes blank.
    EXPECT_FALSE(watch.Shows("Sunday"));
    EXPECT_EQ(4, watch.listings());
}

// The watch keeps, between frames, which labels hold its text: every way a label comes to show it, or
// to hold it unseen, has to reach the answer on the next frame.
TEST_F(TextWatchTest, SeesEveryLabelThatComesToHoldTheTextBetweenFrames) {
    Transform* card = &group_->transform();
    RectTransform& shelf = Node("Shelf", card, {0, 1000, 1000, 400});
    CanvasGroup& shelfGroup = shelf.gameObject().AddComponent<CanvasGroup>();
    shelf.gameObject().SetActive(false);
    Text* sign = &Label("Sign", &shelf, "Open");
    RectTransform& window = Node("Window2", card, {0, 1500, 300, 100});
    window.gameObject().AddComponent<RectMask2D>();
    Text& poster = Label("Poster", &window, "");
    poster.GetComponent<RectTransform>()->SetAnchoredPosition({400, 0});
    std::vector<Text*> tags;
    for (int i = 0; i < 80; ++i) tags.push_back(&Label("Tag" + std::to_string(i), card, "-"));
    GameObject& stall = ImageNode("Stall", card, {500, 1000, 300, 100}).gameObject();
    stall.AddComponent<Button>();
    Text& price = Label("Price", &stall.transform(), "Buy");
    RectTransform& wrapped = Node("Wrapped", &stall.transform(), {0, 0, 100, 50});
    wrapped.gameObject().AddComponent<CanvasGroup>().SetAlpha(0);
    Label("Cake", &wrapped, "Cake");
    const std::vector<std::string> texts{"Closed", "Sale", "Ada", "Bo", "Cake"};
    std::vector<TextWatch> watches(texts.size());
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"nothing yet", [] {}},
        {"a hidden sign holding a text", [&] { sign->SetText("Closed"); }},
        {"the sign shown", [&] { shelf.gameObject().SetActive(true); }},
        {"the sign hidden again", [&] { shelf.gameObject().SetActive(false); }},
        {"the hidden sign's text changed", [&] { sign->SetText("Open"); }},
        {"the sign shown with it", [&] { shelf.gameObject().SetActive(true); }},
        {"the shown sign's text back", [&] { sign->SetText("Closed"); }},
        {"the sign disabled", [&] { sign->SetEnabled(false); }},
        {"the sign enabled", [&] { sign->SetEnabled(true); }},
        {"the shelf faded out", [&] { shelfGroup.SetAlpha(0); }},
        {"the shelf faded in", [&] { shelfGroup.SetAlpha(0.5f); }},
        // The stall's label falls to the next one below it, faded out as it is.
        {"the stall's price blanked", [&] { price.SetText(""); }},
        {"a poster beside its window taking a text", [&] { poster.SetText("Sale"); }},
        {"the window widened over the poster",
         [&] {
             window.SetSizeDelta({600, 100});
         }},
        {"the window narrowed again",
         [&] {
             window.SetSizeDelta({300, 100});
         }},
        {"more labels changing at once than are followed one by one",
         [&] {
             tags[40]->SetText("Ada");
             for (Text* tag : tags)
                 if (tag != tags[40]) tag->SetText("+");
         }},
        {"the label destroyed",
         [&] {
             GameObject::Destroy(&sign->gameObject());
             loop_.Tick();
         }},
        {"a new label with the text", [&] { sign = &Label("Sign2", &shelf, "Closed"); }},
        {"a field holding a text no label shows",
         [&] {
             ImageNode("Note", card, {500, 300, 400, 100})
                 .gameObject()
                 .AddComponent<InputField>()
                 .SetText("Bo");
         }},
    };
    std::vector<bool> everShown(texts.size());
    for (const auto& [what, change] : changes) {
        change();
        loop_.Tick();
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const bool listed = Listed(texts[i]);
            EXPECT_EQ(listed, watches[i].Shows(texts[i])) << "after " << what << ": " << texts[i];
            everShown[i] = everShown[i] || listed;
        }
    }
    EXPECT_EQ(std::vector<bool>(texts.size(), true), everShown);
}

TEST_F(TextWatchTest, ObjectsOfTheWorldComingAndGoingDoNotListAgain) {
    GameObject& street = GameObject::Create("Street");
    TextWatch watch;
    EXPECT_TRUE(watch.Shows("Hello"));
    for (int car = 0; car < 5; ++car) {
        GameObject& made = GameObject::Create("Car", &street.transform());
        made.SetActive(false);
        made.transform().SetParent(nullptr);
        GameObject::Destroy(&made);
        loop_.Tick();
        EXPECT_TRUE(watch.Shows("Hello"));
    }
    EXPECT_EQ(1, watch.listings());
    // A label over a world object goes with the object.
    Canvas& over = UiFactory::CreateCanvas("Over");
    over.transform().SetParent(&street.transform());
    Label("Sign", &over.transform(), "Closed");
    EXPECT_TRUE(watch.Shows("Closed"));
    street.SetActive(false);
    EXPECT_FALSE(watch.Shows("Closed"));
    EXPECT_EQ(3, watch.listings());
}

}  // namespace
}  // namespace hw::platform
