/*
 * Keeps a work point for each plot it follows and hands out those whose plots are growing now.
 * Plots already registered are followed on construction, later ones as the registry announces
 * them. State changes of all followed plots feed one notification that carries no plot, so a
 * listener asks for the list again.
 */
#include "farm/fields/plots/FarmPlotsService.h"

#include "farm/fields/plots/PlotsRegistry.h"
#include "farm/orders/shell/people/PlotCharacterWorkPoint.h"

namespace hw::farm {

FarmPlotsService::FarmPlotsService(std::shared_ptr<PlotsRegistry> registry) : registry_(std::move(registry)) {
    if (!registry_) return;
    for (const auto& plot : registry_->Entities()) Follow(*plot);
    registeredId_ = registry_->OnPlotRegistered().Add([this](PlotEntity& plot) { Follow(plot); });
}

FarmPlotsService::~FarmPlotsService() {
    subscriptions_.Dispose();
    // The handler captures this object, and the shared registry can outlive it, so the handler has
    // to go here.
    if (registry_) registry_->OnPlotRegistered().Remove(registeredId_);
}

void FarmPlotsService::Follow(PlotEntity& plot) {
    // Following a plot twice would subscribe twice and announce each of its changes twice.
    if (points_.contains(&plot)) return;
    points_[&plot] = std::make_unique<PlotCharacterWorkPoint>(plot.weak_from_this());
    plot.PlotStateTransition()
        .OnGameplayStateChanged()
        .Subscribe([this](const PlotStateChange& change) {
            // Only crossing the edge of Growing counts: Empty to Growing and Growing to Ready
            // notify, Ready to Empty does not.
            if ((change.Previous == PlotStateType::Growing) != (change.Current == PlotStateType::Growing))
                onGrowingBedsChanged_.OnNext(platform::Unit{});
        })
        .AddTo(subscriptions_);
}

void FarmPlotsService::GetGrowingWorkPointsNonAlloc(std::vector<ICharacterWorkPoint*>& buffer) {
    buffer.clear();
    if (!registry_) return;
    for (const auto& plot : registry_->Entities()) {
        if (plot->State() != PlotStateType::Growing) continue;
        auto it = points_.find(plot.get());
        // The buffer receives borrowed pointers; points_ keeps owning them, so they must not be
        // used after this service is gone.
        if (it != points_.end()) buffer.push_back(it->second.get());
    }
}

}  // namespace hw::farm
