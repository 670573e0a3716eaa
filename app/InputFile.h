#pragma once

#include <cstdint>
#include <string>

namespace hw::app {

// Files the player hands the front end (scripts, snapshots) are read within a size limit.
namespace InputFile {

// A script or snapshot larger than this is refused.
constexpr std::uintmax_t kMaxBytes = 16u * 1024 * 1024;

// False with a message when `path` cannot be opened for reading, is a folder, or is a regular file larger
// than `limit`. `what` names the file in the message ("script", "snapshot").
bool Check(const std::string& path, const char* what, std::uintmax_t limit, std::string& error);
// Reads the whole file, refusing it (and reading no further) once it passes `limit` bytes: a device or a
// pipe that never ends is refused too.
bool Read(const std::string& path, const char* what, std::uintmax_t limit, std::string& text,
          std::string& error);
// A text for a message about the size: "16 MiB".
std::string SizeText(std::uintmax_t bytes);

}  // namespace InputFile
}  // namespace hw::app
