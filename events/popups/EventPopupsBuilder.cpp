#include "events/popups/EventPopupsBuilder.h"

#include "ui/views/UiBuilders.h"

#include <string>

#include "events/popups/DialoguePopup.h"
#include "events/popups/EventPopup.h"
#include "events/popups/HardCurrencyView.h"
#include "events/popups/MonologuePopup.h"
#include "events/popups/QuestionAnswerButtonView.h"
#include "events/popups/QuestionAnswerChanceView.h"
#include "events/popups/QuestionAnswerMoneyView.h"
#include "events/popups/QuizPopup.h"
#include "events/popups/RateUsPopup.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "ui/input/UIClickDetector.h"
#include "ui/popups/PopupManager.h"
#include "ui/views/PersonPreviewView.h"
#include "ui/views/TextShowable.h"

namespace hw::events {

using platform::Button;
using platform::Image;
using platform::RectTransform;
using platform::Text;
using platform::Transform;
using platform::UiFactory::CreateNode;

namespace {

// The template answer views of each card: an event holds at most this many answers.
constexpr int kAnswerViews = 3;

using ui::UiBuilders::Node;

Text& Label(const std::string& name, Transform& parent, platform::Vector2 position, platform::Vector2 size) {
    return Node(name, parent, position, size).gameObject().AddComponent<Text>();
}

Image& Picture(const std::string& name, Transform& parent, platform::Vector2 position,
               platform::Vector2 size) {
    return Node(name, parent, position, size).gameObject().AddComponent<Image>();
}

// A popup root, inactive until shown, so its components wake with their references set.
RectTransform& PopupRoot(const std::string& name, Transform& parent) {
    RectTransform& root = CreateNode(name, &parent);
    root.gameObject().SetActive(false);
    platform::UiFactory::Stretch(root);
    root.gameObject().AddComponent<Image>().SetColor({0, 0, 0, 0.5f});  // dims and catches taps behind
    return root;
}

ui::TextShowable& TypedLabel(const std::string& name, Transform& parent, platform::Vector2 position,
                             platform::Vector2 size) {
    Text& text = Label(name, parent, position, size);
    auto& showable = text.gameObject().AddComponent<ui::TextShowable>();
    showable.text = &text;
    return showable;
}

ui::UIClickDetector& ClickArea(Transform& parent, platform::Vector2 position, platform::Vector2 size) {
    Image& area = Picture("ClickDetector", parent, position, size);
    area.SetColor({0, 0, 0, 0});
    return area.gameObject().AddComponent<ui::UIClickDetector>();
}

ui::PersonPreviewView& Preview(Transform& parent, platform::Vector2 position) {
    return Node("PersonPreview", parent, position, {300, 300})
        .gameObject()
        .AddComponent<ui::PersonPreviewView>();
}

QuestionAnswerButtonView& AnswerView(int index, Transform& parent) {
    RectTransform& root =
        Node("Answer" + std::to_string(index), parent, {0, -90.0f * static_cast<float>(index)}, {800, 80});
    auto& view = root.gameObject().AddComponent<QuestionAnswerButtonView>();
    view.backImage = &Picture("Back", root, {0, 0}, {800, 80});
    view.button = &root.gameObject().AddComponent<Button>();
    view.label = &Label("Label", view.backImage->transform(), {0, 0}, {600, 70});
    view.rvBackImage = &Picture("RvBack", root, {0, 0}, {800, 80});
    view.rvLabel = &Label("Label", view.rvBackImage->transform(), {0, 0}, {600, 70});
    view.noRvBackImage = &Picture("NoRvBack", root, {0, 0}, {800, 80});
    view.noRvLabel = &Label("Label", view.noRvBackImage->transform(), {0, 0}, {600, 70});
    view.hardCurrencyBackImage = &Picture("HardCurrencyBack", root, {0, 0}, {800, 80});
    view.hardCurrencyLabel = &Label("Label", view.hardCurrencyBackImage->transform(), {0, 0}, {600, 70});
    view.rvImage = &Picture("RvIcon", root, {-360, 0}, {56, 56});
    view.rvImage->SetSprite(view.rvSprite);
    view.rvImageRectTransform = view.rvImage->GetComponent<RectTransform>();
    view.toolTipRoot = &Node("ToolTipRoot", root, {0, 50}, {10, 10});

    RectTransform& money = Node("Money", root, {300, 30}, {140, 40});
    view.questionAnswerMoneyView = &money.gameObject().AddComponent<QuestionAnswerMoneyView>();
    view.questionAnswerMoneyView->moneyLabel = &Label("Label", money, {0, 0}, {140, 40});
    RectTransform& hard = Node("HardCurrency", root, {300, -30}, {140, 40});
    view.questionAnswerHardView = &hard.gameObject().AddComponent<HardCurrencyView>();
    view.questionAnswerHardView->moneyLabel = &Label("Label", hard, {0, 0}, {140, 40});
    RectTransform& chance = Node("Chance", root, {-300, 30}, {140, 40});
    auto& chanceView = chance.gameObject().AddComponent<QuestionAnswerChanceView>();
    chanceView.chanceBackground = &Picture("Background", chance, {0, 0}, {140, 40});
    chanceView.noRvChanceBackground = &Picture("NoRvBackground", chance, {0, 0}, {140, 40});
    chanceView.chanceLabel = &Label("Label", chance, {0, 0}, {100, 40});
    chanceView.statImage = &Picture("Stat", chance, {-50, 0}, {32, 32});
    view.questionAnswerChanceView = &chanceView;

    view.rvBackImage->gameObject().SetActive(false);
    view.noRvBackImage->gameObject().SetActive(false);
    view.hardCurrencyBackImage->gameObject().SetActive(false);
    money.gameObject().SetActive(false);
    hard.gameObject().SetActive(false);
    chance.gameObject().SetActive(false);
    return view;
}

DialoguePopup& BuildDialogue(Transform& parent) {
    RectTransform& root = PopupRoot("DialoguePopup", parent);
    auto& popup = root.gameObject().AddComponent<DialoguePopup>();
    RectTransform& panel = Node("View", root, {0, -20}, {900, 700});
    popup.viewPopup = &panel;
    popup.personPreviewView = &Preview(panel, {0, 420});
    popup.phoneImage = &Picture("Phone", panel, {0, 420}, {200, 200}).gameObject();
    popup.phoneImage->SetActive(false);
    popup.personNameLabel = &Label("Name", panel, {0, 250}, {800, 60});
    popup.dialogueLabel = &TypedLabel("Text", panel, {0, 130}, {800, 180});
    popup.clickDetector = &ClickArea(panel, {0, 130}, {800, 180});
    RectTransform& answers = Node("Answers", panel, {0, -40}, {800, 300});
    for (int i = 0; i < kAnswerViews; ++i) {
        QuestionAnswerButtonView& view = AnswerView(i, answers);
        view.gameObject().SetActive(false);
        popup.answerViews.push_back(&view);
    }
    return popup;
}

EventPopup& BuildEvent(Transform& parent) {
    RectTransform& root = PopupRoot("EventPopup", parent);
    auto& popup = root.gameObject().AddComponent<EventPopup>();
    RectTransform& panel = Node("View", root, {0, -495}, {900, 900});
    popup.viewPopup = &panel;
    popup.headerImage = &Picture("Header", panel, {0, 400}, {900, 100});
    popup.categoryIcon = &Picture("CategoryIcon", popup.headerImage->transform(), {-380, 0}, {80, 80});
    popup.categoryName = &Label("CategoryName", popup.headerImage->transform(), {0, 0}, {600, 80});
    popup.personPreviewView = &Preview(panel, {0, 200});
    popup.eventLabel = &TypedLabel("Text", panel, {0, 20}, {800, 180});
    popup.clickDetector = &ClickArea(panel, {0, 20}, {800, 180});
    RectTransform& answers = Node("Answers", panel, {0, -150}, {800, 300});
    for (int i = 0; i < kAnswerViews; ++i) {
        QuestionAnswerButtonView& view = AnswerView(i, answers);
        view.gameObject().SetActive(false);
        popup.answerViews.push_back(&view);
    }
    return popup;
}

MonologuePopup& BuildMonologue(Transform& parent) {
    RectTransform& root = PopupRoot("MonologuePopup", parent);
    auto& popup = root.gameObject().AddComponent<MonologuePopup>();
    RectTransform& panel = Node("View", root, {0, 0}, {900, 600});
    popup.personPreviewView = &Preview(panel, {0, 380});
    popup.phoneImage = &Picture("Phone", panel, {0, 380}, {200, 200}).gameObject();
    popup.phoneImage->SetActive(false);
    popup.personNameLabel = &Label("Name", panel, {0, 200}, {800, 60});
    popup.monologueLabel = &TypedLabel("Text", panel, {0, 50}, {800, 220});
    // The whole card takes the taps: one finishes the typing, the next closes.
    popup.clickDetector = &ClickArea(root, {0, 0}, {1080, 1920});
    popup.tapToCloseView = &Label("TapToClose", panel, {0, -200}, {800, 50}).gameObject();
    popup.tapToCloseView->GetComponent<Text>()->SetText("Tap to close");
    popup.tapToCloseView->SetActive(false);
    return popup;
}

// The rating question: a title, the reward and the two answers, both of which pay.
RateUsPopup& BuildRateUs(Transform& parent) {
    RectTransform& root = PopupRoot("RateUsPopup", parent);
    auto& popup = root.gameObject().AddComponent<RateUsPopup>();
    RectTransform& panel = Node("Body", root, {0, 0}, {900, 900});
    ui::UiBuilders::AddImage(panel, "popups/body");
    ui::UiBuilders::AddStaticLabel(Node("Title", panel, {0, 330}, {800, 90}), 60, "rate_us_title");
    ui::UiBuilders::AddStaticLabel(Node("Message", panel, {0, 150}, {780, 200}), 44, "rate_us_message");
    RectTransform& reward = Node("Reward", panel, {0, -40}, {400, 100});
    ui::UiBuilders::AddImage(reward, "hud/money_icon", false);
    popup.rewardCountLabel = &ui::UiBuilders::AddText(Node("Count", reward, {0, 0}, {360, 90}), 56);
    RectTransform& yes = Node("Yes", panel, {0, -280}, {520, 140});
    popup.yesButton = &ui::UiBuilders::AddButton(yes, "popups/button_green");
    ui::UiBuilders::AddStaticLabel(Node("Label", yes, {0, 0}, {480, 110}), 48, "rate_us_yes");
    popup.closeButton =
        &ui::UiBuilders::AddButton(Node("Close", panel, {400, 400}, {110, 110}), "popups/close");
    return popup;
}

}  // namespace

// The job quiz: the question with its number and reward, four answers.
QuizPopup& BuildQuiz(Transform& parent) {
    RectTransform& root = PopupRoot("QuizPopup", parent);
    auto& popup = root.gameObject().AddComponent<QuizPopup>();
    RectTransform& panel = Node("View", root, {0, -200}, {900, 1100});
    Picture("Back", panel, {0, 0}, {900, 1100}).SetSprite("popups/body");
    popup.questionNumberLabel = &Label("Number", panel, {-300, 480}, {200, 70});
    popup.totalRewardValueLabel = &Label("Total", panel, {250, 480}, {300, 70});
    popup.rewardPerTaskValueLabel = &Label("PerQuestion", panel, {250, 410}, {300, 60});
    popup.questionLabel = &Label("Question", panel, {0, 250}, {800, 220});
    RectTransform& answers = Node("Answers", panel, {0, -150}, {800, 600});
    for (int i = 0; i < QuizPopup::kAnswerCount; ++i) {
        RectTransform& answer = Node("Answer" + std::to_string(i), answers,
                                     {0, 210 - 140.0f * static_cast<float>(i)}, {800, 120});
        answer.gameObject().AddComponent<Image>().SetSprite("popups/button_green");
        popup.answerButtons[static_cast<std::size_t>(i)] = &answer.gameObject().AddComponent<Button>();
        popup.answerLabels[static_cast<std::size_t>(i)] = &Label("Label", answer, {0, 0}, {760, 100});
    }
    return popup;
}

void BuildEventPopups(ui::PopupManager& popupManager, Transform& parent) {
    popupManager.popups.push_back(&BuildDialogue(parent));
    popupManager.popups.push_back(&BuildEvent(parent));
    popupManager.popups.push_back(&BuildMonologue(parent));
    popupManager.popups.push_back(&BuildRateUs(parent));
    popupManager.popups.push_back(&BuildQuiz(parent));
}

}  // namespace hw::events
