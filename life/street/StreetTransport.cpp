/*
 * Dresses a car's trip with colour and sound through the trip hooks of StreetMover. Planning picks
 * the colour and may set the horn timer, the start of movement plays the engine, and the end of
 * the trip drops both the timer and the sound.
 */
#include "life/street/StreetTransport.h"

#include "life/StreetController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/runtime/Observables.h"
#include "platform/runtime/Random.h"

namespace hw::life {

platform::SeededRandom& StreetTransport::Draws() {
    // The street's own stream: a car going by shifts nothing else the game draws.
    static platform::SeededRandom fallback;
    StreetController* street = StreetController::Instance();
    return street ? street->TrafficRandom() : fallback;
}

void StreetTransport::OnTripPlanned(float duration) {
    if (!skins.empty() && meshRenderer)
        if (platform::Material* material = meshRenderer->sharedMaterial())
            material->SetColor(skins[static_cast<std::size_t>(Draws().Next(static_cast<int>(skins.size())))]);
    // A timer left from the trip before would sound during this one.
    horn_.Dispose();
    // The draw comes before the clip check, so a car without a horn sound still uses up one number
    // of the stream. A chance of 10 passes for draws 0 to 9.
    if (Draws().Next(100) < chanceToPlayCarHorn && !carHornSound.clip.empty())
        horn_ = platform::Observables::Timer(duration / 2).Subscribe([this](platform::Unit) {
            if (core::SoundsManager* sounds = core::SoundsManager::Instance())
                sounds->PlaySound(carHornSound, &gameObject());
        });
}

void StreetTransport::OnMovementStarted() {
    if (core::SoundsManager* sounds = core::SoundsManager::Instance(); sounds && !movementSound.clip.empty())
        playing_ = sounds->PlaySound(movementSound, &gameObject());
}

void StreetTransport::OnTripEnded() {
    horn_.Dispose();
    if (core::SoundsManager* sounds = core::SoundsManager::Instance()) sounds->StopSound(playing_, true);
    playing_ = {};
}

void StreetTransport::OnDestroy() {
    StreetMover::OnDestroy();
    // The timer's callback holds a bare this, so it must not outlive the car.
    horn_.Dispose();
}

}  // namespace hw::life
