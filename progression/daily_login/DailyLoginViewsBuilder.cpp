/*
 * Builds the calendar's HUD button and its popup in code, node by node, and wires the created
 * parts into the public fields of DailyLoginButtonView and DailyLoginPopup. The day views are not
 * made here: the popup receives two builder functions and calls them from its Initialize, once the
 * calendar data is known. Both of those go through BuildDay, so common days and the wide last day
 * differ only in place and size. The finished views are registered with the game screen and the
 * popup manager by pointer.
 */
#include "progression/daily_login/DailyLoginViewsBuilder.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedString.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "progression/daily_login/DailyLoginButtonView.h"
#include "progression/daily_login/DailyLoginPopup.h"
#include "progression/daily_login/DailyLoginRewardView.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/GameScreen.h"
#include "ui/views/NotificationCounter.h"
#include "ui/views/PopupShowable.h"
#include "ui/views/UiBuilders.h"

namespace hw::progression {

using platform::GameObject;
using platform::RectTransform;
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

constexpr const char* kTable = "DailyLoginTable";

// One day: its number, icon and reward over the looks of a claimed, a due and a coming day.
DailyLoginRewardView* BuildDay(platform::Transform& parent, Vector2 position, Vector2 size) {
    // childCount() is read before the new node joins the parent, so the first day is Day1.
    RectTransform& node = Node("Day" + std::to_string(parent.childCount() + 1), parent, position, size);
    auto& view = node.gameObject().AddComponent<DailyLoginRewardView>();
    view.canvasGroup = &node.gameObject().AddComponent<platform::CanvasGroup>();
    // Each look is a list with one object, as the view switches its looks in groups. None is
    // turned off here; SetupProgressState does that.
    view.nextObjects = {&AddLook(node, "Next", "daily/day_next", size)};
    view.currentObjects = {&AddLook(node, "Current", "daily/day_current", size)};
    view.claimedObjects = {&AddLook(node, "Claimed", "daily/day_claimed", size)};
    // Offsets follow from the size: a 290 by 320 day has its number at y 125 and its reward at y
    // -120, both 270 wide, while the 900 by 300 last day has them at 115 and -110, 880 wide.
    view.dayNumberLabel = &AddText(Node("Number", node, {0, size.y / 2 - 35}, {size.x - 20, 50}), 34);
    view.iconImage = &AddImage(Node("Icon", node, {0, 10}, {110, 110}), "", false);
    view.rewardLabel = &AddText(Node("Reward", node, {0, -size.y / 2 + 40}, {size.x - 20, 60}), 40);
    // The check mark is a child of the claimed look, so it appears and disappears with it and
    // needs no entry of its own in claimedObjects.
    RectTransform& check = Node("Check", *view.claimedObjects.front()->GetComponent<RectTransform>(),
                                {size.x / 2 - 40, size.y / 2 - 40}, {60, 60});
    AddImage(check, "trophy/check", false);
    view.localizedDayNumber = platform::LocalizedString(kTable, "day_number");
    return &view;
}

}  // namespace

void BuildDailyLoginButton(ui::GameScreen& gameScreen) {
    RectTransform& node =
        AnchoredNode("DailyLoginButton", gameScreen.transform(), {1, 0.5f}, {-40, 110}, {180, 180});
    auto& view = node.gameObject().AddComponent<DailyLoginButtonView>();
    AddFade(view);
    view.Button = &AddButton(node, "hud/daily_login_button");
    view.baseView = &AddLook(node, "Calendar", "hud/daily_login_icon", {100, 100});
    view.hasRewardView = &AddLook(node, "CalendarReward", "hud/daily_login_icon_reward", {110, 110});
    // The button starts with the plain calendar icon; the reward icon waits until it is switched
    // on.
    view.hasRewardView->SetActive(false);
    AddStaticLabel(Node("Label", node, {0, -65}, {180, 50}), 32, "button", kTable);
    view.notificationCounter = &AddBadge(node, 60, 34);
    gameScreen.views.push_back(&view);
}

void BuildDailyLoginPopup(ui::PopupManager& manager) {
    RectTransform& root = UiFactory::CreateNode("DailyLoginPopup", &manager.transform());
    GameObject& obj = root.gameObject();
    // The popup is hidden before its parts are added, so a half-built calendar is never on view.
    obj.SetActive(false);
    UiFactory::Stretch(root);
    RectTransform& dimmer = UiFactory::CreateNode("Dimmer", &root);
    UiFactory::Stretch(dimmer);
    dimmer.gameObject().AddComponent<platform::Image>().SetColor({0, 0, 0, 0.6f});
    RectTransform& body = Node("Body", root, {0, 0}, {1000, 1400});
    AddImage(body, "popups/body", true);
    AddStaticLabel(Node("Title", body, {0, 610}, {800, 100}), 60, "title", kTable);
    auto& popup = obj.AddComponent<DailyLoginPopup>();

    // Six days in two rows of three, and the last day wide beneath them.
    popup.commonViewsRoot = &Node("Days", body, {0, 220}, {960, 680});
    popup.RewardViewTemplate = [](platform::Transform& parent) {
        // The index is the number of days already under the root, which gives the grid cell. Index
        // 4 is column 1, row 1, so it lies at x 0, y -170. Steps of 310 and 340 leave gaps of 20
        // between days of 290 by 320. Index 6 would open a third row, for which the root has no
        // height.
        const int index = parent.childCount();
        const Vector2 position{-310 + 310.0f * static_cast<float>(index % 3),
                               170 - 340.0f * static_cast<float>(index / 3)};
        return BuildDay(parent, position, {290, 320});
    };
    popup.lastViewRoot = &Node("LastDay", body, {0, -290}, {900, 300});
    popup.LastRewardViewTemplate = [](platform::Transform& parent) {
        return BuildDay(parent, {0, 0}, {900, 300});
    };

    RectTransform& claim = Node("Claim", body, {0, -560}, {520, 140});
    popup.ClaimButton = &AddButton(claim, "popups/button_green");
    AddStaticLabel(Node("Label", claim, {0, 0}, {480, 110}), 52, "claim", kTable);
    popup.claimButtonRoot = &claim.gameObject();
    // The timer takes the same spot as the claim button, so just one of them may be active; the
    // popup's SetClaimAvailable and SetupTimer keep to that.
    RectTransform& timer = Node("Timer", body, {0, -560}, {800, 140});
    AddStaticLabel(Node("Caption", timer, {0, 35}, {780, 60}), 38, "next_day_in", kTable);
    popup.timeToNextDayLabel = &AddText(Node("Time", timer, {0, -30}, {400, 70}), 52);
    popup.timerRoot = &timer.gameObject();
    // Matches the starting state, in which the claim button is left active.
    timer.gameObject().SetActive(false);
    // Awake subscribes the buttons it finds in this list, so the list has to be filled before
    // Awake runs. The front() call below needs the entry too.
    popup.closeButtons = {&AddButton(Node("Close", body, {450, 650}, {110, 110}), "popups/close")};

    AddPopupShowable(popup, body).closeButtonIcon =
        popup.closeButtons.front()->gameObject().GetComponent<platform::Image>();
    manager.popups.push_back(&popup);
}

}  // namespace hw::progression
