// The front end's command line: any line is refused with a message or taken apart into a command whose
// arguments are in range, never a crash; the window's commands too.
#include <cmath>
#include <cstdlib>
#include <string>

#include "app/Command.h"
#include "fuzz/FuzzSupport.h"
#include "platform/engine/Screen.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    hw::fuzz::QuietLog();
    hw::app::Command command;
    std::string error;
    const auto isExtra = [](std::string_view name) { return hw::app::IsWindowCommand(name); };
    if (!hw::app::ParseCommand(hw::fuzz::AsText(data, size), command, error, isExtra)) return 0;
    // What parses stays within the bounds the front end relies on.
    if (!(command.seconds >= 0 && command.seconds <= hw::app::Command::kMaxWaitSeconds)) std::abort();
    if (command.number < 0 || command.number > hw::app::Command::kMaxNumber) std::abort();
    for (const hw::app::WorldPlace* place : {&command.from, &command.to})
        if (place->isPoint && !(std::isfinite(place->x) && std::isfinite(place->y))) std::abort();
    (void)command.ActsOnGame();
    // The window's commands go through their own checks: a point they take is finite and on the screen.
    if (command.kind == hw::app::CommandKind::Extra) {
        hw::app::WindowCommand window;
        if (hw::app::ParseWindowCommand(command.target, command.text, window, error) &&
            window.place.isPoint &&
            !(window.place.x >= 0 && window.place.y >= 0 &&
              window.place.x < static_cast<float>(hw::platform::Screen::width()) &&
              window.place.y < static_cast<float>(hw::platform::Screen::height())))
            std::abort();
    }
    return 0;
}
