#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/runtime/Inject.h"
#include "ui/screens/BaseScreen.h"

namespace hw::ui {

// Keeps the screens of the scene and shows one at a time (in practice the game screen).
class ScreenManager : public platform::Component {
  public:
    using Callback = std::function<void()>;
    using Inject = platform::Deps<>;

    ~ScreenManager() override;

    // Set when the container injects the component.
    static ScreenManager* Instance() { return instance_; }
    void Construct();

    // Authored.
    std::vector<BaseScreen*> screens;

    BaseScreen* CurrentScreen() const { return currentScreen_; }

    // The first screen of exactly type T, or nullptr.
    template <class T>
    T* GetScreen() const {
        return static_cast<T*>(FindScreen(ViewTypeOf<T>()));
    }
    // Hides the current screen, then makes the T screen current and starts its show; the callback does
    // not wait for the show animation. Only the callback runs when T already is current.
    template <class T>
    void ShowScreen(bool hideCurrentImmediately = false, Callback callback = nullptr) {
        ShowScreen(FindScreen(ViewTypeOf<T>()), hideCurrentImmediately, std::move(callback));
    }
    void HideCurrentScreen(bool immediately = false, Callback callback = nullptr);

  private:
    BaseScreen* FindScreen(ViewType type) const;
    void ShowScreen(BaseScreen* screen, bool hideCurrentImmediately, Callback callback);

    static inline ScreenManager* instance_ = nullptr;
    BaseScreen* currentScreen_ = nullptr;
};

}  // namespace hw::ui
