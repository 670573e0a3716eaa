/*
 * Carries each raw address from the link service through the resolver to the router. Start and
 * Dispose switch the subscription on and off, and OnRaw reports an address that fails at either
 * stage through an event carrying the full raw text, while the log gets a shortened one.
 */
#include "core/deeplinks/DeepLinkPipeline.h"

#include <stdexcept>

#include "core/deeplinks/DeepLinkText.h"

namespace hw::core {

DeepLinkPipeline::DeepLinkPipeline(std::shared_ptr<IDeepLinkService> service,
                                   std::shared_ptr<UrlResolver> resolver,
                                   std::shared_ptr<DeepLinkRouter> router,
                                   std::shared_ptr<IDeepLinkLogger> log)
    : service_(std::move(service)),
      resolver_(std::move(resolver)),
      router_(std::move(router)),
      log_(std::move(log)) {
    // The logger is not checked because it is optional; each use tests it for null.
    if (!service_) throw std::invalid_argument("service");
    if (!resolver_) throw std::invalid_argument("resolver");
    if (!router_) throw std::invalid_argument("router");
}

void DeepLinkPipeline::Start() {
    if (started_) return;
    started_ = true;
    if (log_) log_->Info("Pipeline.Start()");
    // Subscribed before the service starts, so an address delivered during Start is not missed.
    listener_ = service_->SubscribeDeepLinkReceivedRaw([this](const std::string& url) { OnRaw(url); });
    service_->Start();
}

// Also called by the destructor. The listener captures this object, so it must be removed before
// the object goes; the started flag makes repeated calls do nothing.
void DeepLinkPipeline::Dispose() {
    if (!started_) return;
    started_ = false;
    if (log_) log_->Info("Pipeline.Dispose()");
    service_->UnsubscribeDeepLinkReceivedRaw(listener_);
    service_->Stop();
}

void DeepLinkPipeline::OnRaw(const std::string& rawUrl) {
    const std::string shortUrl = DeepLinkText::Shorten(rawUrl);
    if (log_) log_->Info("Raw url=" + shortUrl);
    DeepLinkRequest request;
    std::string error;
    if (!resolver_->TryResolve(rawUrl, request, error)) {
        if (log_) log_->Warn("ResolveFailed err=" + error + " url=" + shortUrl);
        ResolveFailed.Raise(rawUrl);
        return;
    }
    if (log_)
        log_->Info("Resolved scheme=" + request.Scheme + " host=" + request.Host + " path=" + request.Path);
    if (!router_->TryRoute(request)) {
        if (log_) log_->Warn("Unhandled url=" + shortUrl);
        Unhandled.Raise(rawUrl);
    }
}

}  // namespace hw::core
