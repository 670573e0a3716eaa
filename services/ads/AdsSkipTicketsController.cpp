/*
 * Keeps the ticket balance in preferences and in a reactive property, and publishes its changes as
 * events. AddTickets and UseTicket both go through ChangeBalance, so storage, availability and the
 * event stay in step. Setup reads the balance and asks the host whether tickets are open.
 * Callbacks given to the host may run late, so they test a shared alive flag before touching the
 * controller.
 */
#include "services/ads/AdsSkipTicketsController.h"

#include <string>
#include <utility>

#include "platform/runtime/Preferences.h"
#include "services/ads/IAdsSkipTicketsHost.h"
#include "services/analytics/AnalyticsController.h"

namespace hw::services {

AdsSkipTicketsController::AdsSkipTicketsController(std::shared_ptr<AnalyticsController> analytics,
                                                   std::shared_ptr<IAdsSkipTicketsHost> host)
    : analytics_(std::move(analytics)), host_(std::move(host)) {
    s_instance = this;
}

AdsSkipTicketsController::~AdsSkipTicketsController() {
    *alive_ = false;
    if (s_instance == this) s_instance = nullptr;
}

void AdsSkipTicketsController::Setup() {
    tickets_.SetValue(platform::Preferences::Current().GetInt(TicketsKey, 0));
    // Without a host nothing can lock the feature, so tickets count as open.
    featureUnlocked_ = host_ == nullptr || host_->IsTicketsFeatureUnlocked();
    if (host_) {
        host_->SetTicketsViewVisible(featureUnlocked_);
        if (!featureUnlocked_) {
            std::weak_ptr<bool> alive = alive_;
            host_->WaitTicketsFeatureUnlock([this, alive] {
                // The lambda holds the flag weakly, and both Dispose and the destructor set it to
                // false, so a late call returns before it uses a member.
                if (alive.expired() || !*alive.lock()) return;
                featureUnlocked_ = true;
                host_->SetTicketsViewVisible(true);
                RefreshAvailable();
            });
        }
    }
    RefreshAvailable();
}

void AdsSkipTicketsController::Dispose() {
    *alive_ = false;
    // A new flag lets a later Setup register working callbacks, while those handed out earlier
    // stay dead.
    alive_ = std::make_shared<bool>(true);
    introductionPending_ = false;
}

void AdsSkipTicketsController::RefreshAvailable() {
    ticketsAvailable_.SetValue(featureUnlocked_ && tickets_.Value() > 0);
}

void AdsSkipTicketsController::ChangeBalance(std::int32_t delta, platform::Vector3 position, bool isScenePos,
                                             platform::WeakRef<platform::Transform> target) {
    const std::int32_t balance = platform::SaturatingAdd(tickets_.Value(), delta);
    platform::Preferences::Current().SetInt(TicketsKey, balance);
    tickets_.SetValue(balance);
    RefreshAvailable();
    // Sent last, so a subscriber that reads Tickets or TicketsAvailable sees the new state. Using
    // one of 3 tickets sends an amount of 2 with a delta of -1.
    onTicketsChanged_.OnNext({.CurrentAmount = balance,
                              .DeltaAmount = delta,
                              .ClaimPosition = position,
                              .IsScenePos = isScenePos,
                              .Target = std::move(target)});
}

void AdsSkipTicketsController::AddTickets(std::int32_t count, platform::Vector3 claimPos, bool isScenePos,
                                          platform::WeakRef<platform::Transform> target) {
    if (count == 0) return;
    ChangeBalance(count, claimPos, isScenePos, std::move(target));
    if (count > 0) MaybeShowIntroduction();
}

void AdsSkipTicketsController::MaybeShowIntroduction() {
    // A second grant that arrives before the host calls back must not ask for the introduction
    // again.
    if (!host_ || introductionPending_) return;
    if (platform::Preferences::Current().GetInt(FirstPurchaseKey, 0) == 1) return;
    introductionPending_ = true;
    std::weak_ptr<bool> alive = alive_;
    host_->ShowTicketsIntroduction([this, alive] {
        if (alive.expired() || !*alive.lock()) return;
        introductionPending_ = false;
        platform::Preferences& prefs = platform::Preferences::Current();
        // Written only when the host calls back, so an introduction cut off before that is
        // requested again by a later grant.
        prefs.SetInt(FirstPurchaseKey, 1);
        prefs.Save();
    });
}

void AdsSkipTicketsController::UseTicket(AdsSource source, platform::Vector3 usePos, bool isScenePos) {
    platform::Preferences& prefs = platform::Preferences::Current();
    // Raised before the report, so the first use is sent as 1.
    const std::int32_t used = platform::SaturatingAdd(prefs.GetInt(UsedCountKey, 0), 1);
    prefs.SetInt(UsedCountKey, used);
    if (analytics_) analytics_->RecordAdsSkipTicketUse(AnalyticsString(source), used);
    ChangeBalance(-1, usePos, isScenePos, {});
}

}  // namespace hw::services
