/*
 * Collects the assets named by the contributors, loads them in a detached coroutine and then tells
 * the readiness object. The list is built at once inside Initialize, so contributors are asked
 * only there; the load continues on its own. Code that must wait for the farm uses WaitReadyAsync,
 * which polls IsReady.
 */
#include "farm/orders/shell/entry/FarmAddressablePreload.h"

#include <exception>

#include "core/assets/IAddressableSpawnService.h"
#include "farm/orders/shell/entry/FarmSceneReadiness.h"
#include "platform/runtime/Log.h"

namespace hw::farm {

namespace {

// A free function with parameters by value: the coroutine is not awaited and may outlive the entry
// point, so it keeps its own pointers and list and never touches this.
platform::Task<> Preload(std::shared_ptr<core::IAddressableSpawnService> assets,
                         std::shared_ptr<IFarmSceneReadiness> readiness,
                         std::vector<core::AssetReference> list) {
    if (!list.empty() && assets) {
        try {
            platform::Task<> load = assets->PreloadScopeAsync(std::move(list));
            co_await load;
        } catch (const std::exception& e) {
            // The farm opens with whatever loaded.
            platform::Log::Error(std::string("[FarmAddressableScopeEntryPoint] Preload failed: ") + e.what());
        }
    }
    // Reached after a load, a caught failure, an empty list or a missing asset service; without
    // it, whoever waits for the preload would go on waiting.
    if (readiness) readiness->NotifyAddressablesPreloaded();
}

}  // namespace

platform::Task<> FarmSceneReadiness::WaitReadyAsync(platform::CancellationToken cancellation) {
    // The condition captures this, so the readiness object must outlive the wait.
    platform::Task<> ready = platform::WaitUntil([this] { return IsReady(); }, cancellation);
    co_await ready;
}

void FarmAddressablePreloadSink::TryAdd(const core::AssetReference& reference) {
    // Validity is tested first, so an invalid reference never enters the set. Adding A, B, A
    // leaves A, B, in order of first addition.
    if (!reference.RuntimeKeyIsValid() || !seenGuids_.insert(reference.AssetGUID()).second) return;
    list_.push_back(reference);
}

std::vector<core::AssetReference> FarmAddressablesPreload::BuildList(
    const FarmAddressableAssetContributors& contributors) {
    FarmAddressablePreloadSink sink;
    for (const auto& contributor : contributors)
        if (contributor) contributor->Contribute(sink);
    return sink.ToList();
}

FarmAddressableScopeEntryPoint::FarmAddressableScopeEntryPoint(
    std::shared_ptr<core::IAddressableSpawnService> assets, std::shared_ptr<IFarmSceneReadiness> readiness,
    FarmAddressableAssetContributors contributors)
    : assets_(std::move(assets)), readiness_(std::move(readiness)), contributors_(std::move(contributors)) {}

FarmAddressableScopeEntryPoint::~FarmAddressableScopeEntryPoint() {
    if (assets_) assets_->UnloadLocationScope();
}

void FarmAddressableScopeEntryPoint::Initialize() {
    Preload(assets_, readiness_, FarmAddressablesPreload::BuildList(contributors_)).Forget();
}

}  // namespace hw::farm
