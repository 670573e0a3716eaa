#include "app/window/FramePainter.h"

#include "app/window/DebugOverlay.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Screen.h"

namespace hw::app {

using platform::Camera;
using platform::Screen;

const platform::DrawList& FramePainter::Build(const DebugOverlay* overlay) {
    // With no camera (the loading screen) the screen behind the canvases is black.
    const Camera* camera = Camera::main();
    list_.Clear({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())},
                camera ? camera->backgroundColor() : platform::Color::Black());
    if (projector_.Begin()) {
        farm_.Add(list_, projector_);
        house_.Add(list_, projector_);
        minigames_.Add(list_, projector_);
    }
    ui_.Build(list_);
    if (overlay) overlay->Add(list_);
    return list_;
}

}  // namespace hw::app
