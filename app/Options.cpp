/*
 * Turns the command line into Options and, for a program's main, into a decision to go on or exit.
 * ParseOptions walks the arguments once and stops at the first error; ParseCommandLine prints the
 * outcome, errors to stderr with exit code 2 and help to stdout with 0.
 */
#include "app/Options.h"

#include <charconv>
#include <iostream>
#include <string_view>

namespace hw::app {

const char* UsageText() {
    return "usage: hearthwick [--data DIR] [--script FILE|-] [--now ISO8601] [--seed N] [--link URL] "
           "[--import FILE] [--debug]\n"
           "  --data DIR     data folder (default $XDG_DATA_HOME/hearthwick or ~/.local/share/hearthwick)\n"
           "  --script FILE  run commands from FILE ('-' for stdin) on a virtual clock, then exit\n"
           "  --now ISO8601  the UTC clock's start in script mode\n"
           "  --seed N       seed of the random generator\n"
           "  --link URL     the deep link the game is launched with\n"
           "  --import FILE  write a snapshot {\"entries\":[{\"key\",\"value\",\"type\"}]} into the store "
           "first (repeatable: in order)\n"
           "  --debug        the developer panel in the house (always there in a debug build)\n";
}

bool ParseOptions(int argc, char** argv, Options& out, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on, so an error in a later option still wins: "--help --bogus" ends
            // with the error and code 2.
            out.help = true;
            continue;
        }
        if (arg == "--debug") {
            out.debug = true;
            continue;
        }
        std::string* target = nullptr;
        std::string seedText;
        bool isSeed = false;
        if (arg == "--data")
            target = &out.dataDir;
        else if (arg == "--script")
            target = &out.script;
        else if (arg == "--now")
            target = &out.now;
        else if (arg == "--link")
            target = &out.link;
        else if (arg == "--import")
            target = &out.importFiles.emplace_back();
        else if (arg == "--seed") {
            target = &seedText;
            isSeed = true;
        } else {
            error = "unknown option '" + std::string(arg) + "'";
            return false;
        }
        // The next argument is taken as the value whatever it looks like, which lets "--script -"
        // through.
        if (i + 1 >= argc) {
            error = "option " + std::string(arg) + " needs a value";
            return false;
        }
        *target = argv[++i];
        if (isSeed) {
            std::uint64_t seed = 0;
            auto r = std::from_chars(seedText.data(), seedText.data() + seedText.size(), seed);
            // from_chars stops at the first character that does not fit, so the end is checked
            // too: "12x" stops at "x" and is refused, as are "-1", an empty text and a number
            // beyond 64 bits.
            if (r.ec != std::errc() || r.ptr != seedText.data() + seedText.size()) {
                error = "--seed takes a whole number, not '" + seedText + "'";
                return false;
            }
            // Set only when the option is given, so seed 0 differs from no seed.
            out.seed = seed;
        }
    }
    return true;
}

std::optional<int> ParseCommandLine(int argc, char** argv, Options& out, const char* helpIntro) {
    std::string error;
    if (!ParseOptions(argc, argv, out, error)) {
        std::cerr << "error: " << error << "\n" << UsageText();
        return 2;
    }
    if (out.help) {
        std::cout << helpIntro << UsageText();
        return 0;
    }
    return std::nullopt;
}

}  // namespace hw::app
