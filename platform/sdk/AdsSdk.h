#pragma once

#include <string>
#include <vector>

#include "platform/runtime/Task.h"
#include "platform/sdk/SdkEvent.h"

namespace hw::platform {

enum class AdFormat { Banner, Interstitial, Rewarded };

// How the next shown advert ends. None means no advert is available to load.
enum class AdOutcome { Watched, Skipped, Failed, None };

const char* ToString(AdOutcome outcome);
bool ParseAdOutcome(const std::string& text, AdOutcome& out);

struct AdInfo {
    std::string adUnitId;
    std::string networkName = "local";
    std::string placement;
    double revenue = 0;
    AdFormat format = AdFormat::Rewarded;
};

// The advert mediation stand-in. Adverts are "shown" for a configurable time of unscaled frame time and
// then end the way the outcome setting says; nothing is fetched.
class AdsSdk {
  public:
    static AdsSdk& Instance();
    void Reset();  // back to a fresh, uninitialized SDK with default settings

    // Settings that tests and the front end change.
    void SetOutcome(AdOutcome outcome) { outcome_ = outcome; }
    AdOutcome Outcome() const { return outcome_; }
    void SetShowSeconds(double seconds) { showSeconds_ = seconds < 0 ? 0 : seconds; }
    double ShowSeconds() const { return showSeconds_; }
    void SetRevenuePerAd(double revenue) { revenue_ = revenue; }

    void Initialize(const std::string& sdkKey);
    bool IsInitialized() const { return initialized_; }
    SdkEvent<> onInitialized;

    // Banner.
    void ShowBanner(const std::string& adUnitId);
    void HideBanner(const std::string& adUnitId);
    bool IsBannerShown() const { return bannerShown_; }

    // Interstitial and rewarded: load, ready, show. Loading completes on the next frame.
    void LoadInterstitial(const std::string& adUnitId) { Load(AdFormat::Interstitial, adUnitId); }
    bool IsInterstitialReady(const std::string& adUnitId) const;
    void ShowInterstitial(const std::string& adUnitId, const std::string& placement);
    void LoadRewarded(const std::string& adUnitId) { Load(AdFormat::Rewarded, adUnitId); }
    bool IsRewardedReady(const std::string& adUnitId) const;
    void ShowRewarded(const std::string& adUnitId, const std::string& placement);
    bool IsShowing() const { return showing_.active; }

    SdkEvent<const AdInfo&> onInterstitialLoaded, onInterstitialLoadFailed, onInterstitialDisplayed,
        onInterstitialDisplayFailed, onInterstitialHidden, onInterstitialRevenuePaid;
    SdkEvent<const AdInfo&> onRewardedLoaded, onRewardedLoadFailed, onRewardedDisplayed,
        onRewardedDisplayFailed, onRewardedHidden, onRewardedRevenuePaid;
    SdkEvent<const AdInfo&> onRewardedReceivedReward;

    // Everything shown so far, for the front end and tests.
    const std::vector<AdInfo>& ShownHistory() const { return shown_; }

  private:
    struct Unit {
        AdFormat format;
        std::string id;
        bool ready = false;
        bool loading = false;
    };
    struct Showing {
        bool active = false;
        AdInfo info;
        AdOutcome outcome = AdOutcome::Watched;
    };
    void Load(AdFormat format, const std::string& adUnitId);
    void Show(AdFormat format, const std::string& adUnitId, const std::string& placement);
    Unit& UnitFor(AdFormat format, const std::string& adUnitId);
    const Unit* FindUnit(AdFormat format, const std::string& adUnitId) const;
    Task<> CompleteLoad(AdFormat format, std::string adUnitId, int generation);
    Task<> EndShow(int generation);

    AdOutcome outcome_ = AdOutcome::Watched;
    double showSeconds_ = 2.0;
    double revenue_ = 0.01;
    bool initialized_ = false;
    bool bannerShown_ = false;
    std::vector<Unit> units_;
    Showing showing_;
    std::vector<AdInfo> shown_;
    int generation_ = 0;  // bumped by Reset so that waits started before it end quietly
};

}  // namespace hw::platform
