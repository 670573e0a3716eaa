/*
 * Joins SDL's window to the game in both directions. Open creates the parts in the order they
 * depend on each other, and must succeed before anything is painted, read back or pushed. On each
 * frame the waiting SDL events become game input; then, if enough real time has passed, the
 * painter builds a draw list, the raster draws it into the back buffer and the result is
 * presented. PushMouse feeds the same event queue, so scripted and real mouse input share one
 * path. Events and drawing have separate mappings because window coordinates and renderer pixels
 * can differ.
 */
#include "app/window/WindowShell.h"

#include <cstdlib>
#include <cstring>

#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"

namespace hw::app {

using platform::Vector2;

namespace {

// Script mode runs frames far faster than real time: painting every one would only slow it. A frame of
// the real-time loop comes every 16.7 ms, a little early or late, and every one is painted.
constexpr auto kShortestPaintInterval = std::chrono::milliseconds(12);

const char* kHowToRun =
    "no display to open the window on.\n"
    "  Run it on a virtual display:  xvfb-run -a scripts/play --window\n"
    "  or play in this terminal:     scripts/play\n"
    "  (SDL_VIDEODRIVER=dummy runs it with no picture on screen, for tests and screenshots.)";

}  // namespace

// The raster was built on the renderer and the renderer on the window, so they go in reverse, with
// SDL itself last. Left to its member destructor, the raster would outlive the renderer it uses.
// The null checks let this run after an Open that stopped halfway.
WindowShell::~WindowShell() {
    raster_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (sdlStarted_) SDL_Quit();
}

bool WindowShell::Open(float scale, std::string& error) {
    // Asked for nothing, SDL falls back to an off-screen driver without a word: say how to run instead.
    const char* requested = std::getenv("SDL_VIDEODRIVER");
    // A variable that is set but empty counts as not set, here and in the helper below.
    bool explicitDriver = requested && *requested;
    auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    if (!explicitDriver && !set("DISPLAY") && !set("WAYLAND_DISPLAY")) {
        error = kHowToRun;
        return false;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = explicitDriver
                    ? std::string("the video driver '") + requested + "' did not start: " + SDL_GetError()
                    : std::string(kHowToRun);
        return false;
    }
    // Noted at once, so that the destructor shuts SDL down even when a later step of Open fails.
    sdlStarted_ = true;
    const char* driver = SDL_GetCurrentVideoDriver();
    // Checked again after the start: a display variable can be set while no display answers, and
    // SDL may then have settled on a driver without a picture.
    if (!explicitDriver && driver &&
        (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
        error = kHowToRun;
        return false;
    }
    Vector2 screen{static_cast<float>(platform::Screen::width()),
                   static_cast<float>(platform::Screen::height())};
    // A 1080x1920 screen at scale 0.5 gives a window of 540x960.
    inputMapping_ = {screen, scale};
    window_ = SDL_CreateWindow("Hearthwick", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               inputMapping_.windowWidth(), inputMapping_.windowHeight(), 0);
    if (!window_) {
        error = std::string("cannot open the window: ") + SDL_GetError();
        return false;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (!renderer_) {
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        return false;
    }
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    // The drawing scale comes from the renderer's real width: 1080 output pixels for a 1080 wide
    // screen give 1.0, even if events still arrive at 0.5. With no width reported, the requested
    // scale is used.
    outputMapping_ = {screen, w > 0 ? static_cast<float>(w) / screen.x : scale};
    raster_ = std::make_unique<SdlRaster>(renderer_, looks_);
    if (!raster_->ok()) {
        error = raster_->error();
        return false;
    }
    painter_ = std::make_unique<FramePainter>(looks_);
    finger_ = std::make_unique<MouseFinger>(inputMapping_);
    return true;
}

void WindowShell::TakeEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                platform::Application::Quit();
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT)
                    finger_->Press({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT)
                    finger_->Release({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
                break;
            case SDL_MOUSEMOTION:
                finger_->Move({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)});
                break;
            case SDL_MOUSEWHEEL: {
                int x = 0, y = 0;
                // The wheel event is read only for its distance, so the place of the pinch is
                // asked from SDL separately.
                SDL_GetMouseState(&x, &y);
                finger_->Wheel({static_cast<float>(x), static_cast<float>(y)}, e.wheel.y);
                break;
            }
            case SDL_KEYDOWN:
                // A held key sends repeated key-downs; without this, holding F1 would flip the
                // overlay over and over.
                if (e.key.repeat) break;
                if (e.key.keysym.sym == SDLK_ESCAPE) platform::Input::PressKey(platform::KeyCode::Escape);
                if (e.key.keysym.sym == SDLK_F1) overlay_.Toggle();
                break;
            case SDL_KEYUP:
                if (e.key.keysym.sym == SDLK_ESCAPE) platform::Input::ReleaseKey(platform::KeyCode::Escape);
                break;
            default:
                break;
        }
    }
    // Both happen once a call, after the whole queue is drained, however many events came in.
    overlay_.SetCursor(finger_->cursor());
    finger_->Step();
}

void WindowShell::OnFrame() {
    if (!renderer_) return;
    // Comes before the time check below, so input is taken even on frames that are not painted.
    TakeEvents();
    // A house scene's first frame with the HUD up: the camera frames the house between the HUD's rows.
    if (framing_.Due()) framing_.Frame(painter_->Build());
    auto now = std::chrono::steady_clock::now();
    // A frame 14 ms after the last painted one is painted; one 5 ms after it is skipped and leaves
    // lastShown_ alone, so the wait is not started over.
    if (now - lastShown_ < kShortestPaintInterval) return;
    lastShown_ = now;
    Paint();
    SDL_RenderPresent(renderer_);
}

// Takes no events and ignores the interval, nor does it set lastShown_, so it does not delay the
// next painted frame.
void WindowShell::ShowNow() {
    Paint();
    SDL_RenderPresent(renderer_);
}

// The list is the one the painter handed out, not a copy: use it before painting again. A null
// overlay leaves the debug drawing out.
const platform::DrawList& WindowShell::Paint() {
    const platform::DrawList& list = painter_->Build(overlay_.on() ? &overlay_ : nullptr);
    raster_->Draw(list, outputMapping_);
    return list;
}

std::vector<platform::Overlap> WindowShell::Overlaps() {
    const platform::DrawList& list = Paint();
    // The ink of a text is measured with the same mapping it was just drawn with, so the overlaps
    // match the painted frame.
    return platform::FindOverlaps(list, [this, &list](const platform::DrawOp& op) {
        return raster_->TextInk(list, op, outputMapping_);
    });
}

bool WindowShell::ReadPicture(PngImage& out, std::string& error) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    out.width = w;
    out.height = h;
    out.rgba.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 0);
    // RGBA32 means the bytes lie as red, green, blue, alpha on any machine, and a pitch of w * 4
    // leaves no gaps between rows; a 540x960 picture takes 2073600 bytes.
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), w * 4) != 0) {
        error = std::string("cannot read the window's pixels: ") + SDL_GetError();
        return false;
    }
    return true;
}

// The event has no effect until the next TakeEvents. Fractions of a window pixel are dropped: at
// scale 0.5 screen x 541 becomes 270.5 and is sent as 270.
void WindowShell::PushMouse(MouseAction action, Vector2 screen) {
    Vector2 at = inputMapping_.ToWindow(screen);
    SDL_Event e;
    // The event is a union, and the fields not set below must not carry leftovers from the stack.
    SDL_zero(e);
    Sint32 x = static_cast<Sint32>(at.x), y = static_cast<Sint32>(at.y);
    if (action == MouseAction::Move) {
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = SDL_GetWindowID(window_);
        e.motion.x = x;
        e.motion.y = y;
        // A real motion event tells which buttons are held, so a move during a press is marked as
        // a drag.
        e.motion.state = finger_->down() ? SDL_BUTTON_LMASK : 0;
    } else {
        e.type = action == MouseAction::Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.windowID = SDL_GetWindowID(window_);
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = action == MouseAction::Down ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = x;
        e.button.y = y;
    }
    SDL_PushEvent(&e);
}

}  // namespace hw::app
