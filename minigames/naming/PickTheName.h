#pragma once

#include <memory>
#include <vector>

#include "minigames/naming/PickTheNameSO.h"
#include "platform/engine/Component.h"
#include "platform/engine/Template.h"

namespace hw::platform {
class CanvasGroup;
class GameObject;
class RectTransform;
class Text;
}  // namespace hw::platform

namespace hw::minigames {

class MinigameManager;
class NR_ImageButton;
class NR_TextButton;

// The picture-naming game: pick a name, then the picture it belongs to; a right name flies into one of
// the picture's slots, and a picture is complete when all its slots are filled. Completing the goal's
// pictures before the countdown runs out wins ("NR_G01_level" goes up by one). Decoy names and pictures
// match nothing; locked buttons open as pictures complete; an idle hint fades in after a while.
class PickTheName final : public platform::Component {
  public:
    static constexpr const char* kLevelKey = "NR_G01_level";

    // Authored.
    std::vector<PickTheNameLevelData> _levels;
    std::vector<std::shared_ptr<const PickTheNameSO>> _gameData;
    platform::GameObject* _imageGroup = nullptr;  // anchor points and picture buttons (a CustomLayout)
    platform::RectTransform* _imageGroupSize = nullptr;
    platform::RectTransform* _imageSliderParent = nullptr;
    platform::RectTransform* _imageAnchorParent = nullptr;
    platform::GameObject* _nameGroup = nullptr;  // anchor points and name buttons (a CustomLayout)
    platform::RectTransform* _nameGroupSize = nullptr;
    platform::RectTransform* _nameSliderParent = nullptr;
    platform::GameObject* _offscreenImages = nullptr;
    platform::GameObject* _namesReparent = nullptr;
    platform::Template _imageButton, _nameButton;
    platform::Text* _imageCounter = nullptr;
    platform::Text* _nameCounter = nullptr;
    int _secondsTillHint = 8;
    platform::CanvasGroup* _idleHint = nullptr;   // shown when a name is picked and nothing happens
    platform::CanvasGroup* _idleHint2 = nullptr;  // shown when nothing is picked and nothing happens

    void SelectName(NR_TextButton& name);
    void SelectImage(NR_ImageButton& picture);
    void ClearSelection();
    void AllignImages();
    void AllignNames();
    void ProgressLocks();
    void RemoveComplete(NR_TextButton& name, NR_ImageButton& picture);
    void Win();

    int Level() const { return NR_G01_level_; }
    const std::vector<NR_TextButton*>& NameList() const { return _nameList; }
    const std::vector<NR_ImageButton*>& ImageList() const { return _imageList; }
    NR_TextButton* SelectedName() const { return _selectedName; }
    int CurrentScore() const { return _currentScore; }
    int GoalScore() const { return _goalScore; }
    float IdleTime() const { return _idleTime; }

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    std::vector<std::string> TakeNames(const PickTheNameSO& picture) const;
    NR_ImageButton* MakePicture(const PickTheNameSO& picture, const std::vector<std::string>& names,
                                int number);
    NR_TextButton* MakeName(const std::string& name, int number);
    int DrawUnlock() const;
    void ConnectAnswer(NR_TextButton& name, NR_ImageButton& picture);
    void UpdateCounters();
    void ReparentNamesBack();
    void Progress(float value);

    PickTheNameLevelData _thisLevelInfo;
    int NR_G01_level_ = 0;
    std::vector<std::shared_ptr<const PickTheNameSO>> _thisLevelData, _twoNameList;
    NR_TextButton* _selectedName = nullptr;
    NR_ImageButton* _selectedImage = nullptr;
    NR_TextButton* _completedName = nullptr;
    NR_ImageButton* _completedImage = nullptr;
    std::vector<NR_TextButton*> _nameList;
    std::vector<NR_ImageButton*> _imageList;
    std::vector<platform::GameObject*> _imagePoints, _namePoints;
    float _idleTime = 0;
    int _currentScore = 0, _goalScore = 0, _imageListInitCount = 0;
    MinigameManager* _minigameManager = nullptr;
};

}  // namespace hw::minigames
