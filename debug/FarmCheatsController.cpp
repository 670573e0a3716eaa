/*
 * Writes the data of the registry's plots to the log when a button is clicked, with the click
 * subscription held from Awake until OnDestroy disposes it.
 */
#include "debug/FarmCheatsController.h"

#include "debug/ListenerGroup.h"
#include "farm/fields/plots/PlotsRegistry.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Button.h"

namespace hw::debug {

void FarmCheatsController::Construct(std::shared_ptr<farm::PlotsRegistry> plotsRegistry) {
    plotsRegistry_ = std::move(plotsRegistry);
}

void FarmCheatsController::Awake() {
    Listen<platform::Button>(disposables_, debugAllPlotsData, &platform::Button::onClick,
                             [this] { DebugAllPlotsData(); });
}

void FarmCheatsController::OnDestroy() {
    disposables_.Dispose();
}

void FarmCheatsController::DebugAllPlotsData() const {
    // The click handler is subscribed whether or not a registry was injected, so without one a
    // press logs nothing.
    if (!plotsRegistry_) return;
    for (const auto& plot : plotsRegistry_->Entities()) platform::Log::Info(plot->Data().ToString());
}

}  // namespace hw::debug
