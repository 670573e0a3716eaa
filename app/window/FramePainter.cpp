/*
 * Refills one reused draw list on each Build: clear, world passes, canvases, a splash if nothing
 * was drawn, then the overlay. Later entries are drawn over earlier ones, so the call order is the
 * layering.
 */
#include "app/window/FramePainter.h"

#include "app/window/DebugOverlay.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Screen.h"
#include "platform/render/Looks.h"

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
    // Tested before the overlay adds its own entries, which would make the list non-empty and
    // suppress the splash.
    if (list_.ops().empty()) AddSplash();
    if (overlay) overlay->Add(list_);
    // This is the member itself, so the next Build overwrites what the caller holds.
    return list_;
}

void FramePainter::AddSplash() {
    const float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    list_.AddRect({0, 0, w, h}, looks_.SpriteColor("loading/backdrop"), platform::DrawSource::None, nullptr);
    // Where the loading screen puts its title and its line.
    list_.AddText({w / 2 - 450, h / 2 + 190, 900, 140}, "Hearthwick", 96, platform::Color::White(),
                  platform::DrawSource::None, nullptr);
    list_.AddText({w / 2 - 300, h / 2 + 80, 600, 80}, "Loading...", 36, platform::Color::White(),
                  platform::DrawSource::None, nullptr);
}

}  // namespace hw::app
