// The hearthwick front end: boots the platform and the game's scenes.
#include <cstdio>

#include "platform/runtime/Log.h"

int main(int argc, char** argv) {
    (void)argc;
    (void)argv;
    hw::platform::Log::Info("hearthwick: runtime booted");
    std::printf("hearthwick: no scene exists yet\n");
    return 0;
}
