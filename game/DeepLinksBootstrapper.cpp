/*
 * Builds the deep-link objects once, starts the pipeline and takes it down with the component.
 * Addresses enter through the service, and the pipeline passes them through the resolver and
 * router to the popup action. One barrier is shared by the gate and the static open and reset
 * calls, which act on the published instance.
 */
#include "game/DeepLinksBootstrapper.h"

#include <vector>

#include "core/deeplinks/DeepLinkExecutionBarrier.h"
#include "core/deeplinks/DeepLinkGate.h"
#include "core/deeplinks/DeepLinkPipeline.h"
#include "core/deeplinks/DeepLinkRouteConfig.h"
#include "core/deeplinks/DeepLinkRouter.h"
#include "core/deeplinks/PlatformDeepLinkLogger.h"
#include "core/deeplinks/PlatformDeepLinkService.h"
#include "core/deeplinks/PopupActionHandler.h"
#include "core/deeplinks/ScriptableRouteTable.h"
#include "core/deeplinks/UrlResolver.h"
#include "hud/SceneDeeplinkPopupAdapter.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"

namespace hw::game {

void DeepLinksBootstrapper::Awake() {
    // A second copy destroys itself before building anything, so its service_ and pipeline_ stay
    // null and OnDestroy has to check them.
    if (instance_ != nullptr && instance_ != this) {
        platform::GameObject::Destroy(&gameObject());
        return;
    }
    instance_ = this;  // it sits in the persistent tree, so it survives scene changes

    auto log = std::make_shared<core::PlatformDeepLinkLogger>();
    service_ = std::make_shared<core::PlatformDeepLinkService>(log);
    auto resolver = std::make_shared<core::UrlResolver>();
    auto config = std::make_shared<const core::DeepLinkRouteConfig>(core::DeepLinkRouteConfig::Instance());
    auto routeTable = std::make_shared<core::ScriptableRouteTable>(config);
    barrier_ = std::make_shared<core::DeepLinkExecutionBarrier>();
    barrier_->Reset();
    auto ui = std::make_shared<hud::SceneDeeplinkPopupAdapter>();
    auto gate = std::make_shared<core::DeepLinkGate>(ui, barrier_);
    std::vector<std::shared_ptr<core::IDeepLinkActionHandler>> actions = {
        std::make_shared<core::PopupActionHandler>(gate, ui, log)};
    auto router = std::make_shared<core::DeepLinkRouter>(routeTable, std::move(actions), log);
    pipeline_ = std::make_shared<core::DeepLinkPipeline>(service_, resolver, router, log);
    // Works only after instance_ and barrier_ are set, since it reaches the barrier through the
    // instance. The barrier is open before the pipeline starts.
    OpenBarrier();
    pipeline_->Start();
}

void DeepLinksBootstrapper::OnDestroy() {
    // The pipeline uses the service, so it is disposed first. A discarded duplicate leaves the
    // published instance in place.
    if (pipeline_) pipeline_->Dispose();
    if (service_) service_->Stop();
    if (instance_ == this) instance_ = nullptr;
}

void DeepLinksBootstrapper::OnApplicationPause(bool paused) {
    // Acts on going to the background only; resuming changes nothing.
    if (!paused || !service_) return;
    service_->ClearLastUrl();
    platform::Log::Info("[DeepLink] App paused - filter cleared");
}

void DeepLinksBootstrapper::OpenBarrier() {
    if (instance_ && instance_->barrier_) instance_->barrier_->Open();
}

void DeepLinksBootstrapper::ResetBarrier() {
    if (instance_ && instance_->barrier_) instance_->barrier_->Reset();
}

void DeepLinksBootstrapper::SimulateDeepLink(const std::string& url) {
    platform::Log::Info("[Test] Simulating: " + url);
    if (service_) service_->OnDeepLinkActivated(url);
}

}  // namespace hw::game
