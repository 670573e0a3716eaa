#pragma once

#include <memory>
#include <vector>

#include "core/time/Timer.h"
#include "shop/ShopController.h"
#include "shop/popup/RvOfferPurchaseData.h"
#include "shop/popup/RvOffersSavesManager.h"
#include "shop/popup/ShopSectionPresenter.h"

namespace hw::platform {
class RectTransform;
}

namespace hw::shop {

class RvOfferView;

// The shop's rewarded-video cards: each pays its items ("shop_rv") for a watched video, or for a spent
// ticket while tickets are left, up to MaxRewards a cycle, then rests for TimeToNext. Progress and rests
// are saved after every reward ("ShopRvOffersKey"); a saved entry that does not fit its card (a rest
// further ahead than TimeToNext, a count outside the cycle) is logged and that card starts over. Ready
// cards count towards the shop's badge. With neither a video nor a ticket, a check every 5 s waits for a
// video.
class RvOffersSectionPresenter final : public ShopSectionPresenter {
  public:
    static constexpr const char* kPlacement = "shop_rv";

    struct RvOfferWrapper {
        RvOfferView* view = nullptr;
        RvOfferPurchaseData data;
        std::shared_ptr<core::Timer> timer;
        std::int32_t VideosWatched = 0;
        ShopController::NotificationCheck badge;
    };

    RvOffersSectionPresenter(ShopPopupDependencies dependencies, platform::RectTransform* container,
                             std::vector<RvOfferPurchaseData> offers);
    ~RvOffersSectionPresenter() override;

    void Initialize() override;
    void RefreshPresenter() override;
    void AddToSequence(platform::Sequence& sequence) override;
    void Dispose() override;

    const std::vector<RvOfferWrapper>& RvOfferWrappers() const { return activeRvOfferWrappers_; }

  private:
    void LoadSaves();
    void Save() const;
    void UpdateOfferViewState(RvOfferWrapper& entry);
    void StartAvailabilityCheck();
    void OnWatchAdClicked(std::size_t index);
    void ProcessReward(std::size_t index);
    bool VideoReady() const;
    bool NoTickets() const;

    platform::RectTransform* container_;
    std::vector<RvOfferPurchaseData> offers_;
    RvOffersSavesManager saves_;
    std::vector<RvOfferWrapper> activeRvOfferWrappers_;
    platform::CompositeDisposable availabilityCheck_;
    bool isWatchingAd_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace hw::shop
