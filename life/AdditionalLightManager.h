#pragma once

#include <map>
#include <memory>

#include "core/lighting/IAdditionalLightRegistry.h"
#include "core/model/DayTimeType.h"
#include "platform/engine/EngineEvent.h"
#include "platform/runtime/Inject.h"

namespace hw::life {

class DaySystemController;

// Switches every room's fill light on in one period of the day and off in the others, following the day
// clock. Keeps its registry of lights across house scenes; lights come and go with them.
class AdditionalLightManager final : public core::IAdditionalLightRegistry {
  public:
    using Inject = platform::Deps<DaySystemController>;
    explicit AdditionalLightManager(std::shared_ptr<DaySystemController> daySystem);
    ~AdditionalLightManager() override;
    AdditionalLightManager(const AdditionalLightManager&) = delete;
    AdditionalLightManager& operator=(const AdditionalLightManager&) = delete;

    static AdditionalLightManager* Instance() { return instance_; }

    // The period in which the rooms are lit.
    core::DayTimeType EnableLighting = core::DayTimeType::Evening;

    void Setup();
    void Dispose();

    void SetAdditionLight(core::AdditionalLight* light, core::AreaType layer) override;
    void RemoveAdditionLight(core::AreaType layer) override;
    core::AdditionalLight* GetAdditionLight(core::AreaType layer) const override;
    core::AdditionalLight* GetAdditionLight(platform::Vector3 position) const override;
    bool IsLightingEnabled() const { return enableLighting_; }

  private:
    void DaySystemOnRefresh();

    static inline AdditionalLightManager* instance_ = nullptr;
    std::shared_ptr<DaySystemController> daySystem_;
    bool enableLighting_ = false;
    std::map<core::AreaType, core::AdditionalLight*> additionLight_;
    platform::EngineEvent<>::Id refreshListener_ = 0;
    bool subscribed_ = false;
};

}  // namespace hw::life
