/*
 * Brings the launch address and later activation events together in Emit, which drops blanks and
 * repeats and raises the rest to the listeners. Subscribe before Start: it emits the launch
 * address during the call, and a later listener would miss it.
 */
#include "core/deeplinks/PlatformDeepLinkService.h"

#include "core/deeplinks/DeepLinkText.h"
#include "platform/sdk/DeepLinkSdk.h"

namespace hw::core {

void PlatformDeepLinkService::Start() {
    if (started_) return;
    started_ = true;
    if (log_) log_->Info("Service subscribes to the platform's deep-link activation");
    // The lambda holds a bare this, so the listener must be removed before the object goes; the
    // destructor does it through Stop.
    platformListener_ = platform::DeepLinkSdk::Instance().onDeepLinkActivated.Add(
        [this](const std::string& url) { OnDeepLinkActivated(url); });
    // Most starts have no address: nothing to ignore, so nothing is logged for them.
    const std::string launch = platform::DeepLinkSdk::Instance().AbsoluteUrl();
    if (DeepLinkText::IsBlank(launch)) return;
    if (log_) log_->Info("ColdStart absoluteURL=" + DeepLinkText::Shorten(launch));
    Emit(launch);
}

void PlatformDeepLinkService::Stop() {
    if (!started_) return;
    // lastUrl_ outlives a stop, so a restart with the same launch address raises nothing unless
    // ClearLastUrl ran between.
    started_ = false;
    if (log_) log_->Info("Service unsubscribes from the platform's deep-link activation");
    platform::DeepLinkSdk::Instance().onDeepLinkActivated.Remove(platformListener_);
}

void PlatformDeepLinkService::OnDeepLinkActivated(const std::string& url) {
    if (log_) log_->Info("Event deepLinkActivated url=" + DeepLinkText::Shorten(url));
    Emit(url);
}

void PlatformDeepLinkService::Emit(const std::string& url) {
    if (DeepLinkText::IsBlank(url)) {
        if (log_) log_->Warn("Ignore empty url");
        return;
    }
    if (url == lastUrl_) {
        if (log_) log_->Warn("Ignore duplicate url=" + DeepLinkText::Shorten(url));
        return;
    }
    // Stored before raising, so the same address arriving again from within a listener counts as a
    // duplicate.
    lastUrl_ = url;
    deepLinkReceivedRaw_.Raise(url);
}

}  // namespace hw::core
