// The hearthwick front end: boots the platform and the game, then runs a script or a terminal session.
#include <csignal>
#include <iostream>

#include "app/FrontEnd.h"

int main(int argc, char** argv) {
    hw::app::Options options;
    std::string error;
    if (!hw::app::ParseOptions(argc, argv, options, error)) {
        std::cerr << "error: " << error << "\n" << hw::app::UsageText();
        return 2;
    }
    if (options.help) {
        std::cout << hw::app::UsageText();
        return 0;
    }
    struct sigaction action {};
    action.sa_handler = hw::app::FrontEnd::RequestStop;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);

    hw::app::FrontEnd frontEnd(options, std::cout, std::cerr);
    if (!frontEnd.Boot(error)) {
        std::cerr << "error: " << error << "\n";
        return 1;
    }
    return frontEnd.Run();
}
