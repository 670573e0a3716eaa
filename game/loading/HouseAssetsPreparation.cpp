/*
 * Decides from the shared prepared index whether the current house still needs its assets, then
 * runs the supplied loading steps one after another.
 */
#include "game/loading/HouseAssetsPreparation.h"

#include "core/house/HouseIndexContainer.h"
#include "core/loading/LoadingContext.h"
#include "game/loading/HouseLoadingSteps.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TextFormat.h"

namespace hw::game {

platform::Task<> HouseAssetsPreparation::EnsureLoaded() {
    const int houseIndex = core::HouseIndexContainer::Instance().HouseIndex();
    // Repeat entry into the prepared house costs nothing; an empty step supplier also ends here,
    // before it could be called.
    if (PreparedHouseAssets::Index() == houseIndex || !steps_) co_return;
    platform::Log::Info(
        platform::Format("[HouseAssetsPreparation] Loading house {0} without the loading scene", houseIndex));
    core::LoadingContext context;
    // The list is a local of the coroutine, so the steps stay alive while each one is awaited.
    std::vector<std::shared_ptr<core::ILoadingStep>> steps = steps_(houseIndex);
    for (const std::shared_ptr<core::ILoadingStep>& step : steps) co_await step->ExecuteAsync(context);
}

}  // namespace hw::game
