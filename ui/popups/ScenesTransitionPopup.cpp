/*
 * Builds the transition cover in code: a stretched node with an image, the popup component and a
 * canvas group fade, which is then added to the manager's popup list.
 */
#include "ui/popups/ScenesTransitionPopup.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiFactory.h"
#include "ui/popups/PopupManager.h"
#include "ui/views/CanvasGroupShowable.h"

namespace hw::ui {

ScenesTransitionPopup& BuildScenesTransitionPopup(PopupManager& manager) {
    platform::RectTransform& root =
        platform::UiFactory::CreateNode("ScenesTransitionPopup", &manager.transform());
    platform::UiFactory::Stretch(root);
    platform::GameObject& obj = root.gameObject();
    // Deactivated before any component is added, so the cover starts out hidden and stays so until
    // it is shown.
    obj.SetActive(false);
    obj.AddComponent<platform::Image>().SetSprite("popups/scene_transition");
    auto& popup = obj.AddComponent<ScenesTransitionPopup>();
    auto& group = obj.AddComponent<platform::CanvasGroup>();
    auto& showable = obj.AddComponent<CanvasGroupShowable>();
    showable.canvasGroup = &group;
    showable.showDuration = 0.3f;
    showable.hideDuration = 0.3f;
    popup.showable = &showable;
    manager.popups.push_back(&popup);
    return popup;
}

}  // namespace hw::ui
