#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/EngineEvent.h"
#include "platform/ui/UiEvent.h"
#include "ui/input/TouchControllerSettings.h"

namespace hw::platform {
class Button;
class Text;
}  // namespace hw::platform

namespace hw::ui {

class TouchController;

// A small demo of the touch controller: it writes each event it hears into a label, and its button
// empties the label. Nothing in the game's scenes uses it.
class ExampleTouchController : public platform::Component {
  public:
    ExampleTouchController();
    ~ExampleTouchController() override;

    // Authored.
    TouchControllerSettings settings;
    platform::Text* label = nullptr;
    platform::Button* resetButton = nullptr;

  protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void Append(const char* text);

    std::unique_ptr<TouchController> touchController_;
    platform::EngineEvent<>::Id click_ = 0, hold_ = 0;
    platform::EngineEvent<bool>::Id swipe_ = 0, zoom_ = 0;
    platform::UiEvent<>::ListenerId reset_ = 0;
};

}  // namespace hw::ui
