#pragma once

#include <string>

namespace hw::platform {

// The application's persistent data folder: the store, the log and saved files live here.
class DataFolder {
  public:
    // $XDG_DATA_HOME/hearthwick, else $HOME/.local/share/hearthwick, else ./hearthwick-data.
    static std::string DefaultPath();
    static const std::string& Path();  // DefaultPath() until Set
    static void Set(std::string path);
    // Creates the folder (and parents) if missing; false when that fails.
    static bool EnsureExists();
    // Path() joined with a relative name.
    static std::string File(const std::string& relative);
};

}  // namespace hw::platform
