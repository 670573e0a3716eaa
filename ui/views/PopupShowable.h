#pragma once

#include <memory>
#include <vector>

#include "ui/views/PopupSettings.h"
#include "ui/views/Showable.h"

namespace hw::platform {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace hw::platform

namespace hw::ui {

// The popup animator: fades the popup in while its body slides and scales into place, then pops in the
// listed items one after another and the close icon; the show callback comes when the fade ends, while
// items and icon may still move. Hiding punches the close icon and fades out.
class PopupShowable : public Showable {
  public:
    // Authored; viewRoot and closeButtonIcon may be empty.
    platform::CanvasGroup* canvasGroup = nullptr;
    platform::Image* closeButtonIcon = nullptr;
    platform::RectTransform* viewRoot = nullptr;
    std::shared_ptr<const PopupSettings> popupSetting = std::make_shared<PopupSettings>();
    std::vector<platform::RectTransform*> showableObjects;
    // The popup shows its close icon itself (the show animation leaves it alone).
    bool isCloseButtonShownManually = false;
    float showDelay = 0;

    void Show(bool immediately, Callback callback) override;
    void Hide(bool immediately, Callback callback) override;

    void SetCloseButtonActivity(bool isActive);
    void ShowCloseButton();
    void HideCloseButton();

    // Fills the references from the popup's own tree: its canvas group (added when missing), the image
    // of the child "CloseIcon" and the rect of the child "Canvas".
    void Reset();
};

}  // namespace hw::ui
