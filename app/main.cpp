// The hearthwick front end: boots the platform and the game, then runs a script or a terminal session.
#include <iostream>

#include "app/FastAllocator.h"
#include "app/FrontEnd.h"

int main(int argc, char** argv) {
    hw::app::TuneAllocator();
    hw::app::Options options;
    if (auto exitCode = hw::app::ParseCommandLine(argc, argv, options)) return *exitCode;
    hw::app::FrontEnd::InstallStopSignals();

    hw::app::FrontEnd frontEnd(options, std::cout, std::cerr);
    std::string error;
    if (!frontEnd.Boot(error)) {
        std::cerr << "error: " << error << "\n";
        return 1;
    }
    return frontEnd.Run();
}
