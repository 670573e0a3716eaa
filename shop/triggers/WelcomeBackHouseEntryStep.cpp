/*
 * Greets a returning player once per process. The constructor does all the deciding: it measures
 * the absence from the stored time, picks a tier and prepares the popup, and CanRun reports the
 * outcome. Run then shows the popup and calls onComplete when it closes. The stored time is
 * rewritten on pause, on quit and on showing, so it has to be read before any of these.
 */
#include "shop/triggers/WelcomeBackHouseEntryStep.h"

#include <string>

#include "core/hud/IHudVisibility.h"
#include "core/time/PackedUtcTicks.h"
#include "core/time/TimeProviderRegistry.h"
#include "platform/engine/Application.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "shop/triggers/WelcomeBackConfig.h"
#include "shop/triggers/WelcomeBackPopup.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"

namespace hw::shop {

using platform::DateTime;
using platform::Preferences;

namespace {

DateTime UtcNow() {
    return core::TimeProviderRegistry::Provider()->UtcNow();
}

}  // namespace

void WelcomeBackHouseEntryStep::StoreCurrentTime() {
    Preferences::Current().SetString(kLastLoginKey, core::PackedUtcTicks::Pack(UtcNow()));
    Preferences::Current().Save();
}

WelcomeBackHouseEntryStep::WelcomeBackHouseEntryStep(std::shared_ptr<const WelcomeBackConfig> config,
                                                     std::shared_ptr<ui::PopupManager> popupManager,
                                                     std::shared_ptr<ui::ScreenManager> screenManager)
    : popupManager_(std::move(popupManager)), screenManager_(std::move(screenManager)) {
    // Both handlers are added before the early returns below, so leaving the game is recorded even
    // when no greeting is due. They capture nothing and call a static method.
    pauseId_ = platform::Application::pauseChanged().Add([](bool paused) {
        if (paused) StoreCurrentTime();
    });
    quitId_ = platform::Application::quitting().Add([] { StoreCurrentTime(); });
    if (s_wasShownThisSession) return;
    const Preferences& prefs = Preferences::Current();
    // With no stored time there is no absence to measure; now becomes the starting point for the
    // next one.
    if (!prefs.HasKey(kLastLoginKey)) {
        StoreCurrentTime();
        return;
    }
    const std::string text = prefs.GetString(kLastLoginKey);
    std::optional<DateTime> lastLogin = core::PackedUtcTicks::UnpackDate(text);
    const DateTime now = UtcNow();
    // A stored time ahead of the clock would give a negative absence. One equal to now passes, as
    // an absence of zero.
    if (!lastLogin || *lastLogin > now) {
        platform::Log::Warning(std::string("[WelcomeBack] '") + kLastLoginKey + "' holds '" + text +
                               "', which is no time before now; now is stored in its place");
        StoreCurrentTime();
        return;
    }
    const platform::TimeSpan absent = now - *lastLogin;
    std::optional<WelcomeBackTier> tier = config ? config->GetBestTier(absent) : std::nullopt;
    if (!tier) return;
    popup_ = popupManager_ ? popupManager_->GetPopup<WelcomeBackPopup>() : nullptr;
    if (!popup_) return;
    popup_->Setup(*tier, absent.Days());
    // Set last, so CanRun is true only with a popup found and filled in.
    canRun_ = true;
}

WelcomeBackHouseEntryStep::~WelcomeBackHouseEntryStep() {
    Dispose();
}

void WelcomeBackHouseEntryStep::Dispose() {
    // Expires the weak pointer held by the close handler, which then no longer calls onComplete.
    alive_.reset();
    if (pauseId_) platform::Application::pauseChanged().Remove(pauseId_);
    if (quitId_) platform::Application::quitting().Remove(quitId_);
    // Emptied ids make a second Dispose, such as the destructor's, skip the removal.
    pauseId_ = {};
    quitId_ = {};
}

void WelcomeBackHouseEntryStep::Run(std::function<void()> onComplete) {
    if (!popup_ || !popupManager_ || s_wasShownThisSession) {
        // Completion is reported even when nothing is shown, so the caller is not left waiting. A
        // second Run in the same session also ends here.
        if (onComplete) onComplete();
        return;
    }
    if (core::IHudVisibility* hud = core::IHudVisibility::Current()) hud->HideAllButMoney();
    popupManager_->ShowPopup(popup_);
    s_wasShownThisSession = true;
    // Restarts the absence now, so the same one is not counted again if the process ends without a
    // pause or quit event.
    StoreCurrentTime();
    platform::WeakRef<WelcomeBackPopup> popup(popup_);
    // The id is known only once SubscribeOnClose returns, after the lambda has been built, so both
    // share it through this pointer.
    auto closeId = std::make_shared<ui::BaseView::EventId>(0);
    std::weak_ptr<bool> alive = alive_;
    std::shared_ptr<ui::ScreenManager> screens = screenManager_;
    *closeId = popup_->SubscribeOnClose([popup, closeId, alive, screens, onComplete] {
        // Unsubscribing makes the handler serve a single close.
        if (WelcomeBackPopup* closed = popup.Get()) closed->UnsubscribeOnClose(*closeId);
        if (screens)
            if (auto* screen = screens->GetScreen<ui::GameScreen>()) screen->ShowViews(false);
        if (!alive.expired() && onComplete) onComplete();
    });
}

}  // namespace hw::shop
