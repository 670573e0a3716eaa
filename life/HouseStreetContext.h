#pragma once

#include <vector>

#include "core/model/DayTimeType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace hw::house {
struct StreetConfig;
}
namespace hw::platform {
class GameObject;
class ParticleSystem;
}  // namespace hw::platform

namespace hw::life {

class StreetLighting;
class StreetPath;

// A house scene's street as the street controller drives it: its configuration and its weather objects.
class HouseStreetContext : public platform::Component {
  public:
    // Authored or set by the scene; each may be absent.
    const house::StreetConfig* config = nullptr;
    platform::GameObject* rainContainer = nullptr;
    platform::ParticleSystem* windSystem = nullptr;
    std::vector<platform::Vector3> windPoints;
    std::vector<StreetPath*> transportPaths;
    std::vector<StreetPath*> walkerPaths;
    StreetLighting* streetLighting = nullptr;
    core::DayTimeType EnableStreetLighting = core::DayTimeType::Evening;

    // The street's paths and lamps from the house's layout (content/settings/StreetLayout_HouseN.json), as
    // children; a house without the file has none.
    void BuildPaths(int houseIndex);

  protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace hw::life
