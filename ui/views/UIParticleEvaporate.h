#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ease.h"
#include "platform/engine/Gradient.h"
#include "platform/engine/Math.h"
#include "platform/engine/Template.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace hw::ui {

// Pooled images that drift from a point and fade through stages (a spent energy point leaving its bar).
class UIParticleEvaporate : public platform::Component {
  public:
    struct Stage {
        platform::Vector3 Offset;  // added to the position the stage starts at
        float Duration = 0;
        platform::Gradient ColorLifetime;
        platform::Ease Ease = platform::Ease::Linear;
    };

    // Scene values.
    int maxParticles = 10;
    platform::Template particleTemplate;  // an object with an Image
    platform::RectTransform* canvas = nullptr;
    std::vector<Stage> stages;

    // One image per call; nothing when every slot is in flight.
    void Spawn(platform::Vector3 spawnPoint);

    bool IsPlaying() const { return isPlaying_; }
    int ActiveParticles() const { return activeParticles_; }

  protected:
    void Update() override;

  private:
    struct Particle {
        int Stage = 0;
        platform::Vector3 StartPosition;
        platform::Vector3 TargetPosition;
        platform::Image* Image = nullptr;
        bool Alive = false;
        float RemainingLifetime = 0;
        float Lifetime = 0;
    };

    void EnterStage(Particle& p, int stage);

    std::vector<Particle> particles_;
    int activeParticles_ = 0;
    bool isPlaying_ = false;
};

}  // namespace hw::ui
