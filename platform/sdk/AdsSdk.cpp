/*
 * Plays the part of an advert service inside the game, with outcome_ deciding how loads and shows
 * end. Load marks a unit as loading and a coroutine finishes it on the next frame; Show uses up a
 * ready unit, raises the display events and leaves a second coroutine to end the advert after
 * showSeconds_. Interstitial and rewarded adverts share this path and differ only in the events
 * raised. Both coroutines carry the generation they started in and do nothing if Reset has changed
 * it meanwhile.
 */
#include "platform/sdk/AdsSdk.h"

#include "platform/runtime/Log.h"

namespace hw::platform {

const char* ToString(AdOutcome outcome) {
    switch (outcome) {
        case AdOutcome::Watched:
            return "watched";
        case AdOutcome::Skipped:
            return "skipped";
        case AdOutcome::Failed:
            return "failed";
        case AdOutcome::None:
            return "none";
    }
    return "none";
}

// Inverse of ToString, on which it relies for the spelling; a new outcome must be added to this
// list as well. `out` is left alone when nothing matches.
bool ParseAdOutcome(const std::string& text, AdOutcome& out) {
    for (AdOutcome o : {AdOutcome::Watched, AdOutcome::Skipped, AdOutcome::Failed, AdOutcome::None}) {
        if (text == ToString(o)) {
            out = o;
            return true;
        }
    }
    return false;
}

AdsSdk& AdsSdk::Instance() {
    static AdsSdk sdk;
    return sdk;
}

void AdsSdk::Reset() {
    // Read before the assignment wipes it. The higher number makes loads and shows that are still
    // waiting give up instead of acting on the fresh state.
    int generation = generation_ + 1;
    *this = AdsSdk();
    generation_ = generation;
}

void AdsSdk::Initialize(const std::string& sdkKey) {
    (void)sdkKey;  // the key is a setting of the game; nothing is sent anywhere
    if (initialized_) return;
    // Set before raising, so a handler that calls Initialize again returns at once.
    initialized_ = true;
    onInitialized.Raise();
}

void AdsSdk::ShowBanner(const std::string& adUnitId) {
    (void)adUnitId;
    bannerShown_ = outcome_ != AdOutcome::None;
}

void AdsSdk::HideBanner(const std::string& adUnitId) {
    (void)adUnitId;
    bannerShown_ = false;
}

AdsSdk::Unit& AdsSdk::UnitFor(AdFormat format, const std::string& adUnitId) {
    for (auto& u : units_)
        if (u.format == format && u.id == adUnitId) return u;
    units_.push_back(Unit{format, adUnitId});
    return units_.back();
}

// Unlike UnitFor this adds no entry, so asking whether an advert is ready changes nothing.
const AdsSdk::Unit* AdsSdk::FindUnit(AdFormat format, const std::string& adUnitId) const {
    for (auto& u : units_)
        if (u.format == format && u.id == adUnitId) return &u;
    return nullptr;
}

bool AdsSdk::IsInterstitialReady(const std::string& adUnitId) const {
    const Unit* u = FindUnit(AdFormat::Interstitial, adUnitId);
    return u && u->ready;
}

bool AdsSdk::IsRewardedReady(const std::string& adUnitId) const {
    const Unit* u = FindUnit(AdFormat::Rewarded, adUnitId);
    return u && u->ready;
}

void AdsSdk::Load(AdFormat format, const std::string& adUnitId) {
    Unit& unit = UnitFor(format, adUnitId);
    // A repeated request raises no second event; the pending load reports once.
    if (unit.ready || unit.loading) return;
    unit.loading = true;
    CompleteLoad(format, adUnitId, generation_).Forget();
}

// The id is taken by value because the coroutine outlives the caller's string.
Task<> AdsSdk::CompleteLoad(AdFormat format, std::string adUnitId, int generation) {
    co_await NextFrame();
    if (generation != generation_) co_return;
    Unit& unit = UnitFor(format, adUnitId);
    unit.loading = false;
    AdInfo info;
    info.adUnitId = adUnitId;
    info.format = format;
    // The outcome is read after the wait, so a change made since Load still counts. The flag is
    // set before the event, so a handler can show the advert immediately.
    unit.ready = outcome_ != AdOutcome::None;
    auto& loaded = format == AdFormat::Rewarded ? onRewardedLoaded : onInterstitialLoaded;
    auto& failed = format == AdFormat::Rewarded ? onRewardedLoadFailed : onInterstitialLoadFailed;
    if (unit.ready) {
        loaded.Raise(info);
    } else {
        failed.Raise(info);
    }
}

void AdsSdk::ShowInterstitial(const std::string& adUnitId, const std::string& placement) {
    Show(AdFormat::Interstitial, adUnitId, placement);
}

void AdsSdk::ShowRewarded(const std::string& adUnitId, const std::string& placement) {
    Show(AdFormat::Rewarded, adUnitId, placement);
}

void AdsSdk::Show(AdFormat format, const std::string& adUnitId, const std::string& placement) {
    AdInfo info;
    info.adUnitId = adUnitId;
    info.placement = placement;
    info.format = format;
    info.revenue = revenue_;
    auto& displayFailed =
        format == AdFormat::Rewarded ? onRewardedDisplayFailed : onInterstitialDisplayFailed;
    Unit& unit = UnitFor(format, adUnitId);
    // Only one advert can be on screen, whatever its format.
    if (!unit.ready || showing_.active) {
        Log::Warning("[Ads] Show refused for " + placement + ": no advert is ready");
        displayFailed.Raise(info);
        return;
    }
    unit.ready = false;  // an advert is shown once, then must be loaded again
    if (outcome_ == AdOutcome::Failed) {
        displayFailed.Raise(info);
        return;
    }
    // Recorded before the events, so a Show from one of their handlers is refused. The outcome is
    // fixed here, and later changes do not affect this advert.
    showing_.active = true;
    showing_.info = info;
    showing_.outcome = outcome_;
    shown_.push_back(info);
    (format == AdFormat::Rewarded ? onRewardedDisplayed : onInterstitialDisplayed).Raise(info);
    (format == AdFormat::Rewarded ? onRewardedRevenuePaid : onInterstitialRevenuePaid).Raise(info);
    EndShow(generation_).Forget();
}

Task<> AdsSdk::EndShow(int generation) {
    co_await Delay(showSeconds_, DelayType::Unscaled);
    if (generation != generation_ || !showing_.active) co_return;
    Showing ended = showing_;
    // Cleared before the events, so their handlers can already start another advert. A watched
    // rewarded advert reports its reward first and then its closing; a skipped one reports only
    // the closing.
    showing_ = Showing{};
    if (ended.info.format == AdFormat::Rewarded) {
        if (ended.outcome == AdOutcome::Watched) onRewardedReceivedReward.Raise(ended.info);
        onRewardedHidden.Raise(ended.info);
    } else {
        onInterstitialHidden.Raise(ended.info);
    }
}

}  // namespace hw::platform
