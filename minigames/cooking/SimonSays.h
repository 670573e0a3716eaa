#pragma once

#include <vector>

#include "minigames/cooking/CookingLevels.h"
#include "minigames/shell/WorldPointer.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ease.h"
#include "platform/engine/Math.h"
#include "platform/engine/Template.h"

namespace hw::platform {
class Animator;
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace hw::platform

namespace hw::minigames {

class C_Item;
class MinigameManager;

// The cooking memory game: a stage highlights ingredients one after another and the player taps them
// in the same order; each right one flies into the pot, a wrong one bounces off it and the stage starts
// over. The last stage's last piece in the pot wins the level ("C_G01_level" goes up by one); the
// manager's countdown loses it. A click on the table outside the ingredients shows the warning.
class SimonSays final : public platform::Component, public IWorldClickHandler {
  public:
    static constexpr const char* kLevelKey = "C_G01_level";

    // Authored.
    std::vector<CookingLevelData> _levels;
    platform::Transform* _potTransform = nullptr;
    std::vector<platform::GameObject*> _itemPoints;
    float _itemSpacing = 1.1f;
    float _hitSpeed = 1;               // highlights a second during a replay
    platform::Template _itemTemplate;  // a C_Item
    platform::Animator* _saucepanAnim = nullptr;
    platform::RectTransform* _stageTitle = nullptr;
    platform::Text* _stageText = nullptr;
    float _flyTime = 0.6f;
    float _arcHeight = 1.2f;
    platform::Ease _flyEase = platform::Ease::OutQuad;
    float _easeValue = 1.70158f;
    platform::GameObject* _winVFX = nullptr;
    std::vector<platform::GameObject*> _separators;  // entry k shown for a level of k + 2 stages

    void CheckSelection(C_Item& item);
    void ShowSequence();
    void UnpauseAction() { ShowSequence(); }
    void Win();
    void Lose() {}
    void OnWorldClick() override;

    int Level() const { return C_G01_level_; }
    int StageIndex() const { return _stageIndex; }
    int SequenceIndex() const { return _sequenceIndex; }
    int PiecesInSoup() const { return _piecesInSoup; }
    const std::vector<ItemType>& CurrentSequence() const { return _currentSequence; }
    const std::vector<C_Item*>& CurrentStageItems() const { return _currentStageItems; }
    float FinishedAmount() const { return _finishedAmount; }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void SetStage();
    void AllignItems();
    void RollStageTitle();
    void NextStage();
    void Progress(float value);
    void FlyCorrect(C_Item& item);
    void FlyWrong(C_Item& item);

    CookingLevelData _thisLevel;
    int C_G01_level_ = 0;
    int _stageIndex = 0;
    int _itemsInGroup = 0;
    MinigameManager* _minigameManager = nullptr;
    std::vector<ItemType> _currentSequence;
    int _sequenceIndex = 0;
    std::vector<C_Item*> _currentStageItems;
    int _piecesInSoup = 0;
    float _singleSegment = 0;
    float _finishedAmount = 0;
};

}  // namespace hw::minigames
