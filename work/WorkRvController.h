#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/runtime/DateTime.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/ReactiveProperty.h"
#include "services/ads/AdsSource.h"

namespace hw::services {
class AdsSkipTicketsController;
class RewardVideoController;
}  // namespace hw::services

namespace hw::work {

class WorkJobOfferController;

// What a view that offers work videos is told: whether they may be shown at all, and whether a video or a
// ticket is at hand now.
class IWorkRvDependantView {
  public:
    virtual ~IWorkRvDependantView() = default;
    virtual void EnableRvFeatures(bool isJobOfferPurchased) = 0;
    virtual void DisableRvFeatures() = 0;
    virtual void SetRvAvailable(bool isRvAvailable, bool isRvSkipAvailable) = 0;
};

// The daily cap of work videos ("PrefsRvsLeftForToday"), refilled at local midnight
// ("PrefsResetRvCapDate" holds the midnight after the day the last video was used). A skip ticket pays in
// place of a video and does not count.
class WorkRvController {
  public:
    static constexpr const char* kRvsLeftKey = "PrefsRvsLeftForToday";
    static constexpr const char* kResetDateKey = "PrefsResetRvCapDate";

    using Inject = platform::Deps<services::RewardVideoController, services::AdsSkipTicketsController,
                                  WorkJobOfferController>;

    WorkRvController(std::shared_ptr<services::RewardVideoController> rewardVideo,
                     std::shared_ptr<services::AdsSkipTicketsController> tickets,
                     std::shared_ptr<WorkJobOfferController> jobOffer);
    ~WorkRvController();
    WorkRvController(const WorkRvController&) = delete;
    WorkRvController& operator=(const WorkRvController&) = delete;

    static WorkRvController* Instance() { return instance_; }

    void Setup();
    void Dispose();

    platform::ReadOnlyReactiveProperty<bool> CanShowWorkRvs() const { return canShowWorkRvs_.AsReadOnly(); }
    int RvsLeftForToday() const;
    // No video left today and no skip ticket: the work videos are not offered.
    bool AreRvFeaturesBlocked() const { return !canShowWorkRvs_.Value() && !HasTickets(); }

    // Pays for one work action with a ticket, else with a video while the cap allows; callback runs once
    // on success, rvUnavailableCallback gets the reason when no video can be shown.
    void ProcessRv(services::AdsSource adsSource, std::function<void()> callback,
                   std::function<void(const std::string&)> rvUnavailableCallback = nullptr,
                   platform::Vector3 sourcePosition = {}, bool isScenePos = false);
    void RegisterRvDependantView(IWorkRvDependantView* view);
    void UnregisterRvDependantView(IWorkRvDependantView* view);
    void ResetRvsLeft();
    // A remote cap; below 1 counts as 1. The videos already used today stay used.
    void ApplyRemoteRvCap(int newCap);

  private:
    void SetRvsLeft(int count);
    void ScheduleMidnightRefill();
    platform::DateTime LocalNow() const;
    bool HasTickets() const;
    bool IsRvAvailable() const;
    void UpdateRvFeatureAvailabilityForViews();
    void UpdateDependantViews(bool isRvAvailable, bool isRvSkipAvailable);

    std::shared_ptr<services::RewardVideoController> rewardVideo_;
    std::shared_ptr<services::AdsSkipTicketsController> tickets_;
    std::shared_ptr<WorkJobOfferController> jobOffer_;
    platform::ReactiveProperty<bool> canShowWorkRvs_{true};
    std::vector<IWorkRvDependantView*> views_;
    platform::CompositeDisposable subscriptions_;
    platform::Disposable midnightTimer_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    static inline WorkRvController* instance_ = nullptr;
};

}  // namespace hw::work
