/*
 * Picks a chain of available offers and shows them one popup at a time. A config or an outside
 * trigger leads to StartSequence, which fixes the list; ShowNextInChain then only emits a request,
 * and TryExecuteScenario opens the step when it is called back. The popup's close advances
 * currentSequenceIndex_ and, after a short delay, asks for the next step. A purchase merely sets a
 * flag that is read before the next step, and EndChain frees the HUD and stamps the cooldown.
 * Initialize has to run first, since it fills the handler registry and subscribes to the config.
 */
#include "shop/promo/PromoCarouselScenario.h"

#include <algorithm>
#include <map>
#include <string>

#include "core/model/PromoIdText.h"
#include "core/progression/TrophyRoadUnlockFeatureType.h"
#include "core/time/TimeProviderRegistry.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Observables.h"
#include "platform/runtime/Preferences.h"
#include "progression/TrophyRoadController.h"
#include "services/config/IConfigService.h"
#include "shop/promo/MoreFieldsPlotExpansionPromoHandler.h"
#include "ui/popups/BasePopup.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/ScenePopups.h"
#include "ui/screens/IGameScreenViewGateway.h"

namespace hw::shop {

using core::PromoId;

namespace {

// Uses UTC, so a change of time zone does not shift the stored cooldown mark.
std::int64_t NowTicks() {
    return core::TimeProviderRegistry::Provider()->UtcNow().Ticks();
}

// One tick is 100 nanoseconds; a cooldown of 600 seconds is 6,000,000,000 ticks.
constexpr double kTicksPerSecond = 10'000'000.0;

}  // namespace

PromoCarouselScenario::PromoCarouselScenario(std::shared_ptr<progression::TrophyRoadController> trophyRoad,
                                             std::shared_ptr<services::IConfigService> config,
                                             std::shared_ptr<ui::PopupManager> popups,
                                             std::shared_ptr<ui::IGameScreenViewGateway> hudViews,
                                             std::shared_ptr<IPromoHandlers> handlers,
                                             std::shared_ptr<ui::ScenePopups> scenePopups)
    : trophyRoad_(std::move(trophyRoad)),
      configService_(std::move(config)),
      popups_(std::move(popups)),
      hudViews_(std::move(hudViews)),
      handlers_(std::move(handlers)),
      scenePopups_(std::move(scenePopups)) {}

PromoCarouselScenario::~PromoCarouselScenario() {
    Dispose();
}

// Handlers are registered before the subscription, because a config that arrives at once can start
// the chain, and the chain looks its handlers up in the registry.
void PromoCarouselScenario::Initialize() {
    promoRegistry_ = {};
    if (handlers_) handlers_->RegisterHandlers(promoRegistry_);
    if (configService_)
        configService_->GetConfig<PromoCarouselConfig>(PromoCarouselConfig::kRemoteKey)
            .Subscribe([this](const PromoCarouselConfig& config) { SetConfig(config); })
            .AddTo(subscriptions_);
}

// A chain already picked keeps its list; the new config counts from the next cooldown check or
// StartSequence.
void PromoCarouselScenario::SetConfig(const PromoCarouselConfig& config) {
    config_ = config;
    if (triggerOnConfig_) TryTriggerCarousel();
}

bool PromoCarouselScenario::IsFeatureUnlocked() const {
    return trophyRoad_ && trophyRoad_->IsFeatureUnlocked(core::TrophyRoadUnlockFeatureType::Shop);
}

void PromoCarouselScenario::TryTriggerCarousel() {
    // config_ must be tested before IsCooldownPassed, which reads it without a check of its own.
    if (!config_ || !IsFeatureUnlocked() || !IsCooldownPassed() || startedThisRun_) return;
    // The run is used up even if no offer turns out to be available: the empty chain goes straight
    // to EndChain, which also marks the cooldown.
    startedThisRun_ = true;
    StartSequence();
}

bool PromoCarouselScenario::IsCooldownPassed() const {
    platform::Preferences& prefs = platform::Preferences::Current();
    if (!prefs.HasKey(kPrefsKeyLastShownTime)) return true;
    const std::string text = prefs.GetString(kPrefsKeyLastShownTime, "");
    std::int64_t ticks = 0;
    try {
        std::size_t used = 0;
        ticks = std::stoll(text, &used);
        // stoll stops at the first non-digit, so "123abc" would read as 123; comparing the used
        // length sends such text to the catch as well.
        if (used != text.size()) throw std::invalid_argument(text);
    } catch (const std::exception&) {
        // An unreadable mark starts a full cooldown from now.
        MarkCooldown();
        return false;
    }
    // With a cooldown of 600, a difference of 5,400,000,000 ticks is 540 seconds and still too
    // early. A mark later than now gives a negative difference, so the cooldown counts as running.
    return static_cast<double>(NowTicks() - ticks) / kTicksPerSecond >= config_->cooldownSeconds;
}

void PromoCarouselScenario::MarkCooldown() const {
    platform::Preferences& prefs = platform::Preferences::Current();
    prefs.SetString(kPrefsKeyLastShownTime, std::to_string(NowTicks()));
    prefs.Save();
}

void PromoCarouselScenario::StartSequence() {
    struct Candidate {
        PromoOfferConfig config;
        IPromoHandler* handler;
    };
    activePromoSequence_.clear();
    std::vector<Candidate> candidates;
    std::vector<PromoGroup> groupOrder;
    // Each real group gets one place, held by its best available entry, while offers of group None
    // all compete on their own. Of two entries at 1400 and 1399 in one group, only 1400 stays; on
    // a tie the earlier entry keeps the place.
    std::map<PromoGroup, Candidate> groupBest;
    for (const PromoOfferConfig& entry : config_->promoList) {
        IPromoHandler* handler = promoRegistry_.GetHandler(entry.id);
        if (handler == nullptr) {
            // An offer kind no handler knows (a house past the configured offers) never shows; the rest
            // of the list goes on.
            platform::Log::Info("[PromoCarousel] No handler for promo '" + core::ToIdString(entry.id) +
                                "'; it is skipped");
            continue;
        }
        if (!handler->IsAvailable()) continue;
        const PromoGroup group = handler->Group();
        if (group == PromoGroup::None) {
            candidates.push_back({entry, handler});
            continue;
        }
        auto it = groupBest.find(group);
        if (it == groupBest.end()) {
            groupBest.emplace(group, Candidate{entry, handler});
            groupOrder.push_back(group);
        } else if (entry.priority > it->second.config.priority) {
            it->second = {entry, handler};
        }
    }
    for (PromoGroup group : groupOrder) candidates.push_back(groupBest.at(group));
    // The stable sort keeps insertion order for equal priorities, so ungrouped offers come before
    // group winners, and those follow the order in which their groups first appeared.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        return a.config.priority > b.config.priority;
    });
    // The limit is raised to at least 0 before the cast, as a negative count would become a huge
    // unsigned number.
    const std::size_t count =
        std::min(candidates.size(), static_cast<std::size_t>(std::max(0, config_->maxOffersToShow)));
    for (std::size_t i = 0; i < count; ++i) activePromoSequence_.push_back(candidates[i].config.id);
    currentSequenceIndex_ = 0;
    isInterruptedByPurchase_ = false;
    ShowNextInChain();
}

void PromoCarouselScenario::ShowNextInChain() {
    if (!isInterruptedByPurchase_ && currentSequenceIndex_ >= 0 &&
        currentSequenceIndex_ < static_cast<std::int32_t>(activePromoSequence_.size())) {
        requests_.OnNext(PopupRequest{this, PopupPriority::High});
        return;
    }
    EndChain();
}

void PromoCarouselScenario::EndChain() {
    EndHudInputBlock();
    MarkCooldown();
}

bool PromoCarouselScenario::TryExecuteScenario() {
    // Checked again because an offer may have been taken between the request and this call.
    if (isInterruptedByPurchase_ || currentSequenceIndex_ < 0 ||
        currentSequenceIndex_ >= static_cast<std::int32_t>(activePromoSequence_.size())) {
        EndChain();
        return false;
    }
    IPromoHandler* handler = promoRegistry_.GetHandler(activePromoSequence_[currentSequenceIndex_]);
    if (handler != nullptr && handler->IsAvailable()) {
        // A field expansion has no scene popup: its numbered popup opens through the popup service.
        if (auto* fields = dynamic_cast<MoreFieldsPlotExpansionPromoHandler*>(handler)) {
            WatchPurchase(*fields);
            ShowMoreFieldsPlotExpansionAsync(fields).Forget();
            return true;
        }
    }
    // GetPopup is asked only for an available offer about to be shown, since a house offer's
    // GetPopup also changes the active offer.
    ui::BasePopup* popup = handler && handler->IsAvailable() ? handler->GetPopup() : nullptr;
    if (popup == nullptr || !popups_) {
        // A step that cannot be shown is passed over with a fresh request for the next one; false
        // tells the caller that this call opened nothing.
        ++currentSequenceIndex_;
        ShowNextInChain();
        return false;
    }
    popups_->ShowPopup(popup);
    OnStepShown(*popup);
    WatchPurchase(*handler);
    return true;
}

void PromoCarouselScenario::OnStepShown(ui::BasePopup& shown) {
    EndHudInputBlock();
    // Marking at the first popup starts the cooldown even if the app closes before the chain ends;
    // EndChain later moves the mark to the end.
    if (currentSequenceIndex_ == 0) MarkCooldown();
    // Once: the popup's close moves the chain on.
    ui::BasePopup* popup = &shown;
    // The id is known only after SubscribeOnClose returns, yet the callback needs it to
    // unsubscribe itself, so both share it through this pointer.
    auto closeId = std::make_shared<ui::BaseView::EventId>(0);
    std::weak_ptr<bool> alive = alive_;
    *closeId = popup->SubscribeOnClose([this, alive, closeId, popup] {
        if (alive.expired()) return;
        popup->UnsubscribeOnClose(*closeId);
        OnPopupClosed();
    });
}

// Taking an offer this chain showed, now or later in the shop, ends the chain.
void PromoCarouselScenario::WatchPurchase(IPromoHandler& handler) {
    // The open popup stays up; the flag takes effect when the next step is due. The subscription
    // outlives the step and is dropped in Dispose.
    handler.ObservePurchase()
        .First()
        .Subscribe([this](const platform::Unit&) { isInterruptedByPurchase_ = true; })
        .AddTo(subscriptions_);
}

platform::Task<> PromoCarouselScenario::ShowMoreFieldsPlotExpansionAsync(
    MoreFieldsPlotExpansionPromoHandler* handler) {
    std::weak_ptr<bool> alive = alive_;
    std::shared_ptr<ui::ScenePopups> scenePopups = scenePopups_;
    ui::IPopupService::HandlePtr handle;
    if (scenePopups) {
        platform::Task<ui::IPopupService::HandlePtr> show =
            scenePopups->ShowAsync(handler->PlotExpansionPopupId());
        handle = co_await show;
    }
    // The scenario may have been disposed during the wait, so its members are not touched before
    // this check.
    if (alive.expired()) co_return;
    ui::BasePopup* view = handle ? handle->View() : nullptr;
    if (view == nullptr) {
        ++currentSequenceIndex_;
        ShowNextInChain();
        co_return;
    }
    handler->SetUpPopup(*handle);
    OnStepShown(*view);
}

void PromoCarouselScenario::OnPopupClosed() {
    ++currentSequenceIndex_;
    // The HUD ignores touches from this close until the next popup is up or the chain ends, so a
    // tap cannot reach it in the gap.
    BeginHudInputBlock();
    platform::Observables::Timer(kPopupSequenceDelaySeconds)
        .Subscribe([this](const platform::Unit&) { ShowNextInChain(); })
        .AddTo(subscriptions_);
}

void PromoCarouselScenario::BeginHudInputBlock() {
    // The flag keeps calls paired: repeated blocks or releases do nothing, and raycasts are
    // switched back on only after this class switched them off.
    if (hudInputBlocked_) return;
    if (hudViews_) hudViews_->ChangeViewsGraphicsRaycast(false);
    hudInputBlocked_ = true;
}

void PromoCarouselScenario::EndHudInputBlock() {
    if (!hudInputBlocked_) return;
    if (hudViews_) hudViews_->ChangeViewsGraphicsRaycast(true);
    hudInputBlocked_ = false;
}

void PromoCarouselScenario::Dispose() {
    *alive_ = false;
    // Pending callbacks test whether their weak pointer has expired, so letting go of the old
    // object is what stops them; the new one serves a later Initialize.
    alive_ = std::make_shared<bool>(true);
    EndHudInputBlock();
    // This also cancels a waiting delay timer, whose callback holds a plain this.
    subscriptions_.Clear();
}

}  // namespace hw::shop
