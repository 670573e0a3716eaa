/*
 * Runs the rewarded-video cards from tap to payout. Initialize makes a view, a timer and a badge
 * check per offer, then LoadSaves puts the saved progress over the defaults. A tap goes through
 * OnWatchAdClicked, which spends a ticket or shows a video, to ProcessReward, which pays, starts
 * the rest when the cycle is full, refreshes the look and saves. Looks are worked out in
 * UpdateOfferViewState from tickets, video and timer, so whatever changes one of these has to lead
 * there. Callbacks hold a card's index and check it, since Dispose empties the list.
 */
#include "shop/popup/RvOffersSectionPresenter.h"

#include <string>

#include "core/economy/StatItemsApplier.h"
#include "core/feedback/UIButtonManager.h"
#include "core/time/TimeProviderRegistry.h"
#include "platform/engine/TransformTweens.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Observables.h"
#include "platform/ui/LocalizedString.h"
#include "platform/ui/RectTransform.h"
#include "services/ads/AdsSkipTicketsController.h"
#include "services/ads/RewardVideoController.h"
#include "shop/ShopSettings.h"
#include "shop/popup/RvOfferView.h"
#include "shop/popup/ShopCards.h"
#include "ui/views/UIToolTipView.h"

namespace hw::shop {

using platform::DateTime;
using platform::TimeSpan;

namespace {

constexpr double kAvailabilityCheckSeconds = 5.0;

}  // namespace

RvOffersSectionPresenter::RvOffersSectionPresenter(ShopPopupDependencies dependencies,
                                                   platform::RectTransform* container,
                                                   std::vector<RvOfferPurchaseData> offers)
    : ShopSectionPresenter(std::move(dependencies)), container_(container), offers_(std::move(offers)) {}

RvOffersSectionPresenter::~RvOffersSectionPresenter() {
    // Expires the weak copies held by a pending punch or video callback, so that it returns before
    // touching this object.
    alive_.reset();
}

bool RvOffersSectionPresenter::VideoReady() const {
    // The reason is dropped here; OnWatchAdClicked asks for itself because it shows it in the
    // tooltip.
    platform::LocalizedString reason;
    return Dependencies.RewardVideoController &&
           Dependencies.RewardVideoController->TryGetRewardedVideoAvailability(reason);
}

bool RvOffersSectionPresenter::NoTickets() const {
    // Without a tickets controller this is true, so code that finds it false may use the
    // controller without another null check.
    return !Dependencies.AdsSkipTicketsController ||
           Dependencies.AdsSkipTicketsController->Tickets().Value() < 1;
}

void RvOffersSectionPresenter::Initialize() {
    if (container_ == nullptr) return;
    for (const RvOfferPurchaseData& offer : offers_) {
        // The card is handed to the view as a reference into the scene; the wrapper keeps only a
        // plain pointer to it.
        RvOfferView& view = BuildRvOfferCard(*container_);
        view.timerFormatter = &ShopSettings::Instance().ShopTimerFormatter();
        view.buttons = Dependencies.UIButtonManager.get();
        // Money reads "$200"; any other reward "+15".
        view.prefix =
            !offer.Items.empty() && offer.Items.front().itemType != core::StatItemType::Money ? "+" : "$";
        RvOfferWrapper entry;
        entry.view = &view;
        entry.data = offer;
        // Shared ownership keeps the timer at one address while its wrapper is moved into the list
        // and the list grows; the view holds that address.
        entry.timer = std::make_shared<core::Timer>(core::TimeProviderRegistry::Provider());
        // Every timer starts with a full rest ahead; LoadSaves counts on this when there is no
        // save.
        entry.timer->SetRemainingTime(offer.TimeToNext.TimeSpan());
        view.Initialize(offer.Sprite, offer.Count, entry.timer.get(), 0, offer.MaxRewards);
        // The index the entry will have after push_back below. A reference to the entry would not
        // do, as the growing list can move its elements.
        const std::size_t index = activeRvOfferWrappers_.size();
        view.RewardReadyClicked()
            .Subscribe([this, index](platform::Unit) { OnWatchAdClicked(index); })
            .AddTo(Disposables);
        view.OnTimerExpired()
            .Subscribe([this, index](platform::Unit) {
                if (index < activeRvOfferWrappers_.size())
                    UpdateOfferViewState(activeRvOfferWrappers_[index]);
            })
            .AddTo(Disposables);
        platform::WeakRef<RvOfferView> ref(&view);
        // The check looks at the card through a weak reference, so it gives 0 once the view is
        // gone. It is kept in the entry because Dispose needs the same object to remove it.
        entry.badge = std::make_shared<const std::function<std::int32_t()>>([ref] {
            RvOfferView* card = ref.Get();
            return card && card->Available() ? 1 : 0;
        });
        if (Dependencies.ShopController) Dependencies.ShopController->AddNotificationCheck(entry.badge);
        activeRvOfferWrappers_.push_back(std::move(entry));
    }
    // Both ways of paying depend on this number, so a change of it re-evaluates every card. Videos
    // have no such signal here and are polled in StartAvailabilityCheck.
    if (Dependencies.AdsSkipTicketsController)
        Dependencies.AdsSkipTicketsController->Tickets()
            .Subscribe([this](std::int32_t) { RefreshPresenter(); })
            .AddTo(Disposables);
    // Last, because it needs the complete list of entries.
    LoadSaves();
}

// A saved entry is the card's own only while it fits the card: a rest no longer than TimeToNext, a count
// within the cycle. One that does not starts its card over, ready.
void RvOffersSectionPresenter::LoadSaves() {
    std::optional<std::vector<RvOfferSaveEntry>> saved = saves_.Load();
    if (!saved) {
        for (RvOfferWrapper& entry : activeRvOfferWrappers_) {
            // Takes back the full rest set in Initialize, so the card is ready at once: set at
            // 12:00 with an hour's rest, the timer ends at 13:00, and minus that hour at 12:00.
            entry.timer->SetExpiryUtc(entry.timer->ExpiryUtc() - entry.data.TimeToNext.TimeSpan());
            UpdateOfferViewState(entry);
        }
        return;
    }
    const DateTime now = core::TimeProviderRegistry::Provider()->UtcNow();
    for (std::size_t i = 0; i < activeRvOfferWrappers_.size() && i < saved->size(); ++i) {
        RvOfferWrapper& entry = activeRvOfferWrappers_[i];
        const RvOfferSaveEntry& save = (*saved)[i];
        // The tick range is checked before a DateTime is made from it. An end already past gives a
        // negative difference and fits: with a rest of one hour, an end from yesterday or 20
        // minutes ahead is taken, one 90 minutes ahead is refused.
        const bool timeFits = save.expiryUtcTicks >= 0 && save.expiryUtcTicks <= DateTime::kMaxTicks &&
                              DateTime(save.expiryUtcTicks, platform::DateTimeKind::Utc) - now <=
                                  entry.data.TimeToNext.TimeSpan();
        // With MaxRewards 3 the counts 0, 1 and 2 fit. A full cycle is never saved as 3, because
        // ProcessReward sets the count back to 0 before it saves.
        const bool countFits = save.videosWatched >= 0 && save.videosWatched < entry.data.MaxRewards;
        if (timeFits && countFits) {
            entry.timer->SetExpiryUtc(DateTime(save.expiryUtcTicks, platform::DateTimeKind::Utc));
            entry.VideosWatched = save.videosWatched;
        } else {
            platform::Log::Warning("[RvOffersSectionPresenter] Saved card " + std::to_string(i) + " of '" +
                                   RvOffersSavesManager::kSaveKey + "' does not fit it (ends at tick " +
                                   std::to_string(save.expiryUtcTicks) + ", " +
                                   std::to_string(save.videosWatched) + " rewards); it starts over");
            entry.timer->SetExpiryUtc(now);
            entry.VideosWatched = 0;
        }
        if (entry.view) entry.view->UpdateAdsWatchedText(entry.VideosWatched);
        UpdateOfferViewState(entry);
    }
    for (std::size_t i = saved->size(); i < activeRvOfferWrappers_.size(); ++i)
        UpdateOfferViewState(activeRvOfferWrappers_[i]);
}

void RvOffersSectionPresenter::Save() const {
    std::vector<RvOfferSaveEntry> entries;
    for (const RvOfferWrapper& entry : activeRvOfferWrappers_)
        entries.push_back({entry.timer->ExpiryUtc().Ticks(), entry.VideosWatched,
                           entry.view ? static_cast<std::int32_t>(entry.view->State()) : 0});
    saves_.Save(entries);
}

void RvOffersSectionPresenter::UpdateOfferViewState(RvOfferWrapper& entry) {
    if (entry.view == nullptr) return;
    const bool videoReady = VideoReady();
    // Having nothing to pay with outranks the rest: even a card whose timer still runs shows the
    // no-offer look, and its countdown comes back when a video or ticket does.
    if (NoTickets() && !videoReady) {
        entry.view->SetState(RvOfferView::ViewState::Unavailable);
        StartAvailabilityCheck();
        return;
    }
    if (entry.timer->IsExpired()) {
        // A ticket is preferred to a video, as in OnWatchAdClicked, so the look matches what a tap
        // will spend.
        entry.view->SetState(NoTickets() ? RvOfferView::ViewState::RewardReadyToCollect
                                         : RvOfferView::ViewState::TicketsAvailable);
    } else {
        entry.view->SetState(RvOfferView::ViewState::Cooldown);
    }
    // The poll is shared by all cards and stops only when none of them is left without an offer.
    for (const RvOfferWrapper& other : activeRvOfferWrappers_)
        if (other.view && other.view->State() == RvOfferView::ViewState::Unavailable) return;
    availabilityCheck_.Clear();
}

void RvOffersSectionPresenter::StartAvailabilityCheck() {
    // Called for each card that has no offer; the first call starts the poll and the others find
    // it running.
    if (availabilityCheck_.Count() != 0) return;
    platform::Observables::Interval(kAvailabilityCheckSeconds, true)
        .Subscribe([this](std::int64_t) {
            if (!VideoReady()) return;
            // Cleared before the update so that, should the video be gone again by then,
            // UpdateOfferViewState can start a new poll; with the old one still held it would not.
            availabilityCheck_.Clear();
            for (RvOfferWrapper& entry : activeRvOfferWrappers_)
                if (entry.view && entry.view->State() == RvOfferView::ViewState::Unavailable)
                    UpdateOfferViewState(entry);
        })
        .AddTo(availabilityCheck_);
}

void RvOffersSectionPresenter::RefreshPresenter() {
    for (RvOfferWrapper& entry : activeRvOfferWrappers_) UpdateOfferViewState(entry);
}

void RvOffersSectionPresenter::OnWatchAdClicked(std::size_t index) {
    // One flag for all cards: from the tap until the video's result, taps on any of them are
    // ignored, so two rewards cannot run at once.
    if (isWatchingAd_ || index >= activeRvOfferWrappers_.size()) return;
    isWatchingAd_ = true;
    RvOfferView* view = activeRvOfferWrappers_[index].view;
    std::weak_ptr<bool> alive = alive_;
    auto watch = [this, alive, index] {
        // The punch may end after the presenter has been destroyed or disposed of. The alive check
        // has to come first, since reading the list already needs the object.
        if (alive.expired() || index >= activeRvOfferWrappers_.size()) return;
        RvOfferWrapper& entry = activeRvOfferWrappers_[index];
        if (Dependencies.UIButtonManager) Dependencies.UIButtonManager->OnClick();
        const platform::Vector3 at = entry.view ? entry.view->transform().position() : platform::Vector3{};
        // Asked now and not at the tap, as the number may have changed during the punch.
        if (!NoTickets()) {
            Dependencies.AdsSkipTicketsController->UseTicket(services::AdsSource::ShopRvSection, at, false);
            // Released before the reward, since a ticket has no later callback to do it.
            isWatchingAd_ = false;
            ProcessReward(index);
            return;
        }
        platform::LocalizedString reason;
        if (Dependencies.RewardVideoController &&
            Dependencies.RewardVideoController->TryGetRewardedVideoAvailability(reason)) {
            Dependencies.RewardVideoController->TryShowRewardVideo(entry.data.AdPlacementId,
                                                                   [this, alive, index](bool success) {
                                                                       // The result can arrive much later, so only the
                                                                       // index is carried over and ProcessReward checks it
                                                                       // again. A failed video frees the flag and pays
                                                                       // nothing.
                                                                       if (alive.expired()) return;
                                                                       isWatchingAd_ = false;
                                                                       if (success) ProcessReward(index);
                                                                   });
            return;
        }
        // Neither a ticket nor a video was there: the flag is freed, the card falls back to the
        // look that fits, and the tooltip gives the reason from the availability call above.
        isWatchingAd_ = false;
        UpdateOfferViewState(entry);
        if (Dependencies.UIButtonManager) Dependencies.UIButtonManager->OnInvalidClick();
        if (Dependencies.ToolTip && entry.view && entry.view->ToolTipRoot)
            Dependencies.ToolTip->ShowToolTip(reason, entry.view->ToolTipRoot, false,
                                              ui::UIToolTipView::DirectionType::Down, nullptr, 1.0f, false);
    };
    // Ended or killed, the punch lets the reward go on.
    if (view && view->root) {
        platform::TransformTweens::PunchScale(*view->root, {0.25f, 0.25f, 0.25f}, 0.2f, 10, 1)->OnKill(watch);
        return;
    }
    // Without a body to punch, the same steps run at once.
    watch();
}

void RvOffersSectionPresenter::ProcessReward(std::size_t index) {
    if (index >= activeRvOfferWrappers_.size()) return;
    RvOfferWrapper& entry = activeRvOfferWrappers_[index];
    ++entry.VideosWatched;
    if (entry.view) entry.view->UpdateAdsWatchedText(entry.VideosWatched);
    const platform::Vector3 from = entry.view ? entry.view->transform().position() : platform::Vector3{};
    if (Dependencies.StatItemsApplier)
        for (const core::StatItemData& item : entry.data.Items)
            Dependencies.StatItemsApplier->ApplyShopItemData(kPlacement, item, from);
    // For three rewards a cycle, the first two leave the timer alone, so the card is ready again
    // straight away; the third starts the rest. It runs a second less than TimeToNext, 59:59 for
    // an hour, which keeps the saved end inside the limit LoadSaves checks.
    if (entry.VideosWatched >= entry.data.MaxRewards) {
        // The counter keeps showing the full cycle while the card rests.
        entry.timer->SetRemainingTime(entry.data.TimeToNext.TimeSpan() - TimeSpan::FromSeconds(1));
        entry.VideosWatched = 0;
    }
    // After the timer and count are set, because the look is derived from the timer and Save
    // stores all three.
    UpdateOfferViewState(entry);
    Save();
}

void RvOffersSectionPresenter::AddToSequence(platform::Sequence& sequence) {
    for (const RvOfferWrapper& entry : activeRvOfferWrappers_) {
        platform::WeakRef<RvOfferView> ref(entry.view);
        // The sequence may reach a card after its view is gone, hence the weak reference. Starts
        // are 0.1 apart, so the fourth card follows the first by 0.3.
        sequence.AppendCallback([ref] {
            if (RvOfferView* view = ref.Get()) view->OnShow();
        });
        sequence.AppendInterval(0.1f);
    }
}

void RvOffersSectionPresenter::Dispose() {
    // First, while the entries still exist: after clear() an empty list would replace the saved
    // progress.
    Save();
    // The controller got these checks in Initialize, so they are taken back before the entries
    // that hold them are dropped.
    if (Dependencies.ShopController)
        for (const RvOfferWrapper& entry : activeRvOfferWrappers_)
            Dependencies.ShopController->RemoveNotificationCheck(entry.badge);
    availabilityCheck_.Clear();
    ShopSectionPresenter::Dispose();
    activeRvOfferWrappers_.clear();
}

}  // namespace hw::shop
