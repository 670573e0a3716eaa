#pragma once

#include "platform/engine/Component.h"

namespace hw::platform {

// Fades and gates a subtree: alpha multiplies down the tree, interactable and blocksRaycasts combine
// with the groups above unless ignoreParentGroups stops the chain here.
class CanvasGroup : public Component {
  public:
    float alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on);
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool on);

    struct State {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    // The combined effect of the enabled groups on obj and above it.
    static State Combined(const GameObject& obj);
    // One more level of the tree: the state below obj given the state above it.
    static State Apply(const GameObject& obj, State above);

  private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace hw::platform
