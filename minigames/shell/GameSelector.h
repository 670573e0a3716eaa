#pragma once

#include <vector>

#include "platform/engine/Component.h"

namespace hw::minigames {

// Shows the game "MinigmaeIndex" chooses (a stored index out of the list's range shows the first one,
// with a log line). The other games' roots stay inactive.
class GameSelector final : public platform::Component {
  public:
    static constexpr const char* kIndexKey = "MinigmaeIndex";

    // Authored.
    std::vector<platform::GameObject*> _minigames;

    // Stores the index and starts the scene over on that game.
    void SetGameIndex(int index);
    void RestartGame();
    int ShownIndex() const { return shown_; }

  protected:
    void Awake() override;

  private:
    int shown_ = -1;
};

// Enters the mini-game scene: loads "MiniGameScene" at once, in single mode, not through the loading
// scene. Its button's click calls it.
class OpenSceneButton final : public platform::Component {
  public:
    static constexpr const char* kSceneName = "MiniGameScene";
    void OpenThisScene();

  protected:
    void Awake() override;
};

}  // namespace hw::minigames
