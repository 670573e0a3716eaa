#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hw::app {

struct Options {
    std::string dataDir;  // empty: the default data folder
    std::string script;   // empty: interactive; "-": read the script from stdin
    std::string now;      // ISO 8601 UTC start of the clock in script mode
    std::optional<std::uint64_t> seed;
    std::string link;        // launch deep link
    // Snapshots written into the store before the game boots, in order (a later one wins a key).
    std::vector<std::string> importFiles;
    bool debug = false;      // the developer panel, in a build that does not carry it
    bool help = false;
};

// Parses the command line; false with a message for an unknown or incomplete option.
bool ParseOptions(int argc, char** argv, Options& out, std::string& error);
const char* UsageText();
// ParseOptions for a program's main: prints the usage for --help (after helpIntro) or the error with the
// usage. The exit code to end with, or nothing when the program goes on.
std::optional<int> ParseCommandLine(int argc, char** argv, Options& out, const char* helpIntro = "");

}  // namespace hw::app
