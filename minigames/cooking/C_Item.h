#pragma once

#include <vector>

#include "minigames/cooking/ItemType.h"
#include "minigames/shell/WorldPointer.h"
#include "platform/engine/Component.h"
#include "platform/engine/Template.h"

namespace hw::platform {
class Animator;
class GameObject;
class Transform;
}  // namespace hw::platform

namespace hw::minigames {

class SimonSays;

// One ingredient in front of the pot: its model (one of thirty, by type), its highlight, and a press
// on its collider that goes to the game while it may be tapped.
class C_Item final : public platform::Component, public IWorldPressHandler {
  public:
    // Authored.
    ItemType _type = ItemType::Tomato;
    std::vector<platform::GameObject*> _itemModels;  // by ItemType
    platform::GameObject* _highlighter = nullptr;
    platform::Animator* _modelRoot = nullptr;
    platform::Template _modelTemplate;  // a fresh model root (an Animator with the thirty models)
    platform::Template _splashVFX;
    SimonSays* _gameController = nullptr;
    bool _interactable = false;

    void OnWorldPress() override;
    void SelectItem();
    void HighlightItem();
    void DehighlightItem();
    void SetVisual();
    void Despawn();
    void SpawnSplash();
    // A new model root in the old one's place, showing this item's model (the old one goes on flying).
    platform::Animator* MakeFreshModel();

  protected:
    void OnDestroy() override;
};

}  // namespace hw::minigames
