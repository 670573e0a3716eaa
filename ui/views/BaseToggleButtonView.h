#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/ReactiveProperty.h"
#include "platform/runtime/Subscription.h"
#include "platform/ui/Button.h"

namespace hw::ui {

// An on/off switch drawn by a subclass: a click flips IsActive, and every value plays the subclass's
// effect (the first at once, later ones animated).
class BaseToggleButtonView : public platform::Component {
  public:
    ~BaseToggleButtonView() override;

    // Authored.
    platform::Button* button = nullptr;

    // Starts a fresh IsActive at that value and shows it without animation.
    void Initialize(bool isInitActive);
    // Null until Initialize.
    platform::ReactiveProperty<bool>* IsActive() const { return isActive_.get(); }

  protected:
    void Awake() override;
    void OnDestroy() override;

    virtual void PlayEffect(bool /*isOn*/, bool /*immediately*/) {}

  private:
    void OnClick();
    void StopListening();

    std::unique_ptr<platform::ReactiveProperty<bool>> isActive_;
    platform::Subscription effects_;
    platform::WeakRef<platform::Button> listened_;
    platform::UiEvent<>::ListenerId clickListener_ = 0;
};

}  // namespace hw::ui
