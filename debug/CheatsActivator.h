#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/ui/UiEvent.h"

namespace hw::platform {
class Button;
class GameObject;
}  // namespace hw::platform

namespace hw::debug {

// The hidden opener: more than maxTapsOnFirst taps on firstTap, then more than maxTapsOnSecond on
// secondTap, activate the panel object. A tap on firstTap starts the second count again; clearTaps starts
// both again.
class CheatsActivator final : public platform::Component {
  public:
    // Authored.
    platform::Button* firstTap = nullptr;
    platform::Button* secondTap = nullptr;
    platform::Button* clearTaps = nullptr;
    std::int32_t maxTapsOnFirst = 3;
    std::int32_t maxTapsOnSecond = 2;
    // The object that carries the panel (CheatsController); hidden until opened.
    platform::GameObject* cheatsMenu = nullptr;

    void ClearTaps();
    std::int32_t TapsOnFirst() const { return tapsOnFirst_; }
    std::int32_t TapsOnSecond() const { return tapsOnSecond_; }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void OnFirstTap();
    void OnSecondTap();
    void Check();

    std::int32_t tapsOnFirst_ = 0;
    std::int32_t tapsOnSecond_ = 0;
    platform::UiEvent<>::ListenerId firstListener_ = 0, secondListener_ = 0, clearListener_ = 0;
};

}  // namespace hw::debug
