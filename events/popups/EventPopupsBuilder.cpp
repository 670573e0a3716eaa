/*
 * Builds the event popups' node trees in code and adds them to the PopupManager's list. A builder
 * makes an inactive root, puts the popup component on it, then creates the panel and its parts and
 * stores pointers to them in the component's fields, which the popup's own code later fills with
 * text and pictures. Small helpers make the shared parts, such as labels, tap areas and answer
 * buttons. The stored pointers own nothing: they point into the popup's own tree. BuildEventPopups
 * runs the builders in turn.
 */
#include "events/popups/EventPopupsBuilder.h"

#include "ui/views/UiBuilders.h"

#include <string>

#include "core/localization/LocalizeStaticText.h"
#include "events/popups/DialoguePopup.h"
#include "events/popups/EventPopup.h"
#include "events/popups/GraphResultPopup.h"
#include "events/popups/GraphRewardPointView.h"
#include "events/popups/GraphRewardView.h"
#include "events/popups/GraphRewardsViewController.h"
#include "events/popups/HardCurrencyView.h"
#include "events/popups/MonologuePopup.h"
#include "events/popups/PersonStatView.h"
#include "events/popups/QuestionAnswerButtonView.h"
#include "events/popups/QuestionAnswerChanceView.h"
#include "events/popups/QuestionAnswerMoneyView.h"
#include "events/popups/QuizPopup.h"
#include "events/popups/RateUsPopup.h"
#include "events/popups/RvAnswerMiniPopup.h"
#include "platform/engine/ClipPlayer.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LocalizedString.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "ui/input/UIClickDetector.h"
#include "ui/popups/PopupManager.h"
#include "ui/views/ElasticScrollRect.h"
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
// The reward row: five cards are wider than its view, four are not.
constexpr float kRewardCardWidth = 200;
// With the inset on both sides, four cards take 4 x 200 + 3 x 20 + 2 x 10 = 880 of the 900 wide
// view; five take 1100 and have to scroll.
constexpr float kRewardCardSpacing = 20;
constexpr float kRewardRowInset = 10;

using ui::UiBuilders::Node;

// --- shared pieces -----------------------------------------------------------------------------------------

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
    // Must come before any component is added: an active node would wake a component inside
    // AddComponent, while its fields are still null.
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
    // The detector needs a graphic under the finger; an image with zero alpha gives it one without
    // covering the text it lies on.
    Image& area = Picture("ClickDetector", parent, position, size);
    area.SetColor({0, 0, 0, 0});
    return area.gameObject().AddComponent<ui::UIClickDetector>();
}

ui::PersonPreviewView& Preview(Transform& parent, platform::Vector2 position) {
    return Node("PersonPreview", parent, position, {300, 300})
        .gameObject()
        .AddComponent<ui::PersonPreviewView>();
}

// Builds one answer button with its alternative backs and badges. The rows are 80 high and 90
// apart, so answers 0, 1 and 2 sit at 0, -90 and -180 with gaps of 10. DialoguePopup and
// EventPopup count on this step of 90 when they lift their view, so a change here has to be
// matched there.
QuestionAnswerButtonView& AnswerView(int index, Transform& parent) {
    RectTransform& root =
        Node("Answer" + std::to_string(index), parent, {0, -90.0f * static_cast<float>(index)}, {800, 80});
    auto& view = root.gameObject().AddComponent<QuestionAnswerButtonView>();
    view.backImage = &Picture("Back", root, {0, 0}, {800, 80});
    // The button sits on the root and not on a back, so it goes on working whichever of the four
    // backs is shown.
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

    // The badges lie near the button's corners: money at the upper right, hard currency at the
    // lower right, chance at the upper left. At 30 above and below the middle and 40 high, the two
    // on the right stay 20 apart.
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

    // The template starts as a plain answer: the Back stays on, the other backs and the badges are
    // off until an answer needs them.
    view.rvBackImage->gameObject().SetActive(false);
    view.noRvBackImage->gameObject().SetActive(false);
    view.hardCurrencyBackImage->gameObject().SetActive(false);
    money.gameObject().SetActive(false);
    hard.gameObject().SetActive(false);
    chance.gameObject().SetActive(false);
    return view;
}

// --- the question popups -----------------------------------------------------------------------------------

DialoguePopup& BuildDialogue(Transform& parent) {
    RectTransform& root = PopupRoot("DialoguePopup", parent);
    auto& popup = root.gameObject().AddComponent<DialoguePopup>();
    // The -20 equals the offset that DialoguePopup passes to ShowAnswers, so the panel starts
    // where a card with no answers would put it.
    RectTransform& panel = Node("View", root, {0, -20}, {900, 700});
    popup.viewPopup = &panel;
    popup.personPreviewView = &Preview(panel, {0, 420});
    // The phone takes the portrait's place, as a call shows no portrait; it starts hidden, and
    // ShowPopupSpeaker gets both to pick from.
    popup.phoneImage = &Picture("Phone", panel, {0, 420}, {200, 200}).gameObject();
    popup.phoneImage->SetActive(false);
    popup.personNameLabel = &Label("Name", panel, {0, 250}, {800, 60});
    popup.dialogueLabel = &TypedLabel("Text", panel, {0, 130}, {800, 180});
    // Covers the same rectangle as the text, so a tap beside the text doesn't finish the typing.
    popup.clickDetector = &ClickArea(panel, {0, 130}, {800, 180});
    RectTransform& answers = Node("Answers", panel, {0, -40}, {800, 300});
    // The order of the list is the contract with ShowAnswers: view i gets answer i and reports i
    // back. The views start hidden, and ShowAnswers turns on as many as there are answers, up to
    // the three built here.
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
    // A monologue has nothing to pick, so the card gets neither a viewPopup to lift nor answer
    // views; taps alone take it from the text to its close.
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
    Text& tapToClose = Label("TapToClose", panel, {0, -200}, {800, 50});
    auto& localize = tapToClose.gameObject().AddComponent<core::LocalizeStaticText>();
    // The text comes from a table entry, so the label needs no popup code to fill it. Setting the
    // fields after AddComponent works because the root is still inactive and the component hasn't
    // woken yet.
    localize.localizedString = platform::LocalizedString("UITable", "monologue_tap_to_close");
    localize.tmpText = &tapToClose;
    popup.tapToCloseView = &tapToClose.gameObject();
    // Starts hidden, since a tap while the text is typing finishes the typing and doesn't close
    // the card.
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
    // Three balloons beside the card that rise once it has shown.
    const float balloonX[] = {-380, 380, -300};
    // The balloons hang from the root and not from the card. With their middle at -520 and a
    // height of 120, their top edge at -460 starts just under the card's lower edge at -450.
    for (int i = 0; i < 3; ++i) {
        RectTransform& balloon = Node("Balloon" + std::to_string(i), root, {balloonX[i], -520}, {90, 120});
        ui::UiBuilders::AddImage(balloon, "popups/balloon", false);
        popup.balloons.push_back({&balloon.gameObject().AddComponent<platform::ClipPlayer>(),
                                  platform::AnimationClip{"BalloonRise", 2.5f, false}});
        balloon.gameObject().SetActive(false);
    }
    return popup;
}

// --- the result card and its reward track ------------------------------------------------------------------

// One reward card of the track: its picture, the count and the check mark of a paid reward.
GraphRewardView* BuildRewardCard(Transform& row) {
    // RewardTrack hands this function over as cardTemplate, and BuildRewardPoint as pointTemplate,
    // so cards and points are made by a call and not by copying a node; the signatures have to fit
    // those fields.
    RectTransform& rect =
        ui::UiBuilders::AnchoredNode("Card", row, {0, 0.5f}, {0, 0}, {kRewardCardWidth, 170});
    rect.SetPivot({0.5f, 0.5f});
    auto& card = rect.gameObject().AddComponent<GraphRewardView>();
    card.backImage = &ui::UiBuilders::AddImage(rect, card.spriteTemplateState, false);
    card.rewardTypeImage =
        &ui::UiBuilders::AddImage(Node("Icon", rect, {0, 25}, {80, 80}), "hud/money_icon", false);
    card.countLabel =
        &ui::UiBuilders::AddText(Node("Count", rect, {0, -55}, {140, 50}), 34, platform::Color::Black());
    RectTransform& check = Node("Received", rect, {50, 60}, {44, 44});
    ui::UiBuilders::AddImage(check, "popups/option_selected", false);
    // Finds the image that AddImage has just put on the node, so it has to follow that call;
    // before it the lookup would have nothing to find.
    card.iconReceivedState = check.GetComponent<Image>();
    check.gameObject().SetActive(false);
    return &card;
}

// One numbered point of the track's line.
GraphRewardPointView* BuildRewardPoint(Transform& row) {
    RectTransform& rect = ui::UiBuilders::AnchoredNode("Point", row, {0, 0.5f}, {0, 0}, {56, 56});
    // A position given to the point now names its centre, so a point placed at a card's middle is
    // centred over that card.
    rect.SetPivot({0.5f, 0.5f});
    auto& point = rect.gameObject().AddComponent<GraphRewardPointView>();
    point.pointImage = &ui::UiBuilders::AddImage(rect, point.spriteTemplateState, false);
    point.numberLabel = &ui::UiBuilders::AddText(Node("Number", rect, {0, 0}, {56, 50}), 30);
    return &point;
}

// The reward track under the result card: the line with its points over the row of cards, or the
// countdown during the track's cool-down.
GraphRewardsViewController& RewardTrack(Transform& panel) {
    // Anchored to the middle of the card's lower edge with an offset of -400, so the track moves
    // with the card and its distance doesn't depend on the card's height.
    RectTransform& root = ui::UiBuilders::AnchoredNode("Rewards", panel, {0.5f, 0}, {0, -400}, {940, 380});
    ui::UiBuilders::AddImage(root, "popups/body", false);
    auto& track = root.gameObject().AddComponent<GraphRewardsViewController>();
    track.root = &root;
    ui::UiBuilders::AddStaticLabel(Node("Title", root, {0, 150}, {800, 60}), 40, "result_rewards_title",
                                   "ResultTable")
        .SetColor(platform::Color::Black());
    // The row scrolls sideways in a masked view that takes the drags; the line with its points rides
    // on the row, over the cards, and spans it.
    RectTransform& scroll = Node("Track", root, {0, -30}, {900, 290});
    track.rewardsRoot = &scroll;
    scroll.gameObject().AddComponent<platform::RectMask2D>();
    scroll.gameObject().AddComponent<Image>().SetColor({0, 0, 0, 0});
    auto& scrollRect = scroll.gameObject().AddComponent<platform::ScrollRect>();
    scrollRect.SetVertical(false);
    track.elasticScrollRect = &scroll.gameObject().AddComponent<ui::ElasticScrollRect>();
    RectTransform& cards = platform::UiFactory::CreateNode("Cards", &scroll);
    // Anchored along the view's left edge over its full height, with the pivot on that edge too,
    // so the row grows to the right as cards are added and its first card stays at the start.
    cards.SetAnchors({0, 0}, {0, 1});
    cards.SetPivot({0, 0.5f});
    cards.SetSizeDelta({0, 0});
    cards.SetAnchoredPosition({0, 0});
    auto& row = cards.gameObject().AddComponent<platform::HorizontalLayoutGroup>();
    // The 100 at the top keeps the cards clear of the line and its points; with the 10 at the
    // bottom, 180 of the view's 290 are left for cards of 170.
    row.SetPadding({kRewardRowInset, kRewardRowInset, 100, 10});
    row.SetSpacing(kRewardCardSpacing);
    row.SetChildAlignment(platform::TextAnchor::MiddleLeft);
    // With this on, the group would share spare width out among the cards, and the gaps would no
    // longer be kRewardCardSpacing.
    row.SetChildForceExpandWidth(false);
    row.SetChildForceExpandHeight(false);
    // Makes the row as wide as its insets, cards and gaps together, which is what gives the scroll
    // its range: five cards make 1100 in a view of 900, so there are 200 to travel. With the width
    // left at the 0 set above there would be nothing to scroll.
    cards.gameObject().AddComponent<platform::ContentSizeFitter>().SetHorizontalFit(
        platform::ContentSizeFitter::FitMode::PreferredSize);
    track.rowLayout = &row;
    // The same constant sizes the cards in BuildRewardCard, so the width that the controller is
    // given can't part from the real one.
    track.cardWidth = kRewardCardWidth;
    scrollRect.SetContent(&cards);
    scrollRect.SetViewport(&scroll);
    track.rewardViewsRoot = &cards;
    RectTransform& line = platform::UiFactory::CreateNode("Line", &cards);
    // The line is a child of the row so that it scrolls along, but the layout group would place it
    // as one more card if it weren't left out of the layout.
    line.gameObject().AddComponent<platform::LayoutElement>().SetIgnoreLayout(true);
    // Stretched along the row's top edge: with 0 as the width in the size delta, the line is as
    // wide as the row, however many cards that holds.
    line.SetAnchors({0, 1}, {1, 1});
    line.SetSizeDelta({0, 16});
    line.SetAnchoredPosition({0, -40});
    ui::UiBuilders::AddImage(line, "stats/bar_track", false);
    RectTransform& fill = platform::UiFactory::CreateNode("Fill", &line);
    platform::UiFactory::Stretch(fill);
    track.slider = &ui::UiBuilders::AddImage(fill, "stats/bar_good", false);
    track.slider->SetFillAmount(0);
    // A node of no size at the line's left end, so a point's x is its distance from the start of
    // the line.
    track.pointViewsRoot = &ui::UiBuilders::AnchoredNode("Points", line, {0, 0.5f}, {0, 0}, {0, 0});
    track.cardTemplate = BuildRewardCard;
    track.pointTemplate = BuildRewardPoint;
    RectTransform& timer = Node("Timer", root, {0, -30}, {800, 200});
    track.timerRoot = &timer;
    ui::UiBuilders::AddStaticLabel(Node("Label", timer, {0, 50}, {800, 60}), 38, "result_next_rewards",
                                   "ResultTable")
        .SetColor(platform::Color::Black());
    track.rewardTimerLabel =
        &ui::UiBuilders::AddText(Node("Time", timer, {0, -30}, {400, 80}), 56, platform::Color::Black());
    timer.gameObject().SetActive(false);
    return track;
}

// The card that ends every event, over the reward track.
GraphResultPopup& BuildResult(Transform& parent) {
    RectTransform& root = PopupRoot("GraphResultPopup", parent);
    auto& popup = root.gameObject().AddComponent<GraphResultPopup>();
    // Anchored to the bottom of the screen and raised by 426, which leaves room for the reward
    // track that RewardTrack hangs below the card's lower edge.
    RectTransform& panel = ui::UiBuilders::AnchoredNode("View", root, {0.5f, 0}, {0, 426}, {940, 1180});
    ui::UiBuilders::AddImage(panel, "popups/body");
    popup.viewPopup = &panel;
    popup.headerImage = &Picture("Header", panel, {0, 530}, {940, 110});
    popup.headerImage->SetSprite("hud/go_button");
    popup.categoryIcon = &Picture("CategoryIcon", popup.headerImage->transform(), {-400, 0}, {80, 80});
    popup.categoryLabel = &Label("Category", popup.headerImage->transform(), {0, 0}, {640, 90});
    popup.personPreviewView = &Preview(panel, {0, 330});
    // Preview makes 300 by 300, which would reach from 180 to 480 and run into the header, whose
    // lower edge is at 475, and the message, whose upper edge is at 192. At 240 it spans 210 to
    // 450.
    popup.personPreviewView->GetComponent<RectTransform>()->SetSizeDelta({240, 240});
    popup.messageRoot = &Node("Message", panel, {0, 110}, {820, 164});
    popup.messageLabel = &ui::UiBuilders::AddText(Node("Text", *popup.messageRoot, {0, 0}, {800, 150}), 40,
                                                  platform::Color::Black());
    // Three rows of 80, set 90 apart, leave gaps of 10; the last one ends at -260, above the
    // change row that starts at -275.
    popup.healthStatView = &BuildPersonStatView("Health", panel, -40, core::StatType::Health);
    popup.intellectStatView = &BuildPersonStatView("Intellect", panel, -130, core::StatType::Intellect);
    popup.happinessStatView = &BuildPersonStatView("Happiness", panel, -220, core::StatType::Happiness);
    popup.changeRoot = &Node("Change", panel, {0, -320}, {820, 90});
    popup.moneyLabel = &ui::UiBuilders::AddText(Node("Money", *popup.changeRoot, {-280, 0}, {240, 80}), 44);
    popup.changeMessageLabel = &ui::UiBuilders::AddText(
        Node("Message", *popup.changeRoot, {120, 0}, {540, 80}), 36, platform::Color::Black());
    RectTransform& outcome = Node("Outcome", panel, {0, -400}, {820, 60});
    popup.goodResultRoot = &Node("Good", outcome, {0, 0}, {820, 60});
    ui::UiBuilders::AddStaticLabel(*popup.goodResultRoot, 40, "result_good", "ResultTable")
        .SetColor({0.25f, 0.6f, 0.3f, 1});
    popup.badResultRoot = &Node("Bad", outcome, {0, 0}, {820, 60});
    ui::UiBuilders::AddStaticLabel(*popup.badResultRoot, 40, "result_bad", "ResultTable")
        .SetColor({0.75f, 0.22f, 0.17f, 1});
    outcome.gameObject().SetActive(false);
    RectTransform& close = Node("Close", panel, {0, -510}, {460, 120});
    popup.closeButton = &ui::UiBuilders::AddButton(close, "popups/button_green");
    ui::UiBuilders::AddStaticLabel(Node("Label", close, {0, 0}, {420, 100}), 48, "result_close",
                                   "ResultTable");
    popup.graphRewardsViewController = &RewardTrack(panel);
    return popup;
}

// --- the video answer's choice and the quiz ----------------------------------------------------------------

// The choice of a video answer while hard currency may pay: the video (or a ticket), or the price.
RvAnswerMiniPopup& BuildRvAnswerChoice(Transform& parent) {
    // PopupRoot's stretched image on this node is what lets the backdrop button react anywhere
    // around the card.
    RectTransform& root = PopupRoot("RvAnswerMiniPopup", parent);
    auto& popup = root.gameObject().AddComponent<RvAnswerMiniPopup>();
    // A tap beside the card closes it.
    popup.backdropButton = &root.gameObject().AddComponent<Button>();
    RectTransform& panel = Node("Body", root, {0, 0}, {820, 560});
    ui::UiBuilders::AddImage(panel, "popups/body");
    ui::UiBuilders::AddStaticLabel(Node("Title", panel, {0, 200}, {700, 80}), 48, "rv_choice_title",
                                   "EventChoiceTable")
        .SetColor(platform::Color::Black());
    popup.closeButton =
        &ui::UiBuilders::AddButton(Node("Close", panel, {360, 230}, {100, 100}), "popups/close");

    RectTransform& video = Node("Video", panel, {-190, -40}, {340, 260});
    popup.rvButton = &ui::UiBuilders::AddButton(video, "popups/button_green");
    // Ready, NoVideo and Capped are three faces of the one video button: each fills its rectangle,
    // so one is meant to be on at a time. The ready face starts on.
    RectTransform& ready = Node("Ready", video, {0, 0}, {340, 260});
    popup.rvStateObject = &ready.gameObject();
    popup.rvIconImage =
        &ui::UiBuilders::AddImage(Node("Icon", ready, {0, 40}, {100, 100}), popup.rvSprite, false);
    ui::UiBuilders::AddStaticLabel(Node("Label", ready, {0, -70}, {320, 70}), 40, "rv_choice_watch",
                                   "EventChoiceTable");
    // Without a video, or with the allowance used up, the button looks out of use.
    RectTransform& none = Node("NoVideo", video, {0, 0}, {340, 260});
    ui::UiBuilders::AddImage(none, "popups/button_grey", false);
    popup.noRvStateObject = &none.gameObject();
    // Two of the faces carry their own icon, so a change of picture has to reach both rvIconImage
    // and rvIconImage2.
    popup.rvIconImage2 =
        &ui::UiBuilders::AddImage(Node("Icon", none, {0, 40}, {100, 100}), popup.rvSprite, false);
    ui::UiBuilders::AddStaticLabel(Node("Label", none, {0, -70}, {320, 70}), 36, "rv_choice_no_video",
                                   "EventChoiceTable");
    none.gameObject().SetActive(false);
    RectTransform& timer = Node("Capped", video, {0, 0}, {340, 260});
    ui::UiBuilders::AddImage(timer, "popups/button_grey", false);
    popup.timerStateObject = &timer.gameObject();
    ui::UiBuilders::AddStaticLabel(Node("Label", timer, {0, 50}, {320, 70}), 34, "rv_choice_come_back",
                                   "EventChoiceTable");
    popup.rvTimerLabel = &ui::UiBuilders::AddText(Node("Time", timer, {0, -50}, {320, 80}), 52);
    timer.gameObject().SetActive(false);
    // Hangs from the button and not from a face, so the tooltip has its anchor whichever face is
    // on; 140 is 10 above the button's upper edge at 130.
    popup.toolTipRoot = &Node("ToolTipRoot", video, {0, 140}, {10, 10});

    RectTransform& price = Node("HardCurrency", panel, {190, -40}, {340, 260});
    popup.hcButton = &ui::UiBuilders::AddButton(price, "popups/option");
    ui::UiBuilders::AddImage(Node("Icon", price, {0, 40}, {100, 100}), "hud/hard_currency_icon", false);
    popup.hcPriceLabel = &ui::UiBuilders::AddText(Node("Price", price, {0, -70}, {320, 70}), 48);
    return popup;
}

}  // namespace

// The job quiz: the question with its number and reward, four answers.
QuizPopup& BuildQuiz(Transform& parent) {
    // Unlike the builders above, this one stands outside the unnamed namespace, so other source
    // files can build the quiz too.
    RectTransform& root = PopupRoot("QuizPopup", parent);
    auto& popup = root.gameObject().AddComponent<QuizPopup>();
    RectTransform& panel = Node("View", root, {0, -200}, {900, 1100});
    Picture("Back", panel, {0, 0}, {900, 1100}).SetSprite("popups/body");
    popup.questionNumberLabel = &Label("Number", panel, {-300, 480}, {200, 70});
    popup.totalRewardValueLabel = &Label("Total", panel, {250, 480}, {300, 70});
    popup.rewardPerTaskValueLabel = &Label("PerQuestion", panel, {250, 410}, {300, 60});
    popup.questionLabel = &Label("Question", panel, {0, 250}, {800, 220});
    RectTransform& portrait = Node("Portrait", panel, {-360, 380}, {120, 120});
    ui::UiBuilders::AddImage(portrait, "hud/person_portrait", false);
    popup.personPreviewView = &portrait.gameObject().AddComponent<ui::PersonPreviewView>();
    RectTransform& answers = Node("Answers", panel, {0, -150}, {800, 600});
    // Answer i sits at 210 - 140 x i, that is 210, 70, -70 and -210: four rows of 120 with gaps of
    // 20, centred on the node. The 210 is one and a half steps, so it fits four answers and has to
    // change with kAnswerCount.
    for (int i = 0; i < QuizPopup::kAnswerCount; ++i) {
        RectTransform& answer = Node("Answer" + std::to_string(i), answers,
                                     {0, 210 - 140.0f * static_cast<float>(i)}, {800, 120});
        answer.gameObject().AddComponent<Image>().SetSprite("quiz/answer");
        // A canvas group applies one alpha to the sprite and its label, so an answer can fade as a
        // whole.
        answer.gameObject().AddComponent<platform::CanvasGroup>();
        popup.answerButtons[static_cast<std::size_t>(i)] = &answer.gameObject().AddComponent<Button>();
        popup.answerLabels[static_cast<std::size_t>(i)] = &Label("Label", answer, {0, 0}, {760, 100});
    }
    // Takes wrong answers away for a ticket or a video; greyed with a spinner while neither is ready.
    RectTransform& remove = Node("RemoveWrong", panel, {0, -490}, {560, 96});
    popup.rvButtonBackground = &ui::UiBuilders::AddImage(remove, "popups/button_green", true);
    popup.removeUnCorrectAnswerButton = &remove.gameObject().AddComponent<Button>();
    // Shifted right by 40: the label then starts at -180, just past the icon, which ends at -185.
    popup.removeIncorrectAnswerLabel = &Label("Label", remove, {40, 0}, {440, 90});
    popup.rvImage = &ui::UiBuilders::AddImage(Node("RvIcon", remove, {-220, 0}, {70, 70}), "icon_rv", false);
    RectTransform& loading = Node("Loading", remove, {220, 0}, {60, 60});
    ui::UiBuilders::AddImage(loading, "quiz/loading", false);
    popup.loadingIcon = &loading.gameObject();
    popup.tooltipNoRvPoint = &Node("ToolTipPoint", remove, {0, 60}, {10, 10});
    return popup;
}

// --- the stat bars and the popups' list --------------------------------------------------------------------

// One stat bar: the name with the change, the track with its back and front fills, the percentage.
PersonStatView& BuildPersonStatView(const std::string& name, Transform& parent, float y,
                                    core::StatType statType) {
    // BuildResult stacks three of these; statType tells the view which stat the row stands for,
    // and y is the row's place in the parent.
    RectTransform& row = Node(name, parent, {0, y}, {820, 80});
    auto& view = row.gameObject().AddComponent<PersonStatView>();
    view.statType = statType;
    view.statLabel =
        &ui::UiBuilders::AddText(Node("Label", row, {-250, 0}, {320, 70}), 36, platform::Color::Black());
    RectTransform& track = Node("Track", row, {140, 0}, {380, 36});
    ui::UiBuilders::AddImage(track, "stats/bar_track", false);
    // Both fills cover the whole track and use one sprite. The back one is half transparent, so
    // where it reaches further than the front it shows as a paler stretch, which can mark the
    // change.
    view.backProgressFill =
        &ui::UiBuilders::AddImage(Node("Back", track, {0, 0}, {380, 36}), "stats/bar_good", false);
    view.backProgressFill->SetColor(platform::Color::White().WithAlpha(0.5f));
    view.frontProgressFill =
        &ui::UiBuilders::AddImage(Node("Front", track, {0, 0}, {380, 36}), "stats/bar_good", false);
    view.progressPercentLabel =
        &ui::UiBuilders::AddText(Node("Percent", row, {370, 0}, {110, 60}), 34, platform::Color::Black());
    RectTransform& boost = Node("Boost", row, {-420, 0}, {70, 70});
    view.boostButton = &ui::UiBuilders::AddButton(boost, "popups/button_green");
    view.rvImage = &ui::UiBuilders::AddImage(Node("RvIcon", boost, {0, 0}, {50, 50}), "icon_rv", false);
    view.rvImageRectTransform = view.rvImage->GetComponent<RectTransform>();
    view.noRvToolTipRoot = &Node("ToolTipRoot", boost, {0, 40}, {10, 10});
    boost.gameObject().SetActive(false);
    return view;
}

// Fills the manager's list. Run it once per manager, as a second call would add a second set of
// popups under the same parent. The list holds plain pointers to components on inactive roots, so
// a popup pushed here has its references set but hasn't woken yet.
void BuildEventPopups(ui::PopupManager& popupManager) {
    Transform& parent = popupManager.transform();
    popupManager.popups.push_back(&BuildDialogue(parent));
    popupManager.popups.push_back(&BuildEvent(parent));
    popupManager.popups.push_back(&BuildMonologue(parent));
    popupManager.popups.push_back(&BuildRateUs(parent));
    popupManager.popups.push_back(&BuildQuiz(parent));
    popupManager.popups.push_back(&BuildResult(parent));
    popupManager.popups.push_back(&BuildRvAnswerChoice(parent));
}

}  // namespace hw::events
