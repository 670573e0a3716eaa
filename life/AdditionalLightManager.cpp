/*
 * Keeps one light per area and switches them all together when the day clock refreshes. Setup
 * subscribes to the clock and works out the current state, which lights registered later take on
 * at once. The registry holds plain pointers it does not own, so a light must be removed before it
 * is destroyed.
 */
#include "life/AdditionalLightManager.h"

#include <utility>

#include "core/lighting/AdditionalLight.h"
#include "life/DaySystemController.h"

namespace hw::life {

AdditionalLightManager::AdditionalLightManager(std::shared_ptr<DaySystemController> daySystem)
    : daySystem_(std::move(daySystem)) {
    instance_ = this;
    Publish(this);
}

AdditionalLightManager::~AdditionalLightManager() {
    Dispose();
    Withdraw(this);
    if (instance_ == this) instance_ = nullptr;
}

void AdditionalLightManager::Setup() {
    // Empties the registry, so lights have to be registered after Setup, not before.
    additionLight_.clear();
    // The flag keeps a repeated Setup from adding a second listener.
    if (daySystem_ && !subscribed_) {
        refreshListener_ = daySystem_->OnRefresh().Add([this] { DaySystemOnRefresh(); });
        subscribed_ = true;
    }
    DaySystemOnRefresh();
}

void AdditionalLightManager::Dispose() {
    // The listener captures this, so it has to be gone before the manager is; the destructor calls
    // Dispose for that reason.
    if (daySystem_ && subscribed_) daySystem_->OnRefresh().Remove(refreshListener_);
    subscribed_ = false;
}

void AdditionalLightManager::DaySystemOnRefresh() {
    enableLighting_ = daySystem_ && daySystem_->DayData().DayTimeType == EnableLighting;
    for (auto& [layer, light] : additionLight_)
        if (light) light->SetLight(enableLighting_);
}

void AdditionalLightManager::SetAdditionLight(core::AdditionalLight* light, core::AreaType layer) {
    additionLight_[layer] = light;
    if (light) light->SetLight(enableLighting_);
}

void AdditionalLightManager::RemoveAdditionLight(core::AreaType layer) {
    additionLight_.erase(layer);
}

core::AdditionalLight* AdditionalLightManager::GetAdditionLight(core::AreaType layer) const {
    auto found = additionLight_.find(layer);
    return found == additionLight_.end() ? nullptr : found->second;
}

core::AdditionalLight* AdditionalLightManager::GetAdditionLight(platform::Vector3 position) const {
    if (!enableLighting_) return nullptr;
    // The map is ordered by area, so where lights overlap the lowest area value wins.
    for (const auto& [layer, light] : additionLight_)
        if (light && light->IsPointInside(position)) return light;
    return nullptr;
}

}  // namespace hw::life
