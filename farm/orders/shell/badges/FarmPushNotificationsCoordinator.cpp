/*
 * Derives two pending notifications from the plots and the special orders' cooldown, recomputing
 * both on a regular tick and on events. Initialize hooks up the sources, and the refresh methods
 * register or withdraw each notification from the current state alone, so they can be called at
 * any time. Losing focus, quitting and Dispose also flush the result.
 */
#include "farm/orders/shell/badges/FarmPushNotificationsCoordinator.h"

#include <optional>

#include "core/time/TimeProviderRegistry.h"
#include "farm/fields/plots/IPlotTimerPersistenceService.h"
#include "farm/fields/plots/PlotsRegistry.h"
#include "farm/orders/crops/pool/OrdersPoolTimers.h"
#include "platform/engine/Application.h"
#include "platform/runtime/Observables.h"
#include "services/notifications/NotificationManager.h"

namespace hw::farm {

using services::NotificationId;
using services::Notifications;

FarmPushNotificationsCoordinator::FarmPushNotificationsCoordinator(
    std::shared_ptr<PlotsRegistry> plots, std::shared_ptr<IPlotTimerPersistenceService> plotTimers,
    std::shared_ptr<OrdersPoolResetTimer> standardCooldown,
    std::shared_ptr<SpecialOrdersPoolResetTimer> specialCooldown)
    : plots_(std::move(plots)),
      plotTimers_(std::move(plotTimers)),
      standardCooldown_(std::move(standardCooldown)),
      specialCooldown_(std::move(specialCooldown)),
      clock_(core::TimeProviderRegistry::Provider()) {}

void FarmPushNotificationsCoordinator::Initialize() {
    if (running_) return;
    running_ = true;
    // The application's events are not tied to this object's life, so the ids are kept for the
    // disposable below; a handler left behind would call a destroyed coordinator.
    const auto quitId = platform::Application::quitting().Add([this] { RefreshAndFlush(); });
    const auto focusId = platform::Application::focusChanged().Add([this](bool hasFocus) {
        if (!hasFocus) RefreshAndFlush();
    });
    disposables_.Add(platform::Disposable([quitId, focusId] {
        platform::Application::quitting().Remove(quitId);
        platform::Application::focusChanged().Remove(focusId);
    }));
    auto refresh = [this](const auto&) { RefreshPushes(); };
    // Plot state changes have no subscription here, so it is this tick that notices a plot which
    // was sown, ripened or harvested.
    platform::Observables::Interval(1).Subscribe(refresh).AddTo(disposables_);
    if (standardCooldown_) standardCooldown_->ActiveStateChanged().Subscribe(refresh).AddTo(disposables_);
    if (specialCooldown_) specialCooldown_->ActiveStateChanged().Subscribe(refresh).AddTo(disposables_);
    if (plots_) {
        const auto plotId = plots_->OnPlotRegistered().Add([this](PlotEntity&) { RefreshPushes(); });
        // Holds its own pointer to the registry, so the handler can be removed whatever order the
        // members are released in.
        disposables_.Add(
            platform::Disposable([plots = plots_, plotId] { plots->OnPlotRegistered().Remove(plotId); }));
    }
    RefreshPushes();
}

void FarmPushNotificationsCoordinator::RefreshPushes() {
    RefreshHarvestPush();
    RefreshSpecialPush();
}

// Growing plots due at 10:20 and 10:05 give 10:05; if a third is already ripe, the time is now.
// With neither kind the request is withdrawn, so no push announces a harvest already gathered.
void FarmPushNotificationsCoordinator::RefreshHarvestPush() {
    bool anyReady = false;
    std::optional<platform::DateTime> earliest;
    if (plots_)
        for (const auto& plot : plots_->Entities()) {
            if (!plot) continue;
            if (plot->State() == PlotStateType::Ready) anyReady = true;
            // A growing plot without a known expiry is left out rather than taken as due.
            if (plot->State() != PlotStateType::Growing || !plotTimers_) continue;
            if (auto expiry = plotTimers_->ExpiryUtc(plot->Data().id, plot->Data().fieldType);
                expiry && (!earliest || *expiry < *earliest))
                earliest = expiry;
        }
    if (anyReady)
        Notifications::RegisterPendingNotification(NotificationId::Farm_harvest_ready, clock_->UtcNow());
    else if (earliest)
        Notifications::RegisterPendingNotification(NotificationId::Farm_harvest_ready, *earliest);
    else
        Notifications::UnregisterPendingNotification(NotificationId::Farm_harvest_ready);
}

void FarmPushNotificationsCoordinator::RefreshSpecialPush() {
    // No next trigger time, or no timer at all, withdraws the request.
    if (auto due = specialCooldown_ ? specialCooldown_->TryGetNextTriggerUtc() : std::nullopt)
        Notifications::RegisterPendingNotification(NotificationId::Farm_special_ready, *due);
    else
        Notifications::UnregisterPendingNotification(NotificationId::Farm_special_ready);
}

// Refreshes first, so the flush passes on the state of this moment and not that of the last tick.
void FarmPushNotificationsCoordinator::RefreshAndFlush() {
    RefreshPushes();
    Notifications::Flush();
}

// The flag makes a repeated call harmless, as when the destructor follows an explicit Dispose, and
// an object that was never initialized flushes nothing. Subscriptions end before the last refresh,
// which still reads the plots and timers through the shared pointers.
void FarmPushNotificationsCoordinator::Dispose() {
    if (!running_) return;
    running_ = false;
    disposables_.Dispose();
    RefreshAndFlush();
}

}  // namespace hw::farm
