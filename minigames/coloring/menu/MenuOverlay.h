#pragma once

#include <vector>

#include "platform/engine/Component.h"

namespace hw::platform {
class CanvasGroup;
class RectTransform;
}  // namespace hw::platform

namespace hw::minigames::coloring {

class MenuController;
class MenuWidget;
class TweenBase;

// A panel of a menu canvas, shown and hidden through its tween and canvas group; its widgets refresh
// when it opens.
class MenuOverlay : public platform::Component {
  public:
    // Authored.
    bool closePreviousWhenOpened = true;
    bool isDefault = false;

    virtual bool IsCurrent() const;
    virtual void Open();
    virtual void Close(bool animate);
    virtual void BlockInput();
    virtual void OnBack();
    void CloseSelf(bool animate);
    void UpdateWidgets();
    // Its canvas group's interactable flag, or without one whether it is active in the scene.
    bool Interactable() const;

    bool ClosePreviousWhenOpened() const { return closePreviousWhenOpened; }
    MenuController* GetMenuController() const { return menuController_; }
    bool IsOpened() const { return isOpened_; }
    platform::RectTransform* Rect() const { return rect_; }
    const std::vector<MenuWidget*>& Widgets() const { return widgets_; }

  protected:
    void Awake() override;
    void Start() override;

    MenuController* menuController_ = nullptr;
    platform::CanvasGroup* canvasGroup_ = nullptr;
    TweenBase* tween_ = nullptr;

  private:
    std::vector<MenuWidget*> widgets_;
    platform::RectTransform* rect_ = nullptr;
    bool isOpened_ = false;
};

// A part of an overlay that refreshes when the overlay opens.
class MenuWidget : public platform::Component {
  public:
    MenuOverlay* GetMenuOverlay() const { return menuOverlay_; }
    virtual void UpdateWidget() {}

  protected:
    void Awake() override;

    MenuOverlay* menuOverlay_ = nullptr;
};

}  // namespace hw::minigames::coloring
