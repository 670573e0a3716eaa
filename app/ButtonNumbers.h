#pragma once

#include <string>
#include <vector>

#include "app/GameSurface.h"

namespace hw::app {

// The numbers `ui` gives the buttons a tap would reach, and `click N` finds them by. A button keeps its
// number while its node exists, covered by a popup or hidden under it, so that what was [1] before a
// popup opened is [1] again when it has closed; a button seen for the first time takes the lowest number
// no such node holds.
class ButtonNumbers {
  public:
    // One number a line, 0 for a line that takes none (`numbered` false).
    std::vector<int> Number(const std::vector<UiLine>& lines, const std::vector<bool>& numbered);

  private:
    struct Held {
        platform::WeakRef<platform::GameObject> node;  // empty: the path alone decides, while listed
        std::string path;
        int number;
    };
    std::vector<Held> held_;
};

}  // namespace hw::app
