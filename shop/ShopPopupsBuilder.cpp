/*
 * Builds the shop's popups and two HUD buttons as trees of nodes and stores pointers to the parts
 * in the view components that drive them. Four of the builders take a popup manager and fill the
 * body of a shared frame; the low-cash popup makes its own frame under a given object, and the HUD
 * buttons join the game screen's list of views. Where a view has several states, their nodes share
 * one place and all but the starting one are switched off, so the view has to swap them.
 */
#include "shop/ShopPopupsBuilder.h"

#include "core/hud/ICurrencySetupInPopup.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedString.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "shop/NotEnoughHardCurrencyPopup.h"
#include "shop/offers/AdOfferView.h"
#include "shop/offers/LowCashOfferPopup.h"
#include "shop/offers/ShopButtonView.h"
#include "shop/popup/EnergyPopup.h"
#include "shop/popup/ShopCardGrid.h"
#include "shop/popup/ShopCards.h"
#include "shop/popup/ShopPopup.h"
#include "shop/triggers/WelcomeBackItemView.h"
#include "shop/triggers/WelcomeBackPopup.h"
#include "ui/popups/PopupFrame.h"
#include "ui/screens/GameScreen.h"
#include "ui/views/NotificationCounter.h"
#include "ui/views/ToolTipBuilder.h"
#include "ui/views/UiBuilders.h"

namespace hw::shop {

using platform::RectTransform;
using ui::UiBuilders::AddBadge;
using ui::UiBuilders::AddButton;
using ui::UiBuilders::AddFade;
using ui::UiBuilders::AddImage;
using ui::UiBuilders::AddPopupShowable;
using ui::UiBuilders::AddStaticLabel;
using ui::UiBuilders::AddText;
using ui::UiBuilders::AnchoredNode;
using ui::UiBuilders::Node;

namespace {

// Labels that pass no table take the helper's default, so an entry moved between tables needs its
// call changed too.
constexpr const char* kTable = "ShopTable";
// Shared by the content, the sections, their titles and their card containers; three 280-wide
// columns take 840 of it and leave 80 for gaps.
constexpr float kListWidth = 920;
// The middle of the parent's top edge; negative y offsets from it go down.
const platform::Vector2 kTop{0.5f, 1};

// A big button with a caption from the shop's table, and an icon on its left when one is given.
platform::Button& AddCaptionedButton(RectTransform& parent, const char* name, platform::Vector2 position,
                                     const std::string& sprite, const char* entry,
                                     const std::string& icon = {}) {
    // Without an icon the caption is centred and 520 wide. With one, the icon spans -255 to -165
    // and the caption -150 to 250, which leaves 15 between them and keeps both inside the button's
    // half width of 280.
    RectTransform& node = Node(name, parent, position, {560, 130});
    platform::Button& button = AddButton(node, sprite);
    if (icon.empty()) {
        AddStaticLabel(Node("Label", node, {0, 0}, {520, 110}), 44, entry, kTable);
    } else {
        AddImage(Node("Icon", node, {-210, 0}, {90, 90}), icon, false);
        AddStaticLabel(Node("Label", node, {50, 0}, {400, 110}), 44, entry, kTable);
    }
    return button;
}

// One section of the shop's list: its title over a container whose grid lays the cards out.
struct SectionNodes {
    RectTransform* section = nullptr;
    RectTransform* container = nullptr;
};

// The card container starts with no height, and its grid gets a pointer to the section so that the
// section can follow the cards; 400 is a starting height. The title sits at 10 and is 70 high, so
// the cards begin at 90. Sections land in the list in the order of the calls.
SectionNodes AddSection(RectTransform& content, const char* name, const char* titleEntry, int columns,
                        platform::Vector2 cell) {
    RectTransform& section = Node(name, content, {0, 0}, {kListWidth, 400});
    AddStaticLabel(AnchoredNode("Title", section, kTop, {0, -10}, {kListWidth, 70}), 44, titleEntry, kTable);
    RectTransform& container = AnchoredNode("Cards", section, kTop, {0, -90}, {kListWidth, 0});
    auto& grid = container.gameObject().AddComponent<ShopCardGrid>();
    grid.columns = columns;
    grid.cellSize = cell;
    grid.section = &section;
    return {&section, &container};
}

void BuildShopList(ShopPopup& popup, RectTransform& body) {
    RectTransform& list = Node("List", body, {0, -60}, {960, 1440});
    list.gameObject().AddComponent<platform::RectMask2D>();
    AddImage(list, "shop/list_back", true);
    auto& scroll = list.gameObject().AddComponent<platform::ScrollRect>();
    scroll.SetHorizontal(false);
    scroll.SetViewport(&list);
    popup.scrollRect = &scroll;
    // Starts with no height; the layout group adds up the sections and the fitter below applies
    // the sum. Hanging from the top makes it grow downwards.
    RectTransform& content = AnchoredNode("Content", list, kTop, {0, 0}, {kListWidth, 0});
    scroll.SetContent(&content);
    auto& layout = content.gameObject().AddComponent<platform::VerticalLayoutGroup>();
    layout.SetSpacing(30);
    layout.SetPadding({0, 0, 20, 30});
    layout.SetChildAlignment(platform::TextAnchor::UpperCenter);
    // The layout only places the sections. With control or expansion on, it would override the
    // sizes they have of their own.
    layout.SetChildControlHeight(false);
    layout.SetChildControlWidth(false);
    layout.SetChildForceExpandHeight(false);
    layout.SetChildForceExpandWidth(false);
    // Without the fitter the content would stay 0 high and the list would have nothing to scroll.
    content.gameObject().AddComponent<platform::ContentSizeFitter>().SetVerticalFit(
        platform::ContentSizeFitter::FitMode::PreferredSize);
    popup.scrollRectContentGroup = &layout;

    // The first order of the sections; the four movable ones then follow the remote order.
    SectionNodes offers = AddSection(content, "Offers", "shop_section_offers", 1, {kListWidth, 400});
    // AddSection links each grid to its section, so this link has to be cut after the call.
    offers.container->GetComponent<ShopCardGrid>()->section = nullptr;  // the offers size their section
    popup.offersSection = offers.section;
    popup.offersContainer = offers.container;
    SectionNodes videos = AddSection(content, "VideoRewards", "shop_section_videos", 3, {280, 340});
    popup.rvSection = videos.section;
    popup.rvContainer = videos.container;
    SectionNodes money = AddSection(content, "Money", "shop_section_money", 3, {280, 340});
    popup.moneySection = money.section;
    popup.moneyContainer = money.container;
    SectionNodes hardCurrency =
        AddSection(content, "HardCurrency", "shop_section_hard_currency", 3, {280, 340});
    popup.hardCurrencySection = hardCurrency.section;
    popup.hardCurrencyContainer = hardCurrency.container;
    SectionNodes tickets = AddSection(content, "AdsSkipTickets", "shop_section_tickets", 3, {280, 340});
    popup.adsSkipTicketsSection = tickets.section;
    popup.adsSkipTicketsContainer = tickets.container;
    SectionNodes energy = AddSection(content, "Energy", "shop_section_energy", 3, {280, 340});
    popup.energySection = &energy.section->gameObject();
    popup.energyContainer = energy.container;
}

}  // namespace

void BuildEnergyPopup(ui::PopupManager& manager) {
    // Filled by BuildPopupFrame, so its close button and body can be read only after that call.
    ui::PopupFrame frame;
    auto& popup = ui::BuildPopupFrame<EnergyPopup>(manager, "EnergyPopup", "energy_popup_title", {900, 1050},
                                                   false, frame);
    popup.closeButton = frame.close;
    popup.popupManager = &manager;
    RectTransform& body = *frame.body;
    AddStaticLabel(Node("Message", body, {0, 300}, {780, 200}), 40, "energy_popup_message");
    RectTransform& reward = Node("Reward", body, {0, 140}, {300, 100});
    AddImage(Node("Icon", reward, {-70, 0}, {90, 90}), "hud/energy_icon", false);
    popup.energyPerRvLabel = &AddText(Node("Amount", reward, {60, 0}, {180, 90}), 56);

    // This node and the ticket, unavailable and cooldown nodes take the same area, from 70 down to
    // -190. It lies under the reward row, which ends at 90, and above the shop button, which
    // starts at -310.
    RectTransform& normal = Node("Video", body, {0, -60}, {800, 260});
    popup.normalRvState = &normal.gameObject();
    popup.rvButton =
        &AddCaptionedButton(normal, "Watch", {0, -30}, "popups/button_green", "energy_watch", "icon_rv");
    RectTransform& usages = Node("UsagesLeft", normal, {0, 75}, {600, 60});
    popup.usagesLeft = &AddText(usages, 36);
    popup.usagesLeftGo = &usages.gameObject();
    popup.usagesFormat = platform::LocalizedString(kTable, "energy_left_today");

    RectTransform& ticket = Node("Ticket", body, {0, -60}, {800, 260});
    popup.ticketsState = &ticket.gameObject();
    popup.ticketButton = &AddCaptionedButton(ticket, "UseTicket", {0, -30}, "popups/button_green",
                                             "energy_use_ticket", "icon_ads_skip_ticket");

    RectTransform& unavailable = Node("Unavailable", body, {0, -60}, {800, 260});
    popup.unavailableState = &unavailable.gameObject();
    popup.unavailableButton =
        &AddCaptionedButton(unavailable, "NoVideo", {0, -30}, "popups/button_grey", "energy_no_video");

    RectTransform& cooldown = Node("Cooldown", body, {0, -60}, {800, 260});
    popup.cooldownState = &cooldown.gameObject();
    AddStaticLabel(Node("Caption", cooldown, {0, 50}, {760, 60}), 36, "energy_videos_back_in", kTable);
    popup.timerText = &AddText(Node("Timer", cooldown, {0, -30}, {400, 80}), 56);
    // The video state stays visible as the starting one; a new state node has to join this list or
    // it would show on top of it.
    for (platform::GameObject* state :
         {&ticket.gameObject(), &unavailable.gameObject(), &cooldown.gameObject()})
        state->SetActive(false);

    RectTransform& shopNode = Node("Shop", body, {0, -380}, {520, 140});
    popup.shopButton = &AddButton(shopNode, "popups/button_blue");
    AddStaticLabel(Node("Label", shopNode, {0, 0}, {480, 110}), 48, "energy_popup_shop");
}

void BuildShopPopup(ui::PopupManager& manager,
                    const std::function<core::ICurrencySetupInPopup&(RectTransform&)>& addCurrencyBar) {
    ui::PopupFrame frame;
    // The player keeps seeing the balances while shopping: the HUD's currency bar comes in over the list.
    auto& popup =
        ui::BuildPopupFrame<ShopPopup>(manager, "ShopPopup", "shop_title", {1000, 1700}, true, frame);
    popup.CloseButton = frame.close;
    popup.popupManager = &manager;
    BuildShopList(popup, *frame.body);
    RectTransform& root = *popup.gameObject().GetComponent<RectTransform>();
    // An empty function would throw when called, so without a bar builder this step is skipped.
    // The popup keeps the address of what the builder returns, so that object must live as long as
    // the popup uses it.
    if (addCurrencyBar) {
        // Over the body's top edge on the left, clear of the title and of the close button.
        RectTransform& bar = AnchoredNode("CurrencyBar", root, {0, 1}, {60, -10}, {400, 110});
        popup.currencySetupInPopup = &addCurrencyBar(bar);
    }
    // Created after the list and the bar, as later siblings draw over earlier ones.
    popup.toolTip = &ui::BuildToolTip(root);
}

void BuildNotEnoughHardCurrencyPopup(ui::PopupManager& manager) {
    ui::PopupFrame frame;
    auto& popup = ui::BuildPopupFrame<NotEnoughHardCurrencyPopup>(
        manager, "NotEnoughHardCurrencyPopup", "not_enough_title", {900, 900}, true, frame);
    popup.closeButton = frame.close;
    AddStaticLabel(Node("Message", *frame.body, {0, 160}, {760, 200}), 44, "not_enough_message");
    // The picture is on the row itself and the amount is its child, so the number is drawn over
    // the icon and moves with it.
    RectTransform& reward = Node("Reward", *frame.body, {0, -20}, {400, 100});
    AddImage(reward, "hud/hard_currency_icon", false);
    popup.amountLabel = &AddText(Node("Amount", reward, {0, 0}, {360, 90}), 56);
    RectTransform& watch = Node("Watch", *frame.body, {0, -260}, {520, 140});
    popup.watchButton = &AddButton(watch, "popups/button_green");
    AddStaticLabel(Node("Label", watch, {0, 0}, {480, 110}), 48, "not_enough_watch");
}

void BuildWelcomeBackPopup(ui::PopupManager& manager) {
    ui::PopupFrame frame;
    auto& popup =
        ui::BuildPopupFrame<WelcomeBackPopup>(manager, "WelcomeBackPopup", nullptr, {900, 1000}, true, frame);
    // The rewards are claimed, never left behind: no close button.
    frame.close->gameObject().SetActive(false);
    // The frame was given no title, so its title node is still free for a label from the shop's
    // table.
    AddStaticLabel(*frame.title, 60, "welcome_back_title", kTable);
    RectTransform& body = *frame.body;
    popup.daysPassedLabel = &AddText(Node("DaysAway", body, {0, 270}, {800, 80}), 44);
    popup.missedLabelLocalized = platform::LocalizedString(kTable, "welcome_back_days");
    RectTransform& items = Node("Rewards", body, {0, 30}, {800, 220});
    AddRewardRow(items, 30);
    popup.itemsContainer = &items;
    // Each call makes a fresh card under the given parent. The lambda captures nothing, so it
    // stays valid after this function and its locals are gone.
    popup.itemViewTemplate = [](RectTransform& parent) -> WelcomeBackItemView& {
        RectTransform& item = Node("Reward", parent, {0, 0}, {200, 200});
        AddImage(item, "shop/card", false);
        auto& view = item.gameObject().AddComponent<WelcomeBackItemView>();
        view.iconImage = &AddImage(Node("Icon", item, {0, 30}, {110, 110}), "", false);
        view.amountLabel = &AddText(Node("Amount", item, {0, -65}, {190, 60}), 44);
        return view;
    };
    RectTransform& claim = Node("Claim", body, {0, -330}, {520, 140});
    popup.claimButton = &AddButton(claim, "popups/button_green");
    AddStaticLabel(Node("Label", claim, {0, 0}, {480, 110}), 48, "welcome_back_claim", kTable);
}

// Works on a bare object rather than the manager's frame, so it makes its own dimmer, body and
// close button. The component goes on the root, and its fields are filled as the nodes appear.
void BuildLowCashOfferPopup(platform::GameObject& root, const nlohmann::json*) {
    RectTransform& frame = platform::UiFactory::CreateNode("Frame", &root.transform());
    platform::UiFactory::Stretch(frame);
    RectTransform& dimmer = platform::UiFactory::CreateNode("Dimmer", &frame);
    platform::UiFactory::Stretch(dimmer);
    AddImage(dimmer, "popups/dimmer", true);
    RectTransform& body = Node("Body", frame, {0, 0}, {900, 1000});
    AddImage(body, "popups/body", true);
    auto& popup = root.AddComponent<LowCashOfferPopup>();
    AddStaticLabel(Node("Title", body, {0, 410}, {760, 90}), 56, "low_cash_title", kTable);
    RectTransform& header = Node("SubHeader", body, {0, 290}, {700, 110});
    popup.SubHeaderImage = &AddImage(header, "", false);
    AddStaticLabel(Node("Label", header, {0, 0}, {680, 100}), 40, "low_cash_subheader", kTable);
    popup.CentralImage = &AddImage(Node("Icon", body, {0, 110}, {180, 180}), "", false);
    // The coin spans -185 to -115 and the number's box starts at -110, so a wider coin would run
    // into it.
    RectTransform& amount = Node("Amount", body, {0, -40}, {500, 90});
    AddImage(Node("Coin", amount, {-150, 0}, {70, 70}), "hud/money_icon", false);
    popup.RewardAmountLabel = &AddText(Node("Label", amount, {40, 0}, {300, 90}), 64);
    popup.DescriptionText = &AddText(Node("Description", body, {0, -150}, {780, 110}), 34);
    // Swaps with the unavailable node, which has the same place and size and starts hidden. The
    // take button is inside, so hiding this state removes it as well.
    RectTransform& available = Node("Available", body, {0, -330}, {600, 150});
    popup.AvailableState = &available.gameObject();
    RectTransform& take = Node("Take", available, {0, 0}, {520, 140});
    popup.ConfirmButton = &AddButton(take, "popups/button_green");
    AddStaticLabel(Node("Label", take, {0, 0}, {480, 110}), 48, "shop_take", kTable);
    RectTransform& unavailable = Node("Unavailable", body, {0, -330}, {600, 150});
    AddStaticLabel(unavailable, 40, "low_cash_unavailable", kTable);
    popup.UnavailableState = &unavailable.gameObject();
    unavailable.gameObject().SetActive(false);
    // Sits on the body's corner: with a half size of 55 it reaches 455 and 505, which is 5 past
    // the body's right and top edges.
    RectTransform& close = Node("Close", body, {400, 450}, {110, 110});
    popup.CloseButton = &AddButton(close, "popups/close");
    // A node with no size that marks a spot just above the take area, whose top is at -255.
    popup.TooltipOffset = &Node("TooltipPoint", body, {0, -250}, {0, 0});
    AddPopupShowable(popup, body);
}

void BuildShopButton(ui::GameScreen& gameScreen) {
    // Low enough that a hand pointing down at it fits between it and the ad offer above.
    RectTransform& node = AnchoredNode("ShopButton", gameScreen.transform(), {1, 0}, {-40, 100}, {200, 200});
    auto& view = node.gameObject().AddComponent<ShopButtonView>();
    AddFade(view);
    view.Button = &AddButton(node, "hud/shop_button");
    AddImage(Node("Icon", node, {0, 8}, {84, 84}), "hud/shop_icon", false);
    AddStaticLabel(Node("Label", node, {0, -60}, {200, 60}), 36, "shop_button", kTable);
    // Reaches from -115 to -5, so it sticks out 15 past the button's left edge; it starts hidden
    // and the view gets its object to switch it on.
    RectTransform& free = Node("Free", node, {-60, 75}, {110, 50});
    AddImage(free, "shop/free_marker", false);
    AddStaticLabel(Node("Label", free, {0, 0}, {106, 46}), 26, "shop_free", kTable);
    view.freeIconNotification = &free.gameObject();
    free.gameObject().SetActive(false);
    view.notificationCounter = &AddBadge(node, 70, 36);
    view.SetNotificationActivity(0);
    // The screen keeps a plain pointer, so the view must stay alive while the screen uses this
    // list.
    gameScreen.views.push_back(&view);
}

// States nest two deep: offer, cooldown and loading share the button's area, and inside the offer
// the video and ticket icons share one spot. The offer with its video icon is the starting state;
// the ticket, cooldown and loading nodes are switched off.
void BuildAdOfferButton(ui::GameScreen& gameScreen) {
    RectTransform& node = AnchoredNode("AdOffer", gameScreen.transform(), {1, 0.5f}, {-40, -440}, {200, 200});
    auto& view = node.gameObject().AddComponent<AdOfferView>();
    AddFade(view);
    view.OfferButton = &AddButton(node, "hud/ad_offer");
    view.ToolTipRoot = &AnchoredNode("TooltipPoint", node, kTop, {0, 0}, {0, 0});
    RectTransform& offer = Node("Offer", node, {0, 0}, {200, 200});
    view.offerStateObject = &offer.gameObject();
    // This node is both the icon's place and the video state, so switching the state off hides the
    // icon too, while the reward text beside it stays.
    RectTransform& video = Node("Video", offer, {0, 35}, {90, 90});
    view.iconImage = &AddImage(video, "icon_rv", false);
    view.videoRvState = &video.gameObject();
    RectTransform& ticket = Node("Ticket", offer, {0, 35}, {90, 90});
    AddImage(ticket, "icon_ads_skip_ticket", false);
    view.ticketRvState = &ticket.gameObject();
    ticket.gameObject().SetActive(false);
    view.rewardAmountText = &AddText(Node("Reward", offer, {0, -55}, {190, 60}), 40);
    RectTransform& cooldown = Node("Cooldown", node, {0, 0}, {200, 200});
    AddStaticLabel(Node("Caption", cooldown, {0, 30}, {190, 50}), 30, "ad_offer_next", kTable);
    view.timerText = &AddText(Node("Timer", cooldown, {0, -35}, {190, 60}), 36);
    view.cooldownStateObject = &cooldown.gameObject();
    cooldown.gameObject().SetActive(false);
    RectTransform& loading = Node("Loading", node, {0, 0}, {200, 200});
    AddStaticLabel(Node("Caption", loading, {0, 0}, {190, 90}), 30, "ad_offer_loading", kTable);
    view.loadingStateObject = &loading.gameObject();
    loading.gameObject().SetActive(false);
    gameScreen.views.push_back(&view);
}

}  // namespace hw::shop
