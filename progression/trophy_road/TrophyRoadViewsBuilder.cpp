#include "progression/trophy_road/TrophyRoadViewsBuilder.h"

#include <array>
#include <string>

#include "core/hud/ICurrencySetupInPopup.h"
#include "platform/engine/ClipPlayer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedString.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "progression/TrophyRoadPopup.h"
#include "progression/trophy_road/MilestoneExtraInfoPopup.h"
#include "progression/trophy_road/OpenPremiumButton.h"
#include "progression/trophy_road/PointsViewRecycledController.h"
#include "progression/trophy_road/RecycledList.h"
#include "progression/trophy_road/TrophyRoadButtonView.h"
#include "progression/trophy_road/TrophyRoadFinishPointInfoView.h"
#include "progression/trophy_road/TrophyRoadPointInfoView.h"
#include "progression/trophy_road/TrophyRoadPointView.h"
#include "ui/screens/GameScreen.h"
#include "ui/views/CanvasGroupShowable.h"
#include "ui/views/NotificationCounter.h"
#include "ui/views/PopupShowable.h"
#include "ui/views/ToolTipBuilder.h"
#include "ui/views/UIParticlesToTarget.h"
#include "ui/views/UiBuilders.h"

namespace hw::progression {

using platform::Button;
using platform::GameObject;
using platform::RectTransform;
using platform::Template;
using platform::Text;
using platform::Vector2;
using ui::UiBuilders::AddBadge;
using ui::UiBuilders::AddButton;
using ui::UiBuilders::AddFade;
using ui::UiBuilders::AddImage;
using ui::UiBuilders::AddLook;
using ui::UiBuilders::AddPopupShowable;
using ui::UiBuilders::AddStaticLabel;
using ui::UiBuilders::AddText;
using ui::UiBuilders::AnchoredNode;
using ui::UiBuilders::Node;
namespace UiFactory = platform::UiFactory;

namespace {

constexpr const char* kTable = "TrophyRoadTable";
// One row of the list per point; the slider gives each point the same length.
constexpr float kItemHeight = 340;
constexpr float kListWidth = 1000;
constexpr float kListHeight = 1380;
const Vector2 kBottom{0.5f, 0};
const Vector2 kTop{0.5f, 1};

Text& Label(RectTransform& parent, const char* name, Vector2 position, Vector2 size, float fontSize) {
    return AddText(Node(name, parent, position, size), fontSize);
}

// The six count labels of a milestone, in the order the builders lay them out.
std::array<Text**, 6> Slots(MilestoneDetailsLabels& details) {
    return {&details.roomsUnlockedText, &details.jobsUnlockedText,  &details.petsUnlockedText,
            &details.kidsUnlockedText,  &details.tasksUnlockedText, &details.featuresUnlockedText};
}

// The marker of a point on the slider: a disc in one of three looks with the threshold on it.
TrophyRoadPointView* BuildPointView(platform::Transform& parent) {
    GameObject& root = UiFactory::CreateNode("Point", &parent).gameObject();
    RectTransform& rect = *root.GetComponent<RectTransform>();
    rect.SetSizeDelta({120, 120});
    auto& view = root.AddComponent<TrophyRoadPointView>();
    view.baseView = &AddLook(rect, "Base", "trophy/point_base", {110, 110});
    view.collectedView = &AddLook(rect, "Passed", "trophy/point_passed", {110, 110});
    view.currentView = &AddLook(rect, "Current", "trophy/point_current", {120, 120});
    view.scoreLabel = &Label(*view.baseView->GetComponent<RectTransform>(), "Score", {0, 0}, {110, 60}, 40);
    view.collectedScoreLabel =
        &Label(*view.collectedView->GetComponent<RectTransform>(), "Score", {0, 0}, {110, 60}, 40);
    view.currentScoreLabel =
        &Label(*view.currentView->GetComponent<RectTransform>(), "Score", {0, 0}, {120, 60}, 42);
    return &view;
}

// The body every card shares: icon, amount or name, the state objects and the tap area. Returns the body.
RectTransform& BuildCardBody(GameObject& root, TrophyRoadPointInfoView& card, Vector2 size,
                             const char* sprite) {
    RectTransform& rect = *root.GetComponent<RectTransform>();
    rect.SetSizeDelta(size);
    RectTransform& body = Node("Body", rect, {0, 0}, size);
    AddImage(body, sprite, false);
    card.Root = &body;
    // The picture at the top, the amount or the name under it, the state at the bottom, each clear of the
    // next.
    RectTransform& icon = Node("Icon", body, {0, size.y / 2 - 70}, {100, 100});
    card.featureIcon = &AddImage(icon, "", false);
    card.moneyCountLabel = &Label(body, "Amount", {0, -20}, {size.x - 20, 50}, 44);
    card.featureNameLabel = &Label(body, "Name", {0, -20}, {size.x - 20, 50}, 32);
    const float stateY = -size.y / 2 + 50;
    RectTransform& locked = Node("LockedState", body, {0, stateY}, {80, 80});
    AddImage(locked, "hud/lock", false);
    card.lockedState = &locked.gameObject();
    card.iconNextState = &Node("NextState", body, {size.x / 2 - 40, size.y / 2 - 40}, {60, 60}).gameObject();
    AddImage(*card.iconNextState->GetComponent<RectTransform>(), "trophy/next", false);
    card.currentState = &Node("CurrentState", body, {0, 0}, size).gameObject();
    AddImage(*card.currentState->GetComponent<RectTransform>(), "trophy/card_current", false);
    RectTransform& claim = Node("ClaimState", body, {0, stateY}, {size.x - 40, 96});
    // The glow of a reward that can be claimed now, behind the claim button.
    RectTransform& glow = Node("ClaimGlow", claim, {0, 0}, {size.x - 40, 96});
    AddImage(glow, "trophy/claim_glow", false);
    card.claimButtonAnimation = &glow.gameObject();
    card.claimAnimation = &glow.gameObject().AddComponent<platform::ClipPlayer>();
    RectTransform& claimButton = Node("ClaimButton", claim, {0, 0}, {size.x - 60, 80});
    AddImage(claimButton, "popups/button_green", false);
    AddText(Node("Label", claimButton, {0, 0}, {size.x - 80, 70}), 40)
        .SetText(platform::LocalizedString(kTable, "claim").GetLocalizedString());
    card.claimState = &claim.gameObject();
    RectTransform& collected = Node("CollectedState", body, {0, 0}, size);
    AddImage(collected, "trophy/card_collected", false);
    AddImage(Node("Check", collected, {0, stateY}, {80, 80}), "trophy/check", false);
    card.collectedState = &collected.gameObject();
    // A tooltip about the card stands over it, its arrow on the card's top edge, not on the card's words.
    card.TooltipViewPoint = &Node("TooltipPoint", body, {0, size.y / 2}, {0, 0});
    // The whole card takes the tap.
    RectTransform& tap = Node("Button", body, {0, 0}, size);
    Button& button = tap.gameObject().AddComponent<Button>();
    button.SetTargetGraphic(&AddImage(tap, "trophy/tap", true));
    card.Button = &button;
    return body;
}

TrophyRoadPointInfoView* BuildFreeCard(platform::Transform& parent) {
    GameObject& root = UiFactory::CreateNode("FreeCard", &parent).gameObject();
    auto& card = root.AddComponent<TrophyRoadPointInfoView>();
    BuildCardBody(root, card, {320, 290}, "trophy/card_free");
    return &card;
}

TrophyRoadPointInfoView* BuildPremiumCard(platform::Transform& parent) {
    GameObject& root = UiFactory::CreateNode("PremiumCard", &parent).gameObject();
    auto& card = root.AddComponent<TrophyRoadPointInfoView>();
    BuildCardBody(root, card, {320, 290}, "trophy/card_premium");
    return &card;
}

TrophyRoadPointInfoView* BuildMilestoneCard(platform::Transform& parent) {
    GameObject& root = UiFactory::CreateNode("MilestoneCard", &parent).gameObject();
    auto& card = root.AddComponent<TrophyRoadFinishPointInfoView>();
    RectTransform& body = BuildCardBody(root, card, {680, 300}, "trophy/card_milestone");
    // What the next house brings, in a row under its name.
    const char* kinds[] = {"Rooms", "Jobs", "Pets", "Kids", "Tasks", "Features"};
    const auto labels = Slots(card.details);
    for (int i = 0; i < 6; ++i) {
        RectTransform& cell = Node(kinds[i], body, {-250 + 100.0f * static_cast<float>(i), -30}, {96, 50});
        *labels[i] = &AddText(cell, 34);
    }
    // The picture and the name move up, so the counts lie clear of them and of the lock or the claim
    // under them.
    card.featureIcon->rectTransform()->SetAnchoredPosition({0, 95});
    card.featureIcon->rectTransform()->SetSizeDelta({80, 80});
    card.featureNameLabel->rectTransform()->SetAnchoredPosition({0, 25});
    card.moneyCountLabel->rectTransform()->SetAnchoredPosition({0, 25});
    // The next house's title, the same picture in every look.
    RectTransform& title = Node("Title", body, {-200, 110}, {200, 56});
    card.labelBase = card.labelCurrent = card.labelCollected = &AddImage(title, "", false);
    RectTransform& info = Node("Details", body, {300, 110}, {70, 70});
    card.ExtraInfoButton = &AddButton(info, "trophy/info");
    AddText(Node("Mark", info, {0, 0}, {70, 70}), 44).SetText("i");
    return &card;
}

// The milestone's details: a panel over the list with the six counts.
MilestoneExtraInfoPopup& BuildMilestoneDetails(RectTransform& parent) {
    RectTransform& root = UiFactory::CreateNode("MilestoneDetails", &parent);
    UiFactory::Stretch(root);
    auto& panel = root.gameObject().AddComponent<MilestoneExtraInfoPopup>();
    RectTransform& back = UiFactory::CreateNode("Back", &root);
    UiFactory::Stretch(back);
    panel.backImage = &AddButton(back, "");
    back.gameObject().GetComponent<platform::Image>()->SetColor({0, 0, 0, 0.5f});
    RectTransform& box = Node("Box", root, {0, 0}, {800, 900});
    AddImage(box, "popups/body", true);
    AddStaticLabel(Node("Title", box, {0, 360}, {700, 90}), 52, "milestone_details_title", kTable);
    panel.titleImage = &AddImage(Node("TitleImage", box, {0, 290}, {260, 60}), "", false);
    const char* entries[] = {"details_rooms", "details_jobs",  "details_pets",
                             "details_kids",  "details_tasks", "details_features"};
    const auto labels = Slots(panel.details);
    for (int i = 0; i < 6; ++i) {
        const float y = 220 - 100.0f * static_cast<float>(i);
        AddStaticLabel(Node(entries[i], box, {-120, y}, {440, 80}), 40, entries[i], kTable);
        *labels[i] = &AddText(Node(std::string(entries[i]) + "_count", box, {250, y}, {160, 80}), 44);
    }
    panel.closeButton = &AddButton(Node("Close", box, {350, 400}, {100, 100}), "popups/close");
    root.gameObject().SetActive(false);
    return panel;
}

}  // namespace

void BuildTrophyRoadPopup(GameObject& root, const AddCurrencyBar& addCurrencyBar) {
    // The template's root is no UI node and stands at the popup canvas's centre: the frame covers the
    // canvas from there by size.
    RectTransform& frame = UiFactory::CreateNode("Frame", &root.transform());
    frame.SetSizeDelta({1080, 1920});
    RectTransform& dimmer = UiFactory::CreateNode("Dimmer", &frame);
    UiFactory::Stretch(dimmer);
    dimmer.gameObject().AddComponent<platform::Image>().SetColor({0, 0, 0, 0.6f});
    RectTransform& body = Node("Body", frame, {0, -40}, {1060, 1720});
    AddImage(body, "popups/body", true);
    auto& popup = root.AddComponent<TrophyRoadPopup>();
    AddStaticLabel(Node("Title", body, {0, 790}, {800, 100}), 60, "popup_title", kTable);
    AddStaticLabel(Node("FreeHeader", body, {-40, 700}, {320, 60}), 36, "free_track", kTable);
    AddStaticLabel(Node("PremiumHeader", body, {330, 700}, {320, 60}), 36, "premium_track", kTable);

    // The list: a masked window over content that grows upwards from the first point at its bottom.
    RectTransform& viewport = Node("List", body, {0, -40}, {kListWidth, kListHeight});
    viewport.gameObject().AddComponent<platform::RectMask2D>();
    AddImage(viewport, "trophy/list_back", true);
    auto& scroll = viewport.gameObject().AddComponent<platform::ScrollRect>();
    RectTransform& content = AnchoredNode("Content", viewport, kTop, {0, 0}, {kListWidth, kItemHeight});
    scroll.SetContent(&content);
    scroll.SetViewport(&viewport);
    scroll.SetHorizontal(false);
    popup.scrollRect = &scroll;
    popup.content = &content;
    popup.ScrollRectTransform = &viewport;
    popup.SliderSpaceSize = kItemHeight;
    popup.MilestoneSize = kItemHeight;

    RectTransform& slider = AnchoredNode("Slider", content, kBottom, {-400, 0}, {26, kItemHeight});
    AddImage(slider, "trophy/slider_back", false);
    popup.BackgroundSlider = &slider;
    RectTransform& fill = AnchoredNode("Fill", slider, kBottom, {0, 0}, {26, 0});
    AddImage(fill, "trophy/slider_fill", false);
    popup.FillSlider = &fill;

    RectTransform& markers = AnchoredNode("Points", content, kBottom, {-400, 0}, {0, 0});
    RectTransform& free = AnchoredNode("FreeCards", content, kBottom, {-90, 0}, {0, 0});
    RectTransform& premium = AnchoredNode("PremiumCards", content, kBottom, {280, 0}, {0, 0});
    RectTransform& milestones = AnchoredNode("MilestoneCards", content, kBottom, {100, 0}, {0, 0});

    // The handle in a column of its own on the slider's line, made last so its score shows over the
    // point markers.
    RectTransform& handleColumn = AnchoredNode("HandleColumn", content, kBottom, {-400, 0}, {0, 0});
    RectTransform& handle = AnchoredNode("Handle", handleColumn, kBottom, {0, 0}, {0, 0});
    popup.HundleSlider = &handle;
    RectTransform& scoreTag = Node("ScoreTag", handle, {0, 0}, {130, 64});
    AddImage(scoreTag, "trophy/score_tag", false);
    popup.CurrentScoreLabel = &AddText(Node("Score", scoreTag, {0, 0}, {130, 64}), 40);

    RectTransform& listNode = Node("PointList", viewport, {0, 0}, {0, 0});
    auto& list = listNode.gameObject().AddComponent<RecycledList>();
    list.scrollRect = &scroll;
    list.content = &content;
    list.canvas = &viewport;
    list.itemHeight = kItemHeight;
    auto& points = listNode.gameObject().AddComponent<PointsViewRecycledController>();
    points.recycledList = &list;
    points.pointsViewsRoot = &markers;
    points.freePointInfoSpawnRoot = &free;
    points.premiumPointInfoSpawnRoot = &premium;
    points.milestonePointInfoSpawnRoot = &milestones;
    points.pointViewTemplate = BuildPointView;
    points.freeInfoTemplate = BuildFreeCard;
    points.premiumInfoTemplate = BuildPremiumCard;
    points.milestoneInfoTemplate = BuildMilestoneCard;
    points.premiumTooltip = platform::LocalizedString(kTable, "premium_tooltip").GetLocalizedString();
    popup.pointsViewRecycledController = &points;
    popup.Scrollbar = &Node("Scrollbar", viewport, {kListWidth / 2 - 10, 0}, {10, kListHeight}).gameObject();

    RectTransform& info = Node("Info", body, {-450, 790}, {100, 100});
    popup.OpenInfoButton = &AddButton(info, "trophy/info");
    AddText(Node("Mark", info, {0, 0}, {100, 100}), 60).SetText("?");
    RectTransform& infoPanel = Node("InfoPanel", body, {0, 200}, {900, 700});
    AddImage(infoPanel, "popups/body", true);
    AddStaticLabel(Node("Text", infoPanel, {0, 40}, {820, 520}), 40, "info_text", kTable);
    popup.CloseInfoButton = &AddButton(Node("Close", infoPanel, {400, 300}, {100, 100}), "popups/close");
    auto& infoShowable = infoPanel.gameObject().AddComponent<ui::CanvasGroupShowable>();
    infoShowable.canvasGroup = &infoPanel.gameObject().AddComponent<platform::CanvasGroup>();
    popup.InfoPopupShowable = &infoShowable;
    infoPanel.gameObject().SetActive(false);

    points.milestoneExtraInfoPopup = &BuildMilestoneDetails(body);
    // Beside the way to the premium road, under the list.
    RectTransform& hint = Node("FtueTooltip", body, {-265, -795}, {470, 110});
    AddStaticLabel(hint, 32, "milestone_hint", kTable);
    popup.FtueTooltip = &hint.gameObject();
    hint.gameObject().SetActive(false);

    popup.CloseButton = &AddButton(Node("Close", body, {470, 800}, {110, 110}), "popups/close");
    // Under the list, on the right: the way to the premium road's offer while it is not owned.
    RectTransform& openPremium = Node("OpenPremium", body, {255, -800}, {480, 100});
    auto& openPremiumButton = openPremium.gameObject().AddComponent<OpenPremiumButton>();
    RectTransform& openPremiumLook = Node("Button", openPremium, {0, 0}, {480, 100});
    openPremiumButton.purchaseButton = &AddButton(openPremiumLook, "popups/button_green");
    AddStaticLabel(Node("Label", openPremiumLook, {0, 0}, {450, 80}), 36, "open_premium", kTable);
    // The HUD's money widget comes in above the body, beside the info button; the blocker covers it too.
    RectTransform& currencyBar = AnchoredNode("CurrencyBar", frame, {0, 1}, {170, -10}, {400, 110});
    popup.currencySetupInPopup = &addCurrencyBar(currencyBar);
    // Over the cards: the HUD's own tooltip lies under the popup.
    points.premiumToolTipView = &ui::BuildToolTip(frame);
    RectTransform& blocker = UiFactory::CreateNode("InputBlocker", &frame);
    UiFactory::Stretch(blocker);
    AddImage(blocker, "trophy/blocker", true);
    popup.inputBlocker = &blocker.gameObject();
    blocker.gameObject().SetActive(false);

    AddPopupShowable(popup, body);
}

void BuildTrophyRoadButton(ui::GameScreen& gameScreen) {
    RectTransform& node =
        AnchoredNode("TrophyRoadButton", gameScreen.transform(), {1, 1}, {-40, -460}, {230, 190});
    auto& view = node.gameObject().AddComponent<TrophyRoadButtonView>();
    AddFade(view);
    view.Button = &AddButton(node, "hud/trophy_button");
    view.baseView = &AddLook(node, "BaseFace", "hud/trophy_icon", {110, 110});
    view.baseView->GetComponent<RectTransform>()->SetAnchoredPosition({0, 30});
    view.hasRewardView = &AddLook(node, "RewardFace", "hud/trophy_icon_reward", {120, 120});
    view.hasRewardView->GetComponent<RectTransform>()->SetAnchoredPosition({0, 30});
    view.hasRewardView->SetActive(false);

    RectTransform& bar = Node("Progress", node, {0, -55}, {200, 44});
    AddImage(bar, "stats/bar_track", false);
    auto& slider = bar.gameObject().AddComponent<platform::Slider>();
    slider.SetInteractable(false);
    RectTransform& fill = UiFactory::CreateNode("Fill", &bar);
    UiFactory::Stretch(fill);
    AddImage(fill, "trophy/slider_fill", false);
    slider.SetFillRect(&fill);
    view.progressSlider = &slider;
    view.progressLabel = &AddText(Node("Label", bar, {0, 0}, {200, 44}), 30);

    // Moved out past the right edge, so its count lies clear of the icon (at the same height: the HUD's top
    // row, which the window's framing reads, stays where it was).
    view.notificationCounter = &AddBadge(node, 70, 36, {12, 0});
    view.newRewardParticles = &Node("NewReward", node, {0, 0}, {0, 0}).gameObject();
    view.hasRewardAnimation = &view.gameObject().AddComponent<platform::ClipPlayer>();
    RectTransform& burst = Node("Burst", node, {0, 0}, {0, 0});
    burst.gameObject().AddComponent<platform::ParticleSystem>();
    view.baseParticleEffect = &burst.gameObject();
    view.TooltipViewPoint = &Node("TooltipPoint", node, {0, -110}, {0, 0});

    // Earned score flies into the icon: more points for bigger amounts.
    RectTransform& flyNode = Node("Fly", node, {0, 0}, {0, 0});
    auto& fly = flyNode.gameObject().AddComponent<ui::UIParticlesToTarget>();
    fly.maxParticles = 10;
    fly.spawnRadius = 40;
    fly.canvas = gameScreen.GetComponent<RectTransform>();
    fly.particleTemplate = Template("TrophyParticle", [](GameObject& particle, const nlohmann::json*) {
        auto& image = particle.AddComponent<platform::Image>();
        image.SetSprite("hud/trophy_icon");
        image.SetRaycastTarget(false);
    });
    ui::UIParticlesToTarget::TargetStage flight;
    flight.Target = &view.baseView->transform();
    flight.Duration = 0.5f;
    flight.Ease = platform::Ease::InCubic;
    flight.PunchTarget = 0.2f;
    flight.PunchDuration = 0.15f;
    fly.stages = {flight};
    view.trophyRoadCollect = &fly;
    view.remapVisualScores = {{2, 1}, {5, 3}, {20, 5}, {1000000, 8}};
    gameScreen.views.push_back(&view);
}

}  // namespace hw::progression
