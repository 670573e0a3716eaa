/*
 * Start picks the level from the saved number and delays the loading; LoadColoringBook then opens
 * the painting and starts the countdown, so no time runs before there is something to paint.
 */
#include "minigames/painting/ColorByNumbers.h"

#include <algorithm>

#include "minigames/coloring/data/ColoringBookDataBase.h"
#include "minigames/coloring/menu/GameplayMenuController.h"
#include "minigames/shell/MinigameManager.h"
#include "platform/engine/TweenManager.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Preferences.h"

namespace hw::minigames {

void ColorByNumbers::Start() {
    _minigameManager = MinigameManager::Instance();
    if (!_levels.empty()) {
        int stored = platform::Preferences::Current().GetInt(kLevelKey, 0);
        // A number saved past the last level falls back to the last one.
        P_G01_level_ = std::clamp(stored, 0, static_cast<int>(_levels.size()) - 1);
        _thisLevel = _levels[static_cast<std::size_t>(P_G01_level_)];
    }
    // The target lets OnDestroy cancel a load that is still waiting.
    platform::TweenManager::DelayedCall(0.1f, [this] { LoadColoringBook(); })
        ->SetId("LoadColoringBook")
        .SetTarget(this)
        .SetLink(platform::WeakRef<ColorByNumbers>(this));
}

void ColorByNumbers::OnDestroy() {
    platform::TweenManager::KillAll(this);
}

void ColorByNumbers::LoadColoringBook() {
    // With no levels the painting stays null, so this return also protects the index into _levels
    // below.
    if (!_thisLevel._levelPainting || !_gameplayController) return;
    // Always blank on this road: a saved painting of the same book is not brought back here.
    _gameplayController->LoadColoringBook(*_thisLevel._levelPainting, _paintingMethod, false);
    if (_minigameManager) {
        _minigameManager->SetTime(_levels[static_cast<std::size_t>(P_G01_level_)]._levelTime);
        _minigameManager->StartTimer();
    }
}

}  // namespace hw::minigames
