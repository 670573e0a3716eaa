#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/EngineEvent.h"
#include "platform/engine/Math.h"
#include "platform/runtime/Disposable.h"

namespace hw::platform {
class Text;
}

namespace hw::ui {

// Fits a label's width to its text (up to a limit) a frame after the text changes.
class TextSizeUpdater : public platform::Component {
  public:
    TextSizeUpdater();
    ~TextSizeUpdater() override;

    // Authored.
    platform::Vector2 maxSize;
    platform::Text* text = nullptr;  // the label on this object unless set otherwise

    bool IsResizePending() const { return !pending_.IsDisposed(); }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void OnTextChanged(platform::Text& label);
    void Resize();
    void StopListening();

    std::string lastText_;
    platform::Disposable pending_;
    platform::EngineEvent<platform::Text&>::Id listener_ = 0;
};

}  // namespace hw::ui
