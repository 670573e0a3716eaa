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
    EXPECT_FALSE(watch.Shows("start?"));
    title_->SetText("Where do I even start?");
    // Typing itself out, the title holds the text only at the last step.
    for (int shown = 0; shown < 22; ++shown) {
        title_->SetMaxVisibleCharacters(shown);
        group_->SetAlpha(1.0f - static_cast<float>(shown) / 100);
        EXPECT_FALSE(watch.Shows("start?"));
    }
    EXPECT_EQ(1, watch.listings());
    title_->SetMaxVisibleCharacters(22);
    EXPECT_TRUE(watch.Shows("start?"));
    EXPECT_EQ(2, watch.listings());
    EXPECT_TRUE(watch.Shows("start?"));
    EXPECT_EQ(2, watch.listings());
    // While it is shown any label may have been the one showing it.
    blank_->SetText("Now");
    EXPECT_TRUE(watch.Shows("start?"));
    EXPECT_EQ(3, watch.listings());
    // Another text, or a change of what is shown, lists again.
    EXPECT_TRUE(watch.Shows("Now"));
    EXPECT_EQ(4, watch.listings());
    title_->gameObject().SetActive(false);
    EXPECT_FALSE(watch.Shows("start?"));
    EXPECT_EQ(5, watch.listings());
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
