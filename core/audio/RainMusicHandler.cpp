/*
 * Passes this component's enabled state on as the rain state, and does nothing while no
 * MusicManager is published.
 */
#include "core/audio/RainMusicHandler.h"

#include "core/audio/MusicManager.h"

namespace hw::core {

void RainMusicHandler::OnEnable() {
    if (MusicManager* music = MusicManager::Instance()) music->SetRainActivity(true);
}

void RainMusicHandler::OnDisable() {
    if (MusicManager* music = MusicManager::Instance()) music->SetRainActivity(false);
}

}  // namespace hw::core
