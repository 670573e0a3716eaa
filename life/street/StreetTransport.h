#pragma once

#include <vector>

#include "core/audio/SoundData.h"
#include "core/audio/SoundsManager.h"
#include "life/street/StreetMover.h"
#include "platform/engine/Math.h"
#include "platform/runtime/Subscription.h"

namespace hw::platform {
class MeshRenderer;
class SeededRandom;
}  // namespace hw::platform

namespace hw::life {

// A car of the street: each trip wears one of its colours, sounds its engine while it moves and may sound
// its horn half-way.
class StreetTransport : public StreetMover {
  public:
    // Authored.
    core::SoundData movementSound;
    core::SoundData carHornSound;
    int chanceToPlayCarHorn = 10;  // percent
    platform::MeshRenderer* meshRenderer = nullptr;
    std::vector<platform::Color> skins;

  protected:
    void OnTripPlanned(float duration) override;
    void OnMovementStarted() override;
    void OnTripEnded() override;
    bool ChecksLength() const override { return true; }
    void OnDestroy() override;

  private:
    static platform::SeededRandom& Draws();

    core::SoundsManager::SourceRef playing_;
    platform::Subscription horn_;
};

}  // namespace hw::life
