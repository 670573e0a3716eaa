#pragma once

#include <typeinfo>
#include <vector>

#include "minigames/coloring/menu/MenuOverlay.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace hw::platform {
class Graphic;
class GraphicRaycaster;
}  // namespace hw::platform

namespace hw::minigames::coloring {

class TweenBase;

// A menu canvas: its overlays, the stack of those opened through it and the current one. One
// controller is active at a time; switching one on fades the other out through its tween. The back key
// goes to the top overlay.
class MenuController : public platform::Component {
  public:
    static MenuController* ActiveMenuController() { return active_; }

    // Authored.
    bool active = false;

    void Initialize();
    void SetCurrentOverlay(MenuOverlay* overlay) { currentOverlay_ = overlay; }
    void SetCurrentOverlay(int index);
    void OpenOverlay(MenuOverlay* overlay);
    void OpenOverlay(int index);
    // Closes the current overlay, takes it off the stack and opens the one below it (or the default one).
    virtual void GoBack(bool animate);
    void CloseOverlay(MenuOverlay* overlay, bool animate);
    void RemoveFromStack(MenuOverlay* overlay);
    virtual void SetActive(bool state);

    template <class T>
    T* GetOverlay() {
        Initialize();
        for (MenuOverlay* o : overlays_)
            if (auto* t = dynamic_cast<T*>(o)) return t;
        return AddOverlay<T>();
    }
    template <class T>
    std::vector<T*> GetOverlays() {
        Initialize();
        std::vector<T*> out;
        for (MenuOverlay* o : overlays_)
            if (auto* t = dynamic_cast<T*>(o)) out.push_back(t);
        return out;
    }
    // A copy of the repository's template for T, under this controller; none without one.
    template <class T>
    T* AddOverlay() {
        return dynamic_cast<T*>(AddOverlay(typeid(T)));
    }

    MenuOverlay* CurrentOverlay() const { return currentOverlay_; }
    const std::vector<MenuOverlay*>& OverlaysStack() const { return overlaysStack_; }
    const std::vector<MenuOverlay*>& Overlays() const { return overlays_; }
    // The overlay shown when nothing opened through the controller is left.
    void SetDefaultOverlay(MenuOverlay* overlay) { defaultOverlay_ = overlay; }

  protected:
    void Awake() override { Initialize(); }
    void Update() override;
    void OnEnable() override;
    void OnDestroy() override;

  private:
    MenuOverlay* AddOverlay(const std::type_info& type);
    void OnTweenProgress(float value);

    static inline MenuController* active_ = nullptr;
    TweenBase* tween_ = nullptr;
    platform::GraphicRaycaster* raycaster_ = nullptr;
    std::vector<MenuOverlay*> overlays_;
    std::vector<MenuOverlay*> overlaysStack_;
    MenuOverlay* currentOverlay_ = nullptr;
    MenuOverlay* defaultOverlay_ = nullptr;
    bool initialized_ = false;
};

// Scrolls the main texture of its object's graphic endlessly, `scrollSpeed` texture offsets a second.
class MainMenuBGScroller final : public platform::Component {
  public:
    // Authored.
    platform::Vector2 scrollSpeed;

  protected:
    void Awake() override;
    void Update() override;

  private:
    platform::Graphic* graphic_ = nullptr;
};

// The main menu's canvas; it sets the application's frame rate.
class MainMenuController final : public MenuController {
  protected:
    void Awake() override;
};

}  // namespace hw::minigames::coloring
