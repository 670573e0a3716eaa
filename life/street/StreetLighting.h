#pragma once

#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace hw::platform {
class Material;
class MeshRenderer;
}  // namespace hw::platform

namespace hw::life {

// The street's lamps: they fade on over a second in their period of the day and fade off (then the lamp
// object goes out) when it ends.
class StreetLighting : public platform::Component {
  public:
    static constexpr float kFadeSeconds = 1;

    // Authored: the lamps' lights, under the lamp object, and their lit colour.
    std::vector<platform::MeshRenderer*> lights;
    platform::Color color{1.0f, 0.86f, 0.55f, 1};
    platform::GameObject* lampObject = nullptr;

    void SetLighting(bool isActive);

  protected:
    void OnDestroy() override;

  private:
    void StopFade();

    std::vector<std::shared_ptr<platform::Material>> fading_;
};

}  // namespace hw::life
