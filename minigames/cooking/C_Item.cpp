/*
 * Gives an ingredient its look and passes a tap on to its game. A press plays the select feedback
 * and then calls CheckSelection, which decides where the item goes. SetVisual and MakeFreshModel
 * share _itemModels, whose index is the ItemType number.
 */
#include "minigames/cooking/C_Item.h"

#include "minigames/cooking/SimonSays.h"
#include "minigames/shell/MinigameFeedback.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TransformTweens.h"
#include "platform/engine/TweenManager.h"
#include "platform/engine/WeakRef.h"

namespace hw::minigames {

using core::HapticTypes;
using core::MinigameSounds;

void C_Item::OnDestroy() {
    // Reaches the pending DehighlightItem call, which HighlightItem targets at this item.
    platform::TweenManager::KillAll(this);
}

void C_Item::OnWorldPress() {
    if (!_interactable) return;
    SelectItem();
    if (_gameController) _gameController->CheckSelection(*this);
}

void C_Item::SelectItem() {
    if (_modelRoot) _modelRoot->Play("ItemSelectPlayer", 0);
    MinigameFeedback::Haptic(HapticTypes::LightImpact);
    MinigameFeedback::Sound(&MinigameSounds::Select2);
}

void C_Item::HighlightItem() {
    if (_highlighter) _highlighter->SetActive(true);
    MinigameFeedback::Sound(&MinigameSounds::Select1);
    if (_modelRoot) _modelRoot->Play("ItemSelectSequence", 0);
    platform::TweenManager::DelayedCall(0.75f, [this] { DehighlightItem(); })
        ->SetTarget(this)
        .SetLink(platform::WeakRef<C_Item>(this));
}

void C_Item::DehighlightItem() {
    if (_highlighter) _highlighter->SetActive(false);
}

void C_Item::SetVisual() {
    for (platform::GameObject* model : _itemModels)
        if (model) model->SetActive(false);
    // A negative type becomes a huge index here and fails the bound check, so no model is shown.
    auto index = static_cast<std::size_t>(_type);
    if (index < _itemModels.size() && _itemModels[index]) _itemModels[index]->SetActive(true);
}

void C_Item::Despawn() {
    platform::GameObject* obj = &gameObject();
    // The 0.25 s shrink ends well within the 0.5 s that NextStage waits before it sets the next
    // stage.
    platform::TransformTweens::Scale(transform(), platform::Vector3::Zero(), 0.25f)
        ->SetEase(platform::Ease::InBack, 1.0f)
        .OnComplete([obj] { obj->SetActive(false); });
}

void C_Item::SpawnSplash() {
    if (!_modelRoot) return;
    // The splash hangs beside the item's point, not under it, because AllignItems switches the
    // points off.
    platform::Transform* point = transform().parent();
    platform::Transform* grandparent = point ? point->parent() : nullptr;
    _splashVFX.Instantiate(_modelRoot->transform().position(), _modelRoot->transform().rotation(),
                           grandparent);
}

// Leaves _modelRoot alone: the caller assigns the returned Animator once the old model has landed.
// Returns null, with _itemModels unchanged, if the template makes nothing.
platform::Animator* C_Item::MakeFreshModel() {
    platform::GameObject* made = _modelTemplate.Instantiate(&transform());
    if (!made) return nullptr;
    made->transform().SetPosition(transform().position());
    made->transform().SetRotation(transform().rotation());
    // The old entries go before SetVisual runs, or it would switch off the model in flight.
    _itemModels.clear();
    platform::Transform& models = made->transform();
    for (int i = 0; i < models.childCount(); ++i) _itemModels.push_back(&models.GetChild(i)->gameObject());
    SetVisual();
    return made->GetComponent<platform::Animator>();
}

}  // namespace hw::minigames
