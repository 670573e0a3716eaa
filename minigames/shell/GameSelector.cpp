/*
 * Carries the choice of game across a scene reload through a stored preference. Choosing a game
 * writes its index and restarts the level; Awake then reads the index back and activates that
 * game's root.
 */
#include "minigames/shell/GameSelector.h"

#include "minigames/shell/MinigameManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "platform/runtime/TextFormat.h"
#include "platform/ui/Button.h"

namespace hw::minigames {

void GameSelector::Awake() {
    int index = platform::Preferences::Current().GetInt(kIndexKey, 0);
    const int count = static_cast<int>(_minigames.size());
    if (index < 0 || index >= count) {
        platform::Log::Warning(platform::Format(
            "[GameSelector] \"{0}\" holds {1}, outside the {2} games; the first game is shown.", kIndexKey,
            index, count));
        index = 0;
    }
    // Still needed after the reset above: with an empty list, 0 is not below a count of 0. Then,
    // as with a null entry, nothing is activated and shown_ stays -1.
    if (index >= count || !_minigames[static_cast<std::size_t>(index)]) return;
    shown_ = index;
    _minigames[static_cast<std::size_t>(index)]->SetActive(true);
}

void GameSelector::SetGameIndex(int index) {
    // Stored before the restart, because Awake reads it when the scene comes up again.
    platform::Preferences::Current().SetInt(kIndexKey, index);
    RestartGame();
}

void GameSelector::RestartGame() {
    if (MinigameManager* manager = MinigameManager::Instance()) manager->RestartLevel();
}

void OpenSceneButton::Awake() {
    if (auto* button = GetComponent<platform::Button>())
        button->onClick().AddListener([this] { OpenThisScene(); });
}

void OpenSceneButton::OpenThisScene() {
    platform::SceneManager::LoadScene(kSceneName, platform::LoadSceneMode::Single);
}

}  // namespace hw::minigames
