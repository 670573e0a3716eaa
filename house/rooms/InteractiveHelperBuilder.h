#pragma once

namespace hw::house {

class InteractiveHelperController;

// A scene's highlight of what can be tapped: one overlay that takes each marker's model in turn and fades
// in and out, slowly, while the player looks at the scene; a selected marker blinks over it.
InteractiveHelperController& BuildInteractiveHelperController();

}  // namespace hw::house
