/*
 * Runs the shop popup: creates a presenter for each section, arranges the movable sections, plays
 * the entrance and scrolls to a section on request. Construct has to come before the first Show,
 * which calls Initialize once. A refresh goes from content to layout to tweens, since each stage
 * relies on the one before. Subscriptions in disposables_ end at every refresh and hide, while
 * those in lifetimeDisposables_ last until OnDestroy.
 */
#include "shop/popup/ShopPopup.h"

#include <algorithm>

#include "core/feedback/UIButtonManager.h"
#include "core/hud/ICurrencySetupInPopup.h"
#include "core/progression/TrophyRoadUnlockFeatureType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TransformTweens.h"
#include "platform/engine/TweenManager.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "progression/EnergyController.h"
#include "progression/TrophyRoadController.h"
#include "services/config/IConfigService.h"
#include "shop/ShopOpening.h"
#include "shop/ShopSettings.h"
#include "shop/ShopTicketsService.h"
#include "shop/popup/CurrencyPackSectionPresenter.h"
#include "shop/popup/EnergySectionPresenter.h"
#include "shop/popup/RvOffersSectionPresenter.h"
#include "shop/popup/ShopCardGrid.h"
#include "shop/popup/ShopSectionsOrderRemoteApplier.h"
#include "ui/popups/PopupManager.h"

namespace hw::shop {

using core::ShopSectionType;
using platform::RectTransform;

namespace {

// The id of the tweens of one popup's entrance.
std::string EntranceId(const void* popup) {
    // The address tells living popups apart, so KillById stops the entrance of this one alone.
    return "ShopPopup@" + std::to_string(reinterpret_cast<std::uintptr_t>(popup));
}

}  // namespace

void ShopPopup::Construct(std::shared_ptr<services::IConfigService> configService,
                          std::shared_ptr<ShopPopupDependencies> dependencies,
                          std::shared_ptr<ShopSpecialOffers> specialOffers) {
    configService_ = std::move(configService);
    if (dependencies) dependencies_ = *dependencies;
    // The popup's own tooltip replaces whatever the passed dependencies held, and is set even when
    // none were passed. It has to be in place before Initialize hands dependencies_ to the
    // presenters.
    dependencies_.ToolTip = toolTip;
    specialOffers_ = std::move(specialOffers);
}

ShopPopup::~ShopPopup() = default;

void ShopPopup::Awake() {
    SceneCoveringPopup::Awake();
    // The handlers hold the popup weakly and do nothing once it is gone.
    platform::WeakRef<ShopPopup> self(this);
    if (CloseButton)
        CloseButton->onClick().AddListener([self] {
            ShopPopup* popup = self.Get();
            if (popup == nullptr) return;
            if (popup->dependencies_.UIButtonManager)
                popup->dependencies_.UIButtonManager->OnClick(*popup->CloseButton);
            popup->Hide();
        });
    // The id is kept so that OnDestroy can take the subscription back.
    openId_ = SubscribeOnOpen([self] {
        if (ShopPopup* popup = self.Get()) popup->OnPopupShown();
    });
}

void ShopPopup::Initialize() {
    if (isInitialized_) return;
    // Set before the work, so a call that comes back here while the presenters start up returns at
    // once.
    isInitialized_ = true;
    const ShopSettings& settings = ShopSettings::Instance();
    // The order of this list is the order in which sections refresh and enter. ApplySectionsOrder
    // moves just the transforms, so a configured order does not change it.
    presenters_.push_back(std::make_unique<SpecialOffersSectionPresenter>(
        dependencies_, offersContainer, offersSection,
        specialOffers_ ? specialOffers_->offers
                       : std::vector<SpecialOffersSectionPresenter::OfferPresenterFactory>{}));
    presenters_.push_back(std::make_unique<AdsSkipTicketsItemsPresenter>(
        dependencies_, adsSkipTicketsContainer,
        adsSkipTicketsSection ? &adsSkipTicketsSection->gameObject() : nullptr));
    presenters_.push_back(
        std::make_unique<RvOffersSectionPresenter>(dependencies_, rvContainer, settings.RvOfferPurchaseData));
    presenters_.push_back(std::make_unique<HardCurrencyShopPresenter>(dependencies_, hardCurrencyContainer));
    presenters_.push_back(
        std::make_unique<EnergySectionPresenter>(dependencies_, energyContainer, settings.EnergyOfferData));
    presenters_.push_back(std::make_unique<MoneyItemsPresenter>(
        dependencies_, moneyContainer, moneySection ? &moneySection->gameObject() : nullptr));
    // Started after all of them exist and before the first RefreshPopup below uses them.
    for (const auto& presenter : presenters_) presenter->Initialize();
    // Without an energy controller the section is left as authored; it is hidden when a controller
    // reports the feature as off.
    if (energySection && dependencies_.EnergyController &&
        !dependencies_.EnergyController->IsFeatureEnabled())
        energySection->SetActive(false);
    // The default goes first, so the sections are in order even if no config service exists or its
    // value comes later.
    ApplySectionsOrder(ShopSectionsOrderConfig::GetDefault());
    // The handler uses `this`, and OnDestroy clears lifetimeDisposables_ to stop it.
    if (configService_)
        configService_->GetConfig<ShopSectionsOrderConfig>(ShopSectionsOrderRemoteApplier::kKey)
            .Subscribe([this](const ShopSectionsOrderConfig& config) { ApplySectionsOrder(config); })
            .AddTo(lifetimeDisposables_);
    RefreshPopup();
}

// Checks everything before it moves anything, so a wrong setup leaves the sections as they were.
// An empty order changes nothing.
void ShopPopup::ApplySectionsOrder(const ShopSectionsOrderConfig& config) {
    if (config.order.empty()) return;
    platform::Transform* content = moneySection ? moneySection->parent() : nullptr;
    // Knows just the four movable sections. Tickets and energy give null, so an order that names
    // them has no effect on them.
    auto rootOf = [this](ShopSectionType type) -> RectTransform* {
        switch (type) {
            case ShopSectionType::Offers:
                return offersSection;
            case ShopSectionType::VideoRewards:
                return rvSection;
            case ShopSectionType::Money:
                return moneySection;
            case ShopSectionType::HardCurrency:
                return hardCurrencySection;
            default:
                return nullptr;
        }
    };
    // Checks the sections of the default order, not those of `config`, so a wrongly placed section
    // is reported even when the configuration leaves it out.
    for (ShopSectionType type : ShopSectionsOrderConfig::GetDefault().order) {
        RectTransform* root = rootOf(type);
        if (root == nullptr || content == nullptr || root->parent() != content) {
            platform::Log::Error(
                "[ShopPopup] Reorderable shop sections must be assigned and share the same content parent.");
            return;
        }
    }
    std::vector<RectTransform*> ordered;
    for (ShopSectionType type : config.order)
        if (RectTransform* root = rootOf(type)) ordered.push_back(root);
    if (ordered.empty()) return;
    // The movable sections trade the places they hold among themselves; every other child keeps its place.
    std::vector<platform::Transform*> children;
    for (int i = 0; i < content->childCount(); ++i) children.push_back(content->GetChild(i));
    std::size_t next = 0;
    // Children Offers, Tickets, Video, Money with the order Money, Offers, Video become Money,
    // Tickets, Offers, Video: Tickets holds its place. A section the order does not name counts as
    // fixed too.
    for (platform::Transform*& child : children) {
        const bool movable = std::find(ordered.begin(), ordered.end(), child) != ordered.end();
        if (movable && next < ordered.size()) child = ordered[next++];
    }
    // Written from the first index up, so a later move does not push an already placed child away.
    for (std::size_t i = 0; i < children.size(); ++i) children[i]->SetSiblingIndex(static_cast<int>(i));
    RefreshLayout();
}

// The grids go first because they set the section heights that the rebuild then stacks. Inactive
// grids are included, so a section shown later already has its height. Doing it now spares callers
// that measure right after from reading the sizes of the last frame.
void ShopPopup::RefreshLayout() {
    for (ShopCardGrid* grid : gameObject().GetComponentsInChildren<ShopCardGrid>(true)) grid->Arrange();
    if (scrollRectContentGroup)
        if (auto* content = dynamic_cast<RectTransform*>(&scrollRectContentGroup->transform()))
            platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
}

// Starts the popup's contents over: back to the top, every presenter refreshed, and the entrance
// played again from its beginning.
void ShopPopup::RefreshPopup() {
    disposables_.Clear();
    scrolledTo_.reset();
    // 1 is the top of the scroll range and 0 the bottom.
    if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1);
    for (const auto& presenter : presenters_) presenter->RefreshPresenter();
    // Follows the presenters, as a refresh may change which cards take a place.
    RefreshLayout();
    const std::string id = EntranceId(this);
    // Ends an entrance still running, so that two do not drive the same cards.
    platform::TweenManager::KillById(id);
    auto sequence = platform::TweenManager::CreateSequence();
    sequence->SetId(id);
    sequence->SetDelay(0.3f);
    for (const auto& presenter : presenters_) {
        // A hidden section adds neither tweens nor a pause, so it leaves no gap. With three
        // visible ones the entrance waits 0.3 seconds, and each section's tweens are followed by a
        // pause of 0.1.
        if (!presenter->IsVisible().Value()) continue;
        presenter->AddToSequence(*sequence);
        sequence->AppendInterval(0.1f);
    }
}

// Covers all six sections, unlike the lookup in ApplySectionsOrder, since a fixed section can be
// scrolled to as well. Null means that the section is not assigned.
RectTransform* ShopPopup::SectionRoot(ShopSectionType type) const {
    switch (type) {
        case ShopSectionType::Offers:
            return offersSection;
        case ShopSectionType::Money:
            return moneySection;
        case ShopSectionType::AdsSkipTickets:
            return adsSkipTicketsSection;
        case ShopSectionType::Energy:
            return energySection ? dynamic_cast<RectTransform*>(&energySection->transform()) : nullptr;
        case ShopSectionType::HardCurrency:
            return hardCurrencySection;
        case ShopSectionType::VideoRewards:
            return rvSection;
    }
    return nullptr;
}

// Adds up the heights of the active siblings above the section, each with one spacing, and stops
// at the end of the scroll range. Sections of 400 and 600 with a spacing of 20 give 1020; with
// content of 1800 and a viewport of 1000 the result is 800. Empty when the section or the scroll
// content is missing.
std::optional<float> ShopPopup::ScrollOffset(ShopSectionType type) {
    RectTransform* target = SectionRoot(type);
    auto* content = scrollRect ? scrollRect->content() : nullptr;
    if (target == nullptr || content == nullptr) return std::nullopt;
    // The heights are read right below, so pending changes have to be laid out first.
    RefreshLayout();
    const float spacing = scrollRectContentGroup ? scrollRectContentGroup->spacing() : 0;
    float offset = 0;
    for (int i = 0; i < content->childCount() && content->GetChild(i) != target; ++i) {
        auto* sibling = dynamic_cast<RectTransform*>(content->GetChild(i));
        if (sibling && sibling->gameObject().activeInHierarchy()) offset += sibling->rect().height + spacing;
    }
    const float viewport = scrollRect->viewport() ? scrollRect->viewport()->rect().height : 0;
    // Content shorter than the viewport gives 0, so it stays at the top.
    const float limit = std::max(0.f, content->rect().height - viewport);
    return std::min(offset, limit);
}

void ShopPopup::ScrollTo(ShopSectionType type) {
    // Relies on Offers being the lowest and VideoRewards the highest value of the enum; a new
    // section outside them would be turned away here.
    if (type < ShopSectionType::Offers || type > ShopSectionType::VideoRewards) return;
    // Remembered even if the scroll below cannot be done, and forgotten at the next refresh.
    scrolledTo_ = type;
    std::optional<float> offset = ScrollOffset(type);
    if (!offset) return;
    // Leftover speed from a drag would carry the content on from the new position.
    if (scrollRect) scrollRect->StopMovement();
    // An offset exists only if the scroll rect and its content do, so neither is checked here.
    scrollRect->content()->SetAnchoredPosition({0, *offset});
}

// If there is nothing to scroll to, the callback runs at once, so a caller waiting for it is not
// left hanging. Unlike ScrollTo, it does not set scrolledTo_.
void ShopPopup::SmoothScrollTo(ShopSectionType type, float duration, std::function<void()> callback) {
    std::optional<float> offset = ScrollOffset(type);
    if (!offset) {
        if (callback) callback();
        return;
    }
    RectTransform* content = scrollRect->content();
    // The offset is an anchored position but the tween moves the local one, so the difference is
    // added. From anchored 200 and local -300, an offset of 500 ends at local -300 + 300 = 0.
    const platform::Vector3 end{content->localPosition().x,
                                content->localPosition().y + (*offset - content->anchoredPosition().y),
                                content->localPosition().z};
    auto tween = platform::TransformTweens::LocalMove(*content, end, duration);
    if (callback) tween->OnComplete(std::move(callback));
}

// The first call builds the contents before the base class shows the popup, so it does not appear
// empty. The currency setup is switched on here and reset in Hide, so the two calls belong
// together.
void ShopPopup::Show(bool immediately, Callback callback) {
    if (!isInitialized_) Initialize();
    SceneCoveringPopup::Show(immediately, std::move(callback));
    if (currencySetupInPopup) currencySetupInPopup->ActivateSetup();
}

void ShopPopup::Hide(bool immediately, Callback callback) {
    disposables_.Clear();
    // Stops the entrance before the popup goes, so its tweens do not run on while it hides.
    platform::TweenManager::KillById(EntranceId(this));
    if (currencySetupInPopup) currencySetupInPopup->ResetSetup();
    SceneCoveringPopup::Hide(immediately, std::move(callback));
}

// Runs through the open subscription made in Awake. The ticket feature is unlocked by opening the
// shop, provided that both services exist and tickets are enabled.
void ShopPopup::OnPopupShown() {
    if (dependencies_.ShopTicketsService && dependencies_.ShopTicketsService->IsFeatureEnabled() &&
        dependencies_.TrophyRoadController)
        dependencies_.TrophyRoadController->UnlockFeature(core::TrophyRoadUnlockFeatureType::AdsSkipTickets);
}

void ShopPopup::OnDestroy() {
    // Presenters are disposed while the popup's nodes and dependencies are still in place, then
    // released; the base class comes last for the same reason.
    for (const auto& presenter : presenters_) presenter->Dispose();
    presenters_.clear();
    disposables_.Clear();
    lifetimeDisposables_.Clear();
    // An unset id means that Awake made no subscription.
    if (openId_) UnsubscribeOnOpen(openId_);
    SceneCoveringPopup::OnDestroy();
}

}  // namespace hw::shop
