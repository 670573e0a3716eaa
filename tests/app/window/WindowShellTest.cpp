/*
 * Drives a WindowShell on SDL's dummy driver and checks what reaches Input, Application and the
 * painted DrawList. The fixture opens the shell and builds a canvas with a single button; a test
 * then queues mouse or key events and calls Frame, which lets the shell read them before the
 * game's loop ticks. Input is static state shared between tests, so the fixture resets it before
 * and after each one.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "app/window/WindowShell.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"

namespace hw::app {
namespace {

using namespace hw::platform;

// The window on SDL's dummy video driver: its events go through SDL's real queue and come out as the
// game's input.
class WindowShellTest : public ::testing::Test {
  protected:
    WindowShellTest() {
        // SDL reads these when its video and renderer start, so they must be set before Open; the
        // last argument replaces a value already in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_RENDER_DRIVER", "software", 1);
        Screen::Reset();
        Input::Reset();
        opened_ = shell_.Open(0.5f, error_);
        Canvas& canvas = UiFactory::CreateCanvas("Hud");
        RectTransform& go = UiFactory::CreateNode("Go", &canvas.transform());
        go.SetAnchoredPosition({0, -720});  // centred at 540,240
        // Around that centre the button covers x 330 to 750 and y 140 to 340, so the point 540,240
        // hits it and 100,1500 misses.
        go.SetSizeDelta({420, 200});
        go.gameObject().AddComponent<Image>();
        go.gameObject().AddComponent<Button>();
    }
    ~WindowShellTest() override { Input::Reset(); }
    // One frame: the window takes its events, then the game's frame runs with them.
    void Frame() {
        shell_.OnFrame();
        loop_.Tick();
    }
    static void PushKey(SDL_EventType type, SDL_Keycode key) {
        SDL_Event e;
        // Clears the fields the test does not name, since a local event starts out undefined.
        // SDL_PushEvent copies the event into the queue, so it may go out of scope afterwards.
        SDL_zero(e);
        e.type = type;
        e.key.keysym.sym = key;
        SDL_PushEvent(&e);
    }
    // Paints afresh on each call and compares the whole string of a text op, not a part of it.
    bool Shows(const std::string& text) {
        const DrawList& list = shell_.Paint();
        for (const DrawOp& op : list.ops())
            if (op.kind == DrawKind::Text && list.TextOf(op) == text) return true;
        return false;
    }

    FrameLoop loop_;
    WindowShell shell_{Looks{}};
    std::string error_;
    bool opened_ = false;
};

TEST_F(WindowShellTest, AMouseClickThroughTheEventQueueIsATapAtTheScreenPoint) {
    ASSERT_TRUE(opened_) << error_;
    EXPECT_STREQ("dummy", shell_.videoDriver());
    shell_.PushMouse(WindowShell::MouseAction::Down, {540, 240});
    Frame();
    ASSERT_EQ(1, Input::touchCount());
    EXPECT_EQ(TouchPhase::Began, Input::GetTouch(0).phase);
    EXPECT_EQ((Vector2{540, 240}), Input::GetTouch(0).position);
    shell_.PushMouse(WindowShell::MouseAction::Up, {540, 240});
    Frame();
    EXPECT_EQ(TouchPhase::Ended, Input::GetTouch(0).phase);
}

TEST_F(WindowShellTest, EscapeIsTheBackButtonAndClosingTheWindowQuits) {
    ASSERT_TRUE(opened_) << error_;
    PushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    PushKey(SDL_KEYUP, SDLK_ESCAPE);
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Application::IsQuitRequested());
    SDL_Event quit;
    SDL_zero(quit);
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    Frame();
    EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(WindowShellTest, F1NumbersTheButtonsAsUiDoesAndNamesWhatIsUnderTheCursor) {
    ASSERT_TRUE(opened_) << error_;
    EXPECT_FALSE(Shows("[1]"));
    shell_.PushMouse(WindowShell::MouseAction::Move, {540, 240});
    PushKey(SDL_KEYDOWN, SDLK_F1);
    Frame();
    EXPECT_TRUE(Shows("[1]"));
    EXPECT_TRUE(Shows("ui: Hud/Go"));
    shell_.PushMouse(WindowShell::MouseAction::Move, {100, 1500});
    Frame();
    EXPECT_TRUE(Shows("nothing"));
    // No key-up came between the two F1 presses: the key-down alone flips the numbering.
    PushKey(SDL_KEYDOWN, SDLK_F1);
    Frame();
    EXPECT_FALSE(Shows("[1]"));
}

}  // namespace
}  // namespace hw::app
