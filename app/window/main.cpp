// hearthwick-window: the game in a window at phone aspect, with the same options, commands and script
// mode as the terminal game.
#include <iostream>

#include "app/FastAllocator.h"
#include "app/FrontEnd.h"
#include "app/window/WindowCommands.h"
#include "app/window/WindowShell.h"
#include "platform/engine/ContentPaths.h"
#include "platform/render/Looks.h"

int main(int argc, char** argv) {
    hw::app::TuneAllocator();
    hw::app::Options options;
    if (auto exitCode = hw::app::ParseCommandLine(
            argc, argv, options, "hearthwick-window takes the options of the terminal game:\n"))
        return *exitCode;
    hw::app::FrontEnd::InstallStopSignals();

    std::string error;
    hw::platform::Looks looks;
    if (!looks.Load(hw::platform::ContentPaths::Resolve("looks/placeholders.json"), error))
        std::cerr << "warning: the look table was not read (" << error << "); the built-in looks are used\n";

    // The window first: without a display there is nothing to boot the game for.
    hw::app::WindowShell shell(std::move(looks));
    if (!shell.Open(0.5f, error)) {
        std::cerr << "hearthwick-window: " << error << "\n";
        return 2;
    }
    // The first frame says what is loading, before the game boots.
    shell.ShowNow();
    hw::app::FrontEnd frontEnd(options, std::cout, std::cerr);
    frontEnd.SetFrameHook([&shell] { shell.OnFrame(); });
    hw::app::AddWindowCommands(frontEnd, shell);
    if (!frontEnd.Boot(error)) {
        std::cerr << "error: " << error << "\n";
        return 1;
    }
    return frontEnd.Run();
}
